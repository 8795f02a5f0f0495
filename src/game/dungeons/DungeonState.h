/// The dungeon page, with its tiles and the countdown to new keys, and the dungeon battle that is fought on it.
#pragma once

#include "game/battle/BattleController.h"
#include "game/stats/Modifier.h"
#include "game/ui/State.h"

namespace game {

class Dungeon;
class DungeonChapterInfor;
class MainDungeonTypeUI;

class DungeonState : public State {
public:
    void Describe(Fields& fields) override;
    void OnShown() override;
    void OnHidden() override;

    /// Of `dungeonIndex` and `chapter`.
    void StartDungeon();
    /// Does nothing unless the battle is in progress.
    void OnBattleFinish(BattleStatus status);
    void OnWinBattle() { OnBattleFinish(BattleStatus::Win); }
    void OnLoseBattle() { OnBattleFinish(BattleStatus::Lose); }
    void OnOpenPausePopup();

    int dungeonIndex = 0;
    int chapter = 0;
    std::vector<Handle<MainDungeonTypeUI>> mainDungeonTypeUis;

private:
    const Dungeon& CurrentDungeon() const;
    const DungeonChapterInfor& CurrentChapter() const;
    void OnEnemyKilled(const Enemy& enemy);
    void CompleteChapter();
    Routine CounterTimeToNextTimeReceive();

    Handle<Node> startUI;
    Handle<Node> playUI;
    Handle<Node> battleUITransform;
    Handle<Text> enemyKilledAmountText; ///< Its parent is the whole counter.
    Handle<Text> counterTimeText;
    Template<class DungeonTypeUI> dungeonTypeUITemplate;
    Clip winDungeonSfx, loseDungeonSfx;
    int enemyKilledAmount = 0;
    int enemyTotal = 0;
};

/// In percent, by the chapter being played.
class DungeonChapterEnemyStatModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override;

private:
    float percentPerChapter = 0;
};

} // namespace game
