/*
 * Runs the campaign from the start screen to the result. OnShown lays out the newest open battle
 * through StartGame, and ChooseBattle repeats that for another index. StartBattle sends the waves,
 * and the death of either base returns through OnBaseDestroyed to OnBattleFinish, which records
 * the result and brings up a popup. Two ages are in play: DATA->AgeInUse() supplies the player's
 * base and allies, while battleIdChoose picks the enemy side. That index has to hold still until
 * the result is recorded, because play counts, logs and chests are keyed by it.
 */
#include "game/battle/BattleState.h"

#include "game/analytics/ZelkController.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/battle/BattlePopups.h"
#include "game/battle/BattleUI.h"
#include "game/battle/FrameBuyCharacter.h"
#include "game/calendars/DailyRewardPopup.h"
#include "game/campaign/Timeline.h"
#include "game/chests/BattleChest.h"
#include "game/chests/BattleChestsProgressBar.h"
#include "game/core/DataController.h"
#include "game/events/RecurringEvent.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/SettingPopup.h"
#include "game/missions/DailyMissionController.h"
#include "game/missions/DailyMissionUI.h"
#include "game/notices/AppRatingPopup.h"
#include "game/notices/NewVersionPopup.h"
#include "game/support/SupportCard.h"
#include "game/support/SupportCardController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIStatus.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"

namespace game {
namespace {

/// The play count of a battle that has been won.
constexpr int WON = -1;

/// A kill counts only while the battle runs: a shot or a burn that ends an enemy after the result is too late.
void CountKill(const RecurringEventSteps& steps) {
    if (!BATTLE->IsInProgress()) return;
    steps.Take();
    DAILY_MISSION->ChangeProgressValue(DailyMission::KillEnemies, 1);
}

// An empty span gives false, so the first battle has nothing waiting before it.
bool HasChestWaiting(std::span<Age* const> ages) {
    return std::ranges::any_of(
        ages, [](const Age* age) { return std::ranges::any_of(age->battleChests, &BattleChest::IsReady); });
}

} // namespace

void RecurringEventSteps::Take() const {
    if (score) RECURRING_EVENT->SetEventScore(score);
    if (spawnPercent) RECURRING_EVENT->SetEnemySpawnPercent(spawnPercent);
}

void BattleState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Within(0, LARGEST_FOOD).Required(NAMED(foodProduction));
    fields.Within(0, LARGEST_FOOD).Required(NAMED(startingFoodPerAge));
    fields.Required(NAMED(startUI, playUI, battleUITransform, coinsCollectedText));
    fields.Required(NAMED(eventStepsPerKill, eventStepsPerWin, eventStepsPerLoss));
    fields.Required(NAMED(battleIdText));
    fields.Required(
        NAMED(previousBattleButton, nextBattleButton, previousBattleChestNotification, nextBattleChestNotification));
    fields.Required(NAMED(battleChestsProgressBar, groupFrameBuyCharacterUI, frameBuyCharacterTemplate));
    fields.Required(NAMED(startBattleMusic, winBattleMusic, loseBattleMusic));
    fields.Required(NAMED(menuButton, menuNoticeIcon, dailyMissionUI, dailyRewardButtons));
    fields.Action("ShowDailyRewardPopups", &BattleState::ShowDailyRewardPopups);
    fields.Action("ChooseBattle", &BattleState::ChooseBattle);
    fields.Action("StartBattle", &BattleState::StartBattle);
    fields.Action("OnWinBattle", &BattleState::OnWinBattle);
    fields.Action("OnLoseBattle", &BattleState::OnLoseBattle);
    fields.Action("ShowMenuPopup", &BattleState::ShowMenuPopup);
    fields.Action("ShowSettingPopup", &BattleState::ShowSettingPopup);
    fields.Action("ShowRatingPopup", &BattleState::ShowRatingPopup);
    fields.Action("OnOpenPausePopup", &BattleState::OnOpenPausePopup);
    fields.Action("ActiveSpawnUnit0ButtonTutorial", &BattleState::ActiveSpawnUnit0ButtonTutorial);
}

void BattleState::OnShown() {
    BATTLE->SetDifficultyLocalizeText(*battleIdText);
    StartGame(DATA->CurrentBattleIndex());
    ShowPlayScreen(false);
    BATTLE->ShowBattleUI(*battleUITransform);
    dailyMissionUI->UpdateUI();
    OfferDailyRewards();
    ShowNewVersionPopup();
    RECURRING_EVENT->InitEvents();
    ShowMenuNotice();
    EventBus::StartListening("MenuNoticeChange", this, &BattleState::ShowMenuNotice);
}

void BattleState::OnHidden() {
    EventBus::StopListening("MenuNoticeChange", this, &BattleState::ShowMenuNotice);
}

// Buttons and calendars are paired by index, so there must not be more buttons than calendars.
// Being on offer shows the button; opening unasked also needs today's reward uncollected and no
// tutorial.
void BattleState::OfferDailyRewards() {
    for (std::size_t i = 0; i < dailyRewardButtons.size(); ++i) {
        const Template<DailyRewardPopup>& calendar = POPUP->dailyRewardPopups.at(i);
        dailyRewardButtons[i]->SetActive(calendar->IsOffered());
        if (calendar->IsOffered() && !calendar->TodayCollected() && !TUTORIAL->tutorialShowing)
            POPUP->ShowPopup(calendar);
    }
}

// Opens the calendar even when today's reward has been taken, unlike OfferDailyRewards. The offer
// is checked again because it may have ended since the button was shown.
void BattleState::ShowDailyRewardPopups(const std::string& popupId) {
    for (const Template<DailyRewardPopup>& calendar : POPUP->dailyRewardPopups)
        if (calendar->id == popupId && calendar->IsOffered()) POPUP->ShowPopup(calendar);
}

void BattleState::ShowMenuNotice() {
    menuNoticeIcon->SetActive(MenuPopup::HaveNotice());
}

Age& BattleState::ChosenAge() const {
    return *DATA->TimelineInUse().ages.at(battleIdChoose);
}

// With the newest battle at 3, a step of 1 from 3 stays at 3, and a step of -1 from 0 stays at 0.
void BattleState::ChooseBattle(int amount) {
    StartGame(std::clamp(battleIdChoose + amount, 0, DATA->CurrentBattleIndex()));
}

// The index is stored first because ShowBattleChoice and ChosenAge read it. With the army in age 2
// and battle 4 chosen, the allied base and the buy cards come from age 2, the map and enemy base
// from age 4.
void BattleState::StartGame(int battleIndex) {
    battleIdChoose = battleIndex;
    ShowBattleChoice();

    const Age& own = DATA->AgeInUse();
    BATTLE->LayOut(*ChosenAge().map, *own.baseAllyUnit, ChosenAge().baseEnemyUnit);
    // Connected after LayOut, which sets up the bases. The result is named from the player's side.
    BATTLE->baseAlly->onDie.Connect(this, [this] { OnBaseDestroyed(BattleStatus::Lose); });
    BATTLE->baseEnemy->onDie.Connect(this, [this] { OnBaseDestroyed(BattleStatus::Win); });

    // StartGame runs again for every change of battle, so without this the cards would pile up.
    groupFrameBuyCharacterUI->DestroyChildren();
    for (const Template<Ally>& ally : own.allies)
        Instantiate(*frameBuyCharacterTemplate, *groupFrameBuyCharacterUI).Init(ally);
}

void BattleState::ShowBattleChoice() {
    const int newest = DATA->CurrentBattleIndex();
    // With only battle 0 open both arrows are hidden. Otherwise both show, and Init tells each
    // whether a step its way exists.
    previousBattleButton->SetActive(newest != 0);
    nextBattleButton->SetActive(newest != 0);
    previousBattleButton->Init(battleIdChoose > 0);
    nextBattleButton->Init(battleIdChoose < newest);

    const std::span<Age* const> ages = DATA->TimelineInUse().ages;
    // The chosen battle is in neither range: with 2 chosen, one mark covers ages 0 and 1, the
    // other age 3 onwards. The progress bar shows its own chests.
    previousBattleChestNotification->SetActive(HasChestWaiting(ages.first(battleIdChoose)));
    nextBattleChestNotification->SetActive(HasChestWaiting(ages.subspan(battleIdChoose + 1)));
    battleChestsProgressBar->SetActive(!ChosenAge().battleChests.empty());
    battleChestsProgressBar->Init(ChosenAge().battleChests);
}

void BattleState::ShowPlayScreen(bool playing) {
    startUI->SetActive(!playing);
    playUI->SetActive(playing);
}

void BattleState::StartBattle() {
    if (BATTLE->status != BattleStatus::None) return;
    BATTLE->Begin(startBattleMusic, DATA->AgeInUse().allies, ChosenAge().enemies);
    ShowPlayScreen(true);
    SUPPORT_CARD->RandomSupportCard(GetNode(), *BATTLE->battleUI->supportCardBackgroundUITransform);
    // The bases were laid out before the card was drawn.
    if (SupportCard* card = SupportCardController::Current()) {
        card->Init(*BATTLE->baseAlly, BATTLE->allies, BATTLE->enemies);
        card->Init(*BATTLE->baseEnemy, BATTLE->enemies, BATTLE->allies);
    }
    ReportStart();
    Utilities::ShowQuantity(*coinsCollectedText, coinsCollected);

    const std::vector<EnemyWave>& waves = DATA->TimelineInUse().enemyWave.ages.at(battleIdChoose).waves;
    RECURRING_EVENT->SpawnUnit(waves, battleIdChoose);
    // The steps are captured by value, so the handler on a dying enemy needs nothing from this
    // page.
    BATTLE->StartSpawnEnemy(ChosenAge().enemies, waves, {}, [steps = eventStepsPerKill](Enemy& enemy) {
        enemy.onDie.Connect([steps] { CountKill(steps); });
    });
    ShowBattleUI();
}

void BattleState::ReportStart() const {
    const int timeline = DATA->CurrentTimeline();
    FIREBASE_SERVICE->LogLevelStart(timeline, battleIdChoose);
    FIREBASE_SERVICE->LogLevelStatus(timeline, battleIdChoose, LevelLogStatus::Start);
    ZELK_CONTROLLER->LevelLog(timeline, battleIdChoose, LevelTrackingStatus::start);
    ZELK_CONTROLLER->AdjustLogStartLevel_0_0(timeline, battleIdChoose);
    ZELK_CONTROLLER->AdjustLogStartLevel_0_6(timeline, battleIdChoose);
    ZELK_CONTROLLER->AdjustLogStartLevel_1_5(timeline, battleIdChoose);
}

void BattleState::ShowBattleUI() {
    // A copy, so that erasing the unopened allies leaves the age's own list whole.
    std::vector<Template<Ally>> opened = DATA->AgeInUse().allies;
    std::erase_if(opened, [](const Ally* ally) { return !DATA->IsAllyOpened(ally->id); });
    BATTLE->CreateAllySpawnButton(opened);
    // With 10 food a portion, a battle starts with 10 until the spawn tutorial is done, and after
    // that with 30 in age 3.
    const int portions = TUTORIAL->spawnUnitTutorial->Completed() ? DATA->CurrentAge() : 1;
    BATTLE->StartFood(startingFoodPerAge * portions, foodProduction.GetCalculatedValue());
    BATTLE->InitSkillCard();
}

// Once the battle is decided OnBattleFinish returns false, so a second base falling later pays
// nothing. Chests and event steps are paid on this path only: OnWinBattle and OnLoseBattle end the
// battle without them.
void BattleState::OnBaseDestroyed(BattleStatus result) {
    if (!OnBattleFinish(result)) return;
    CheckBattleRewardsAttackBase();
    (result == BattleStatus::Win ? eventStepsPerWin : eventStepsPerLoss).Take();
}

bool BattleState::OnBattleFinish(BattleStatus battleStatus) {
    const bool won = battleStatus == BattleStatus::Win;
    // What follows must happen once per battle, and this early return is what stops a repeated
    // call.
    if (!BATTLE->Finish(battleStatus, won ? winBattleMusic : loseBattleMusic)) return false;
    SUPPORT_CARD->HideSupportCardUI();
    RecordResult(won);

    BaseUnit& fallen = won ? static_cast<BaseUnit&>(*BATTLE->baseEnemy) : *BATTLE->baseAlly;
    // Open popups, such as the pause popup, are closed first so that the result stands alone. The
    // callback captures only the flag, nothing of this page.
    fallen.OnDestruction([won] {
        POPUP->DisableAllPopup();
        if (won)
            POPUP->ShowPopup(POPUP->winPopup);
        else
            POPUP->ShowPopup(POPUP->losePopup);
    });
    BATTLE->DismissUnits();
    return true;
}

void BattleState::RecordResult(bool won) {
    const int timeline = DATA->CurrentTimeline();
    const Pref<int> playCount(fmt::format("Play_count_{}_{}", timeline, battleIdChoose));
    // The count grows with each loss until the first win, then stays at WON. Two losses take it
    // from 0 to 2; the next win logs 2 earlier plays and stores -1, which later results leave
    // alone.
    const int earlierPlays = playCount.Get();
    if (earlierPlays >= 0) won ? playCount.Set(WON) : playCount.Add(1);
    if (earlierPlays >= 0 && won) FIREBASE_SERVICE->LogFirstWinLevel(timeline, battleIdChoose, earlierPlays);
    FIREBASE_SERVICE->LogLevelStatus(timeline, battleIdChoose, won ? LevelLogStatus::Win : LevelLogStatus::Lose);
    ZELK_CONTROLLER->LevelLog(timeline, battleIdChoose, won ? LevelTrackingStatus::win : LevelTrackingStatus::lose);
    // Written on every result, so a win clears it. With the army in age 2, a loss in battle 3 sets
    // it and a loss in battle 2 clears it.
    lostBeyondTheArmysAge.Set(!won && battleIdChoose > DATA->CurrentAge());
    if (!won) return;
    ZELK_CONTROLLER->AdjustLogWinLevel_0_1(timeline, battleIdChoose);

    // Read before the index moves. With last at 5, winning battle 3 as the newest opens 4, and
    // winning 2 again opens nothing. The win that opens 5 does not yet allow the next timeline,
    // since newest is still 4.
    const int last = DATA->TimelineInUse().LastAge(), newest = DATA->CurrentBattleIndex();
    if (DATA->CurrentAge() == last && newest == last) DATA->SetCanGoToNextTimeline(true);
    if (battleIdChoose == newest && newest < last) DATA->SetCurrentBattleIndex(newest + 1);
}

void BattleState::CheckBattleRewardsAttackBase() const {
    // Runs after a loss too, so damage to the enemy base can still earn chests. With 250 health
    // left of 1000 the share is 0.25.
    const Stat& health = BATTLE->baseEnemy->health;
    const float shareLeft = health.GetCurrentValue() / health.GetCalculatedBaseValue();
    for (const BattleChest* chest : ChosenAge().battleChests)
        if (chest->IsEarnedAt(shareLeft)) chest->SetCanCollect(true);
}

void BattleState::ShowMenuPopup() {
    POPUP->ShowPopup(POPUP->menuPopup).menuPanel->SetPosition(menuButton->Position());
}

void BattleState::ShowSettingPopup() {
    POPUP->ShowPopup(POPUP->settingPopup);
}

void BattleState::ShowRatingPopup() {
    POPUP->ShowPopup(POPUP->appRatingPopup);
}

void BattleState::ShowNewVersionPopup() {
    // Checked before the flag is set, so a showing skipped for the tutorial does not use up the
    // one allowed in a run.
    if (TUTORIAL->tutorialShowing) return;
    if (!std::exchange(POPUP->isShowNewVersionPopup, true)) POPUP->ShowPopup(POPUP->newVersionPopup);
}

void BattleState::OnOpenPausePopup() {
    if (BATTLE->IsInProgress()) POPUP->ShowPopup(POPUP->pauseBattlePopup);
}

// Does nothing while there is no battle interface or it has no spawn buttons yet.
void BattleState::ActiveSpawnUnit0ButtonTutorial(bool shown) {
    if (BATTLE->battleUI && !BATTLE->battleUI->listSpawnAllyButton.empty())
        BATTLE->battleUI->listSpawnAllyButton[0]->SetActive(shown);
}

} // namespace game
