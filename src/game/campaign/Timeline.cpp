/*
 * Binds the ages and timelines of the campaign and turns a remote document into a timeline's table
 * of waves. An age's id serves both as its place in the timeline and as the index of its battle in
 * the document, so loading relies on the order that Timeline's binding enforces. The table is
 * built completely before LoadEnemyWaveData assigns it, so a document that throws leaves the
 * earlier waves in place.
 */
#include "game/campaign/Timeline.h"

#include "game/campaign/Map.h"
#include "game/chests/BattleChest.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"

#include <nlohmann/json.hpp>

namespace game {

void Age::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(timelineId, id));
    fields.Required(NAMED(costToEvolve, ageNameLocalizedString, ageInformationLocalizedString, icon, map));
    fields.Required(NAMED(baseAllyUnit, baseEnemyUnit));
    fields.Required(NAMED(allies, enemies));
    fields.Optional(NAMED(rewards));
    fields.Unique().Optional(NAMED(battleChests));
    fields.Check(!enemies.empty(), "enemies", "at least one is needed, since the battle's waves are made of them");
}

void Timeline::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(id));
    fields.Required(NAMED(timelineName));
    fields.Unique().Required(NAMED(ages));
    fields.Check(!ages.empty(), "ages", "at least one is needed");
    // Ids must run 0, 1, 2 in list order: ages with the ids 0 and 2 fail at place 1, and the error
    // points into that age's own source.
    for (int place = 0; place <= LastAge() && fields.IsBinding(); ++place)
        if (ages[place]->id != place)
            ages[place]->Source().At("id").Fail(fmt::format(
                "an age's id is its place among its timeline's ages, here {}, not {}", place, ages[place]->id));
    // Gives each age an entry, without waves at first, so an age's id is a valid index before a
    // document is loaded.
    enemyWave.ages.resize(ages.size());
}

EnemyWaveOfTimeline Timeline::LoadCompressedWaves(const Json& document) const {
    // With ids below the number of ages, this keeps every lookup below in range. Surplus battles
    // are ignored.
    if (ArrayOf(document).size() < ages.size()) throw std::runtime_error("it has too few battles");
    EnemyWaveOfTimeline table;
    for (const Age* age : ages)
        table.ages.push_back({ReadWaves(document[age->id], age->enemies.size(), age->Source().At("enemies"),
                                        fmt::format("the battle of age {}", age->id))});
    return table;
}

} // namespace game
