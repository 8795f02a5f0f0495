/// The home page and the campaign battle: the start screen shows the chosen battle, and turns into the battle itself.
#pragma once

#include "game/battle/BattleController.h"
#include "game/core/Pref.h"
#include "game/stats/ModifiableValue.h"
#include "game/ui/State.h"

namespace game {

class Age;
class BattleChestsProgressBar;
class ButtonStatus;
class FrameBuyCharacter;

/// What a kill, a win or a loss adds to each open recurring event.
struct RecurringEventSteps {
    void Describe(Fields& fields) {
        fields.AtLeast(0).Optional(NAMED(score));
        fields.Within(0, 100).Optional(NAMED(spawnPercent));
    }
    void Take() const;

    int score = 0;
    int spawnPercent = 0; ///< Added to the chance that its enemy comes.
};

class BattleState : public State {
public:
    void Describe(Fields& fields) override;
    void OnShown() override;
    void OnHidden() override;

    /// Steps to an earlier or later battle.
    void ChooseBattle(int amount);
    void StartBattle();
    /// Does nothing unless the battle is in progress, and then returns false.
    bool OnBattleFinish(BattleStatus battleStatus);
    void OnWinBattle() { OnBattleFinish(BattleStatus::Win); }
    void OnLoseBattle() { OnBattleFinish(BattleStatus::Lose); }

    void ShowMenuPopup();
    void ShowSettingPopup();
    void ShowRatingPopup();
    /// Once in a run.
    void ShowNewVersionPopup();
    /// The calendar of that id, if it is still on offer.
    void ShowDailyRewardPopups(const std::string& popupId);
    void OnOpenPausePopup();
    void ActiveSpawnUnit0ButtonTutorial(bool shown);

    /// The last battle was lost against a later age than the army's.
    inline static const Pref<bool> lostBeyondTheArmysAge{"Lost_Beyond_Age"};

    std::int64_t coinsCollected = 0;
    int battleIdChoose = 0; ///< The age whose map, enemy base, enemies and waves are used.
    Handle<Text> coinsCollectedText;

private:
    Age& ChosenAge() const;
    void StartGame(int battleIndex);
    void ShowBattleChoice();
    void OfferDailyRewards();
    void ShowMenuNotice();
    void ShowPlayScreen(bool playing);
    void ReportStart() const;
    void ShowBattleUI();
    void OnBaseDestroyed(BattleStatus result);
    void RecordResult(bool won);
    void CheckBattleRewardsAttackBase() const;

    ModifiableValue<float> foodProduction;
    std::int64_t startingFoodPerAge = 0; ///< Times the age once the spawn tutorial is done; one portion before.
    RecurringEventSteps eventStepsPerKill, eventStepsPerWin, eventStepsPerLoss;
    Handle<Node> startUI;
    Handle<Node> playUI;
    Handle<Node> menuButton;
    Handle<Node> menuNoticeIcon;
    Handle<Node> battleUITransform;
    Handle<Text> battleIdText;
    Handle<class DailyMissionUI> dailyMissionUI;
    std::vector<Handle<Node>> dailyRewardButtons; ///< One for each calendar.
    Handle<ButtonStatus> previousBattleButton, nextBattleButton;
    Handle<Node> previousBattleChestNotification, nextBattleChestNotification;
    Handle<BattleChestsProgressBar> battleChestsProgressBar;
    Handle<Node> groupFrameBuyCharacterUI;
    Template<FrameBuyCharacter> frameBuyCharacterTemplate;
    Clip startBattleMusic, winBattleMusic, loseBattleMusic;
};

} // namespace game
