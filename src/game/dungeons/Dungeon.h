/// A dungeon: a ladder of chapters, each one fixed battle, entered with keys that refill daily.
#pragma once

#include "game/campaign/EnemyWave.h"
#include "game/core/DailyReset.h"
#include "game/items/Item.h"

namespace game {

class Ally;
class BaseAlly;
class Enemy;
class Map;
class UIStatus;
class UnlockCondition;

/// At midnight the count becomes the daily amount, whatever it was.
class DungeonKey : public Item {
public:
    void Describe(Fields& fields) override;

    std::int64_t Quantity() const override;
    void SetQuantity(std::int64_t value) override;
    void Add(std::int64_t amount, Node* startPos, Node* endPos, Callback iconMoveComplete,
             const std::string& placement) override;
    void Spend(std::int64_t amount, Text* quantityText, const std::string& placement) override;

    /// The bus event that tells of a new count.
    std::string KeyChangeEvent() const { return fmt::format("OnDungeon{}KeyChange", dungeonId); }
    /// As "2/3", with the off look of `status` when none is left.
    void ShowOn(Text& text, UIStatus& status) const;

    int dungeonId = 0;
    ModifiableValue<std::int64_t> dailyAmount;

private:
    Pref<std::int64_t> Refilled() const;
};

enum class DungeonWinCondition {
    KillBoss, ///< The enemy whose id is 0.
    KillAllEnemy,
};

constexpr auto EnumNames(DungeonWinCondition) {
    return std::array{"KillBoss", "KillAllEnemy"};
}

class DungeonChapterInfor : public Asset {
public:
    void Describe(Fields& fields) override;

    bool Completed() const { return CompletedFlag().Get(); }
    void SetCompleted(bool completed) const { CompletedFlag().Set(completed); }

    int dungeonId = 0;
    int chapterId = 0;
    ModifiableValue<float> foodProduction;
    DungeonWinCondition winCondition = DungeonWinCondition::KillBoss;
    Template<Map> map;
    Template<BaseAlly> baseAllyUnit;
    std::vector<Template<Ally>> allies;
    std::vector<Template<Enemy>> enemies;
    std::vector<ItemStack> rewards;

private:
    Pref<bool> CompletedFlag() const {
        return Pref<bool>(fmt::format("Dungeon_{}_Chapter_{}_Completed", dungeonId, chapterId));
    }
};

struct DungeonEnemyWaveOfChapter {
    int EnemyCount() const;

    std::vector<EnemyWave> waves;
};

struct DungeonEnemyWave {
    std::vector<DungeonEnemyWaveOfChapter> chapters;
};

class Dungeon : public Asset {
public:
    void Describe(Fields& fields) override;

    int LastChapter() const { return int(chaptersInfor.size()) - 1; }
    /// The highest one unlocked.
    int Chapter() const { return Pref<int>(Key("Chapter")).Get(0, LastChapter()); }
    void SetChapter(int chapter) const { Pref<int>(Key("Chapter")).Set(chapter); }

    /// The entries for an ad that are left today, and their refill.
    int NumberOfEnterAds() const { return AdEntries().Get(0, std::numeric_limits<int>::max()); }
    void SetNumberOfEnterAds(int count) const { AdEntries().Set(count); }
    DailyReset TimeResetAds() const { return DailyReset(Key("Ads_Enter_Button_Time_Reset")); }
    bool CanSkip(int chapter) const;

    /// Both throw when a chapter has no entry, or one that could never be won.
    void LoadEnemyWaveData(const Json& document) { enemyWave = LoadCompressedWaves(document); }
    DungeonEnemyWave LoadCompressedWaves(const Json& document) const;

    int id = 0; ///< Its index in DataController::dungeons.
    UnlockCondition* unlockCondition = nullptr;
    DungeonKey* key = nullptr;
    Term nameLocalizedString;
    Term descriptionLocalizedString;
    Sprite backgroundSprite;
    Clip backgroundMusic;
    std::vector<DungeonChapterInfor*> chaptersInfor;
    DungeonEnemyWave enemyWave;

private:
    std::string Key(std::string_view name) const { return fmt::format("Dungeon_{}_{}", id, name); }
    Pref<int> AdEntries() const { return Pref<int>(Key("Ads_Enter_Button_Number")); }
};

} // namespace game
