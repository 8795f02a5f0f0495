/// The survival event: a base held against phase after phase of enemies, with whatever the level-ups bring.
#pragma once

#include "game/battle/BattleController.h"
#include "game/stats/Stat.h"
#include "game/survival/SurvivalUpgradeOption.h"

namespace game {

class SurvivalEventEnemyWaves;

class SurvivalEventController : public Singleton<SurvivalEventController> {
public:
    void Describe(Fields& fields) override;

    void ShowEventPopup();
    /// Also opens the first choice, since the player begins with no ally.
    void StartBattle();
    /// Does nothing unless the battle is in progress.
    void OnBattleFinish(BattleStatus status);
    void OnWinBattle() { OnBattleFinish(BattleStatus::Win); }
    void OnLoseBattle() { OnBattleFinish(BattleStatus::Lose); }

    /// Counts the experience, and gains at most one level by it.
    void CheckLevelUp(std::int64_t expAmount);
    void UpdateExpTexts();
    /// The experience that a level takes beyond those before it.
    std::int64_t GetExpRequiredOfLevel(std::int64_t level) const { return expOfFirstLevel + expAddedPerLevel * level; }

    void ShowChooseUpgradeOptionsPopup();
    void OnOpenPausePopup();
    /// All that a choice may offer now.
    std::vector<SurvivalUpgradeOption*> OptionPool() const;
    bool IsBossPhase(int phase) const;
    int PhaseCount() const;

    int currentPhase = 0;
    std::int64_t currentLevel = 0;
    std::int64_t coinsCollected = 0;
    std::vector<SurvivalUpgradeOption*> currentOptions;
    class SurvivalEventCoin* coinResource = nullptr;
    Handle<Text> coinsCollectedText;
    Handle<Text> expAmountText;

private:
    void Reset();
    void SpawnNextEnemyWaves();
    void LendBossHealthBar(Enemy& boss);
    void OnEnemyKilled();
    std::int64_t ExpWithinLevel() const;

    std::int64_t currentEnemiesAmount = 0;
    std::int64_t currentEnemiesKilled = 0;

    class SurvivalEventExp* expResource = nullptr;
    std::int64_t expOfFirstLevel = 0;  ///< The experience that the first level-up takes,
    std::int64_t expAddedPerLevel = 0; ///< and each one after it this much more.
    Stat foodProduction;
    Template<Map> mapTemplate;
    Template<BaseAlly> baseAllyTemplate;
    std::vector<Template<Enemy>> enemyTemplates;
    const SurvivalEventEnemyWaves* enemyWaves = nullptr; ///< Whose characterIds are places in enemyTemplates.
    std::vector<SurvivalUpgradeOptionsFollowType> upgradeOptionsFollowTypes;
    std::vector<SurvivalUpgradeOption*> startingOptions;

    Handle<Node> homeUI;
    Handle<Node> survivalUI;
    Handle<Node> battleUITransform;
    Handle<Text> currentLevelText;
    Handle<class BossHealthBar> bossHealthBar;
    Handle<class SurvivalEventPhaseProgressBar> phaseProgressBar;
    Template<class SurvivalEventPopup> eventPopup;
    Template<class ChooseSurvivalUpgradeOptionsPopup> chooseUpgradeOptionsPopup;
    Template<class SurvivalEventWinPopup> winPopup;
    Template<class SurvivalEventLosePopup> losePopup;
    Template<class PauseBattlePopup> pausePopup; ///< Its own words, since a run pays medals and not coins.
    Clip startBattleMusic, winBattleMusic, loseBattleMusic;
};

} // namespace game
