/*
 * Gives support cards their effects. Two kinds connect to a unit's death when that unit is
 * initialised: one may spawn bugs beside a fallen enemy, the other may add gems. A separate stat
 * modifier rolls at each read and counts only while its card is the controller's current one.
 * Chances and amounts come from data, and Describe states their allowed ranges.
 */
#include "game/support/SupportCard.h"

#include "game/battle/BattleController.h"
#include "game/core/DataController.h"
#include "game/effects/FloatingText.h"
#include "game/items/Resource.h"
#include "game/support/SupportCardController.h"
#include "game/ui/UIController.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"

namespace game {
namespace {
/// Bugs out at once: each is a fighter in the field.
constexpr double LARGEST_BUGS = 100;

bool Chance(int percent) {
    // The integer range leaves out its upper end, so rolls run from 0 to 99: 30 passes on 0 to 29,
    // 0 never passes and 100 always does.
    return Rng().Range(0, 100) < percent;
}

} // namespace

void SupportCard::Describe(Fields& fields) {
    fields.Required(NAMED(iconSprite, backgroundUI, cardNameLocalizedString, cardInforLocalizedString));
}

void SupportCardBugCave::Describe(Fields& fields) {
    SupportCard::Describe(fields);
    fields.Required(NAMED(bugTemplate));
    fields.Within(0, 100).Required(NAMED(releasePercent));
    fields.Within(0, LARGEST_BUGS).Required(NAMED(mostBugs));
    // The range above admits 0, but a release rolls from 1 to mostBugs, which would then be empty.
    fields.Check(mostBugs > 0, "mostBugs", "must be above 0");
}

void SupportCardCrystalMine::Describe(Fields& fields) {
    SupportCard::Describe(fields);
    fields.Within(0, 100).Required(NAMED(dropPercent));
    fields.AtLeast(0).Required(NAMED(mostGems));
    fields.Check(mostGems > 0, "mostGems", "must be above 0");
}

void SupportCardBugCave::Init(Unit& targetUnit, const UnitList&, const UnitList&) {
    // Only an Enemy releases bugs; the crystal mine below accepts a BaseEnemy as well.
    if (dynamic_cast<Enemy*>(&targetUnit))
        targetUnit.onDie.Connect(this, [this, &targetUnit] { ReleaseBugs(targetUnit); });
}

void SupportCardBugCave::ReleaseBugs(const Unit& enemy) const {
    // A death outside a battle in progress releases nothing, and then no chance is rolled.
    if (!BATTLE->IsInProgress() || !Chance(releasePercent)) return;
    const float reach = enemy.size.GetCurrentValue();
    for (int bugs = Rng().Range(1, mostBugs + 1); bugs > 0; --bugs) {
        // The offset covers only the side of lower x: with a reach of 2, x runs from -2 to 0 and y
        // from -2 to 2.
        const Vec2 offset{Rng().Range(-reach, 0.0f), Rng().Range(-reach, reach)};
        bugTemplate->Spawn(enemy.center->Position() + offset, *BATTLE->charactersTransform);
    }
}

void SupportCardCrystalMine::Init(Unit& targetUnit, const UnitList&, const UnitList&) {
    if (!dynamic_cast<Enemy*>(&targetUnit) && !dynamic_cast<BaseEnemy*>(&targetUnit)) return;
    targetUnit.onDie.Connect(this, [this, &targetUnit] {
        if (!Chance(dropPercent)) return;
        // The added 1 brings mostGems itself within reach: a most of 5 gives 1 to 5 gems.
        const int gems = Rng().Range(1, mostGems + 1);
        DATA->gem->Add(gems, nullptr, nullptr, {}, "crystal_mine_support_card");
        UIC->ShowFloatingText(targetUnit.healthBar->GetNode(), *UIC->gemFloatingTextTemplate,
                              "+ " + Utilities::ConvertNumber(gems));
    });
}

void SupportCardStatModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Required(NAMED(supportCard));
    fields.Free().Required(NAMED(modifierValue));
    fields.Within(0, 100).Required(NAMED(percent));
}

float SupportCardStatModifier::Value() const {
    // The card is compared first, so no roll is made while another card or none is current. Each
    // read rolls anew, so two reads in a row can differ.
    return SupportCardController::Current() == supportCard && percent >= Rng().Range(0, 100) ? modifierValue : 0;
}

} // namespace game
