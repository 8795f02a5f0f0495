/// The ways out of a dungeon battle. Each loads "Game" again.
#pragma once

#include "game/battle/BattlePopups.h"

namespace game {

class RewardObject;

class DungeonWinPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

    /// Pays the chapter's rewards at once and shows them as collected; their icons fly once the popup has opened.
    void Init(int dungeonId, int dungeonChapter);
    void OnCollect();

private:
    Handle<Button> exitButton;
    Handle<Node> rewardsTransformParent;
    Template<RewardObject> rewardObjectTemplate;
};

class DungeonLosePopup : public BigPopup {
public:
    void Close() override;
};

class PauseDungeonPopup : public PauseBattlePopup {
public:
    void Describe(Fields& fields) override;
    void OnEndDungeon() { OnEndBattle(); }
};

} // namespace game
