/*
 * Implements the dungeon's data: keys with a daily refill, chapters, and the enemy waves that are
 * read from a separate document. The refill is lazy: nothing runs at midnight here, but reading or
 * changing a key count goes through Refilled, which renews it first. Describe reads and checks the
 * settings, and LoadCompressedWaves then needs the chapters it has filled in to check the waves
 * against.
 */
#include "game/dungeons/Dungeon.h"

#include "game/campaign/Map.h"
#include "game/ui/GameStateController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStatus.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "game/unlocks/UnlockCondition.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
constexpr int DUNGEON_TAB = 0;
constexpr std::int64_t MOST_FLYING_KEYS = 15;
} // namespace

void DungeonKey::Describe(Fields& fields) {
    Item::Describe(fields);
    fields.AtLeast(0).Required(NAMED(dungeonId));
    fields.AtLeast(0).Required(NAMED(dailyAmount));
}

Pref<std::int64_t> DungeonKey::Refilled() const {
    const Pref<std::int64_t> count(id + "_Amount");
    // Renewal comes before the count is handed out, so a write cannot be overwritten by a refill
    // that was still due. The amount replaces the old count: 5 keys with a daily amount of 2
    // become 2.
    if (DailyReset(id + "_Time_Reset").Renew()) count.Set(dailyAmount.GetCalculatedValue());
    return count;
}

std::int64_t DungeonKey::Quantity() const {
    return Refilled().Get(0, std::numeric_limits<std::int64_t>::max());
}

void DungeonKey::SetQuantity(std::int64_t value) {
    Refilled().Set(value);
    EventBus::EmitEvent(KeyChangeEvent());
}

void DungeonKey::Add(std::int64_t amount, Node* startPos, Node* endPos, Callback iconMoveComplete, const std::string&) {
    // An amount of 0 changes no count and sends no event but still reaches SpawnIcon, which lets
    // DungeonWinPopup animate keys it has already paid.
    if (amount >= 1) {
        Refilled().Add(amount);
        EventBus::EmitEvent(KeyChangeEvent());
    }
    if (!startPos) return;
    const Node& target = endPos ? *endPos : GAME_STATE->mainNavigationButtons.at(DUNGEON_TAB)->iconImage->GetNode();
    // The number of icons is capped apart from the amount: 40 keys add 40 to the count but send 15
    // icons.
    UIC->SpawnIcon(*this, *startPos, target, nullptr, 1, std::min(amount, MOST_FLYING_KEYS),
                   std::move(iconMoveComplete));
}

void DungeonKey::Spend(std::int64_t amount, Text*, const std::string&) {
    // The clamp keeps the count from going below 0 and a negative amount from adding keys:
    // spending 5 out of 3 leaves 0.
    SetQuantity(Quantity() - std::clamp<std::int64_t>(amount, 0, Quantity()));
}

void DungeonKey::ShowOn(Text& text, UIStatus& status) const {
    text.SetText(fmt::format("{}/{}", Quantity(), dailyAmount.GetCalculatedValue()));
    status.Init(Quantity() > 0);
}

void DungeonChapterInfor::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(dungeonId, chapterId));
    fields.Within(0, LARGEST_FOOD).Required(NAMED(foodProduction));
    fields.Required(NAMED(winCondition, map, baseAllyUnit, rewards));
    fields.Required(NAMED(allies, enemies));
}

int DungeonEnemyWaveOfChapter::EnemyCount() const {
    int count = 0;
    // A negative spawn number counts as 0, so it cannot lower the total that DungeonState compares
    // kills with: 3, -1 and 4 make 7.
    for (const EnemyWave& wave : waves) count += std::max(wave.numberSpawn, 0);
    return count;
}

void Dungeon::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(id));
    fields.Required(NAMED(unlockCondition, key, nameLocalizedString, descriptionLocalizedString));
    fields.Required(NAMED(backgroundSprite, backgroundMusic, chaptersInfor));
    // Chapter() reads its value within 0 and LastChapter(), and an empty list would make that
    // upper bound -1.
    fields.Check(!chaptersInfor.empty(), "chaptersInfor", "at least one is needed");
    // Gives each chapter an entry without waves, so that indexing by chapter is valid before the
    // wave data is loaded.
    enemyWave.chapters.resize(chaptersInfor.size());
}

bool Dungeon::CanSkip(int chapter) const {
    // These are the two payments that SkipDungeonPopup::Skip takes, so the conditions have to stay
    // in step with it.
    return (key->Quantity() > 0 || NumberOfEnterAds() > 0) && chaptersInfor.at(chapter)->Completed();
}

// Builds a separate table and returns it, so an exception leaves the waves already in enemyWave
// untouched. Extra chapters in the document are ignored.
DungeonEnemyWave Dungeon::LoadCompressedWaves(const Json& document) const {
    if (ArrayOf(document).size() < chaptersInfor.size()) throw std::runtime_error("it has too few chapters");
    DungeonEnemyWave table;
    for (const DungeonChapterInfor* chapter : chaptersInfor) {
        const std::size_t index = table.chapters.size();
        const std::vector<EnemyWave> waves =
            ReadWaves(document[index], chapter->enemies.size(), chapter->Source().At("enemies"),
                      fmt::format("chapter {}", index));
        // A wave can bring the win if it spawns at least one enemy and, in a KillBoss chapter,
        // that enemy has id 0. A boss wave with a spawn number of 0 therefore does not count.
        const auto bringsTheWin = [&](const EnemyWave& wave) {
            return wave.numberSpawn > 0 && (chapter->winCondition == DungeonWinCondition::KillAllEnemy ||
                                            chapter->enemies[wave.characterId]->id == 0);
        };
        if (std::ranges::none_of(waves, bringsTheWin))
            throw std::runtime_error(fmt::format("chapter {} has no enemy to defeat", index));
        table.chapters.push_back({waves});
    }
    return table;
}

} // namespace game
