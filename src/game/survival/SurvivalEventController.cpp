/*
 * Runs one battle of the event from its start to its result. StartBattle clears what the last run
 * left, lays out the field and spawns the first phase; after that the deaths of enemies drive it,
 * since the last kill of a phase brings the next phase or the win. Experience takes its own path:
 * CheckLevelUp adds it up and opens a choice whose cards come from OptionPool. The last kill and
 * the death of the base both end in OnBattleFinish.
 */
#include "game/survival/SurvivalEventController.h"

#include "game/battle/BattlePopups.h"
#include "game/campaign/Map.h"
#include "game/events/EventDataController.h"
#include "game/survival/SurvivalEventPhaseProgressBar.h"
#include "game/survival/SurvivalPopups.h"
#include "game/survival/SurvivalRules.h"
#include "game/ui/PopupController.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "game/units/HealthBar.h"

namespace game {
namespace {

// One skill is enough to make an enemy a boss. The lent health bar and IsBossPhase both rest on
// this test.
bool IsBoss(const Enemy& enemy) {
    return !enemy.skills.empty();
}

} // namespace

void SurvivalEventController::Describe(Fields& fields) {
    fields.Required(NAMED(expResource, coinResource, mapTemplate, baseAllyTemplate));
    fields.Within(0, LARGEST_FOOD).Required(NAMED(foodProduction));
    fields.Required(NAMED(enemyTemplates));
    fields.Required(NAMED(enemyWaves));
    // Needs both lists bound first: it holds each characterId against the size of enemyTemplates,
    // which IsBossPhase later indexes with it.
    if (fields.IsBinding()) enemyWaves->CheckEnemies(enemyTemplates.size(), fields.Source().At("enemyTemplates"));
    fields.Above(0).Required(NAMED(expOfFirstLevel));
    fields.AtLeast(0).Required(NAMED(expAddedPerLevel));
    fields.Check(expOfFirstLevel > 0, "expOfFirstLevel", "must be above 0");
    fields.Check(expAddedPerLevel >= 0, "expAddedPerLevel", "must not be below 0");
    fields.Required(NAMED(upgradeOptionsFollowTypes, startingOptions));
    fields.Required(NAMED(homeUI, survivalUI, battleUITransform, bossHealthBar, phaseProgressBar));
    fields.Required(NAMED(coinsCollectedText, currentLevelText, expAmountText));
    fields.Required(NAMED(eventPopup, chooseUpgradeOptionsPopup, winPopup, losePopup, pausePopup));
    fields.Required(NAMED(startBattleMusic, winBattleMusic, loseBattleMusic));
    fields.Action("ShowEventPopup", &SurvivalEventController::ShowEventPopup);
    fields.Action("OnOpenPausePopup", &SurvivalEventController::OnOpenPausePopup);
}

void SurvivalEventController::ShowEventPopup() {
    POPUP->ShowPopup(eventPopup);
}

void SurvivalEventController::OnOpenPausePopup() {
    if (BATTLE->IsInProgress()) POPUP->ShowPopup(pausePopup);
}

// Options keep their level in memory between runs, so those of both lists are put back here,
// before the first choice reads them.
void SurvivalEventController::Reset() {
    expResource->ResetQuantity();
    currentPhase = 0;
    currentLevel = coinsCollected = 0;
    currentOptions.clear();
    for (SurvivalUpgradeOption* option : startingOptions) option->Reset();
    for (const SurvivalUpgradeOptionsFollowType& group : upgradeOptionsFollowTypes)
        for (SurvivalUpgradeOption* option : group.options) option->Reset();
}

void SurvivalEventController::StartBattle() {
    if (BATTLE->status != BattleStatus::None) return;
    Reset();
    homeUI->SetActive(false);
    survivalUI->SetActive(true);
    BATTLE->ShowBattleUI(*battleUITransform);
    BATTLE->LayOut(*mapTemplate, *baseAllyTemplate, nullptr);
    BATTLE->baseAlly->onDie.Connect(this, &SurvivalEventController::OnLoseBattle);
    BATTLE->Begin(startBattleMusic, {}, enemyTemplates);

    Utilities::ShowQuantity(*coinsCollectedText, coinsCollected);
    phaseProgressBar->Init();
    UpdateExpTexts();
    SpawnNextEnemyWaves();
    foodProduction.Init();
    BATTLE->StartFood(0, foodProduction.GetCalculatedBaseValue());
    // Has to follow Begin, since the popup opens only while the battle is in progress.
    ShowChooseUpgradeOptionsPopup();
}

int SurvivalEventController::PhaseCount() const {
    return int(enemyWaves->phases.size());
}

bool SurvivalEventController::IsBossPhase(int phase) const {
    return std::ranges::any_of(enemyWaves->phases.at(phase).waves,
                               [this](const EnemyWave& wave) { return IsBoss(*enemyTemplates.at(wave.characterId)); });
}

void SurvivalEventController::SpawnNextEnemyWaves() {
    const SurvivalEventEnemyWaveOfPhase& phase = enemyWaves->phases.at(currentPhase);
    currentEnemiesKilled = 0;
    // Counts the whole phase and not the enemies on the field: waves of 3 and 5 end at the eighth
    // death.
    currentEnemiesAmount = phase.EnemyCount();
    BATTLE->StartSpawnEnemy(enemyTemplates, phase.waves, {}, [this](Enemy& enemy) {
        if (IsBoss(enemy)) LendBossHealthBar(enemy);
        enemy.onDie.Connect(this, &SurvivalEventController::OnEnemyKilled);
    });
}

void SurvivalEventController::LendBossHealthBar(Enemy& boss) {
    bossHealthBar->SetActive(true);
    bossHealthBar->SetBossIcon(boss.icon);
    bossHealthBar->SetBarAboveValue(1);
    bossHealthBar->SetBarBelowValue(1);
    // The capture copies the boss's own bar now, before the shared one replaces it below. In the
    // other order, death would hand back the shared bar.
    boss.onDie.Connect(this, [this, &boss, ownBar = boss.healthBar] {
        bossHealthBar->SetActive(false);
        boss.healthBar = ownBar;
    });
    boss.healthBar = *bossHealthBar;
}

void SurvivalEventController::OnEnemyKilled() {
    if (!BATTLE->IsInProgress() || ++currentEnemiesKilled != currentEnemiesAmount) return;
    // Comes before currentPhase moves on, because the strip pages by the phase just cleared.
    phaseProgressBar->UpdateNodes();
    if (currentPhase >= PhaseCount() - 1) return OnWinBattle();
    ++currentPhase;
    SpawnNextEnemyWaves();
}

// The resource holds the total of the run, so the cost of each level already gained is taken off.
// With 10 for the first level and 5 more for each after it, a total of 32 at level 2 leaves 32 -
// 10 - 15 = 7.
std::int64_t SurvivalEventController::ExpWithinLevel() const {
    std::int64_t within = expResource->Quantity();
    for (std::int64_t level = 0; level < currentLevel; ++level) within -= GetExpRequiredOfLevel(level);
    return within;
}

// A surplus stays in the total and counts at the next call: with costs of 10 and 15, a gain of 40
// at level 0 gives level 1 and leaves 30. The level must rise before the popup opens, or
// OptionPool would offer startingOptions again. The texts are left to UpdateExpTexts.
void SurvivalEventController::CheckLevelUp(std::int64_t expAmount) {
    expResource->Add(expAmount, nullptr, nullptr, {}, "");
    if (ExpWithinLevel() < GetExpRequiredOfLevel(currentLevel)) return;
    ++currentLevel;
    ShowChooseUpgradeOptionsPopup();
}

void SurvivalEventController::UpdateExpTexts() {
    currentLevelText->SetText(std::to_string(currentLevel));
    expAmountText->SetText(Utilities::ConvertNumber(double(ExpWithinLevel())) + "/" +
                           Utilities::ConvertNumber(double(GetExpRequiredOfLevel(currentLevel))));
}

void SurvivalEventController::ShowChooseUpgradeOptionsPopup() {
    if (BATTLE->IsInProgress()) POPUP->ShowPopup(chooseUpgradeOptionsPopup).Init();
}

// Each group adds all its options while fewer than maxOptionsAmount of them are held, and
// otherwise just the held ones: with a limit of 3, two held offer the whole group and three held
// offer those three. Options at their last level are not filtered out.
std::vector<SurvivalUpgradeOption*> SurvivalEventController::OptionPool() const {
    if (currentLevel == 0) return startingOptions;
    std::vector<SurvivalUpgradeOption*> pool;
    for (const SurvivalUpgradeOptionsFollowType& group : upgradeOptionsFollowTypes) {
        std::vector<SurvivalUpgradeOption*> held = currentOptions;
        std::erase_if(held, [&](auto* option) { return std::ranges::count(group.options, option) == 0; });
        std::ranges::copy(std::ssize(held) < group.maxOptionsAmount ? group.options : held, std::back_inserter(pool));
    }
    return pool;
}

void SurvivalEventController::OnBattleFinish(BattleStatus status) {
    const bool won = status == BattleStatus::Win;
    // When Finish refuses, no result is shown, so a base that falls after the win brings no second
    // popup.
    if (!BATTLE->Finish(status, won ? winBattleMusic : loseBattleMusic)) return;
    POPUP->DisableAllPopup(); // The last kill may have opened a choice.
    if (won)
        POPUP->ShowPopup(winPopup);
    else
        BATTLE->baseAlly->OnDestruction(Guard(this, [this] { POPUP->ShowPopup(losePopup); }));
    BATTLE->DismissUnits();
}

} // namespace game
