/// A timed event inside the campaign's battles: it sends an enemy that drops its currency, and turns the player's
/// activity into a flying reward. While it is locked nothing about it changes.
#pragma once

#include "game/campaign/EnemyWave.h"
#include "game/core/Pref.h"
#include "game/core/Singleton.h"

namespace game {

class Enemy;
class EventUnlockCondition;
class FloatingText;
class FlyingRewardPanel;
class RecurringEventPopup;
class Resource;

class RecurringEvent : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init();
    void ShowEventPopup();
    /// Both once a battle, and only in a battle of the player's age or a later one.
    void SpawnEnemy(const std::vector<EnemyWave>& enemyWaves, int battleIdChoose);
    void ShowFlyingPanel(int battleIdChoose);

    bool IsOpen() const;
    DateTime End() const;
    void AddScore(std::int64_t amount) const;
    void AddSpawnPercent(int amount) const;
    Pref<std::int64_t> EventScore() const { return Pref<std::int64_t>(id + "_Score"); }
    Pref<int> EnemySpawnPercent() const { return Pref<int>(id + "_Enemy_Character_Spawn_Percent", baseSpawnPercent); }
    Pref<bool> FirstTimeOpenEventPopup() const { return Pref<bool>(id + "_First_Time_Open_Event_Popup"); }

    std::string id;
    Resource* resource = nullptr;
    int baseSpawnPercent = 0; ///< The chance of its enemy on a new save, and again each time the enemy has come.

private:
    bool RunsIn(int battleIdChoose) const;
    Routine CountDownTime();
    void RollForEnemy();
    void DropCurrency(const Enemy& enemy) const;
    void PayScore() const;

    EventUnlockCondition* unlockCondition = nullptr;
    Handle<Node> eventButton;
    Handle<Text> timeText;
    Template<RecurringEventPopup> eventPopup;
    Handle<Node> flyingPanelParentTransform;
    Template<FlyingRewardPanel> flyingPanelTemplate;
    Template<Enemy> enemyTemplate;
    Template<FloatingText> resourceFloatingTextTemplate;
    int percentPerMiss = 0; ///< Added to the chance after each roll that sends no enemy.
    int leastDrop = 0;      ///< The currency its enemy drops, a whole number from the least to the most.
    int mostDrop = 0;
    int scorePerBubble = 0;    ///< The score a bubble costs.
    int leastBubbleReward = 0; ///< The currency in a bubble, a whole number from the least to the most.
    int mostBubbleReward = 0;
    RoutineHandle countdown;
};

class RecurringEventController : public Singleton<RecurringEventController> {
public:
    void Describe(Fields& fields) override { fields.Unique().Required(NAMED(events)); }

    void InitEvents();
    /// At the start of a campaign battle.
    void SpawnUnit(const std::vector<EnemyWave>& enemyWaves, int battleIdChoose);
    /// Both add to every event.
    void SetEventScore(int amount);
    void SetEnemySpawnPercent(int amount);

    std::vector<Handle<RecurringEvent>> events;
};

} // namespace game
