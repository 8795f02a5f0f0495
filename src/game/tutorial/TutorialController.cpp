/*
 * Decides what the player is taught next. At boot, and after each of the chain events, it looks
 * for an unlocked feature whose panel has not been shown, and turns to the tutorials only when
 * there is none. The tutorials share one flag, tutorialShowing, so the order in which they are
 * tried is their priority.
 */
#include "game/tutorial/TutorialController.h"

#include "game/battle/BattleState.h"
#include "game/cards/SkillCardsState.h"
#include "game/cards/StatCardsState.h"
#include "game/core/DataController.h"
#include "game/dungeons/DungeonState.h"
#include "game/evolution/EvolutionState.h"
#include "game/mastery/MasteryState.h"
#include "game/shop/ShopState.h"
#include "game/tutorial/UnlockNewFeaturePanel.h"
#include "game/ui/GameStateController.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
// Boot and OnDestroyed both walk this list, so an event added here is also unsubscribed.
constexpr std::array CHAIN_EVENTS{"OnHideUnlockNewFeaturePanel", "OnEvolve"};
}

void TutorialController::Describe(Fields& fields) {
    fields.Required(
        NAMED(battleStartTutorial, spawnUnitTutorial, upgradeTutorial, openEvolutionTutorial, x2SpeedButtonTutorial));
    fields.Required(NAMED(summonTutorial, checkCardInforTutorial, exchangeGemsForCoinsTutorial, dungeonTutorial));
    fields.Required(NAMED(summonSkillCardTutorial, checkSkillCardInforTutorial, equipSkillCardTutorial,
                          upgradeMasteryNodeTutorial));
    fields.Required(NAMED(evolveTutorial, goBackTutorial));
    fields.Unique().Required(NAMED(tutorials));
    fields.Required(NAMED(unlockNewFeaturePanelGroupTransform, unlockNewFeaturePanelTemplate));
}

void TutorialController::Boot() {
    Singleton::Boot();
    ShowUnlockNewFeaturePanels();
    for (const char* event : CHAIN_EVENTS)
        EventBus::StartListening(event, this, &TutorialController::ShowUnlockNewFeaturePanels);
}

void TutorialController::OnDestroyed() {
    for (const char* event : CHAIN_EVENTS)
        EventBus::StopListening(event, this, &TutorialController::ShowUnlockNewFeaturePanels);
}

void TutorialController::ShowUnlockNewFeaturePanels() {
    // One panel at a time: its Init marks the condition as shown, and its closing emits an event
    // that leads back here. With two pending, the first closes, the second is found, and after
    // that the tutorials get their turn.
    for (const UnlockCondition* condition : DATA->unlockConditionsShowPanel)
        if (condition->Unlocked() && !condition->UnlockPanelShowed())
            return ShowUnlockNewFeaturePanel(*condition, true);
    ShowTutorials();
}

void TutorialController::ShowUnlockNewFeaturePanel(const UnlockCondition& condition, bool emitEvent) {
    Instantiate(*unlockNewFeaturePanelTemplate, *unlockNewFeaturePanelGroupTransform).Init(condition, emitEvent);
}

// Tries every tutorial whose conditions hold, and relies on ShowTutorial to refuse when one is
// already up. Moving a line therefore changes which lesson wins when several are due.
void TutorialController::ShowTutorials() {
    const GameStateController& pages = *GAME_STATE;
    const int battles = DATA->NumberOfTimePlayBattle();
    if (pages.battleState->IsUnlocked() && battles == 0) battleStartTutorial->ShowTutorial();
    if (pages.battleState->IsUnlocked() && battles == 1) upgradeTutorial->ShowTutorial();
    if (pages.evolutionState->IsUnlocked()) openEvolutionTutorial->ShowTutorial();

    // The lessons that follow a summon are not taken up again once their moment has passed.
    if (pages.statCardsState->IsUnlocked() && pages.shopState->IsUnlocked()) {
        // Marked as completed without being shown. While summonTutorial is still open this is
        // skipped, so the lesson stays available for the summon itself.
        if (summonTutorial->Completed()) checkCardInforTutorial->SetCompleted(true);
        summonTutorial->ShowTutorial();
        exchangeGemsForCoinsTutorial->ShowTutorial();
    }
    if (pages.skillCardsState->IsUnlocked() && pages.shopState->IsUnlocked()) {
        if (summonSkillCardTutorial->Completed()) {
            checkSkillCardInforTutorial->SetCompleted(true);
            equipSkillCardTutorial->SetCompleted(true);
        }
        // Waits for the first summon lesson, so the two summon lessons come in sequence.
        if (summonTutorial->Completed()) summonSkillCardTutorial->ShowTutorial();
    }
    if (pages.dungeonState->IsUnlocked()) dungeonTutorial->ShowTutorial();
    if (pages.masteryState->IsUnlocked()) upgradeMasteryNodeTutorial->ShowTutorial();

    // The hints below need a battle beyond the army's age: battle index 3 at age 3 stops here,
    // index 4 at age 3 goes on.
    if (DATA->CurrentBattleIndex() <= DATA->CurrentAge() || !pages.battleState->IsUnlocked()) return;
    // Evolving comes before going back. The defeat flag is cleared only when goBackTutorial really
    // shows, so a hint refused because something else is on screen is kept for a later pass.
    if (pages.evolutionState->IsUnlocked() && pages.evolutionState->CanEvolveOncePaid())
        evolveTutorial->ShowTutorial();
    else if (BattleState::lostBeyondTheArmysAge.Get() && goBackTutorial->ShowTutorial())
        BattleState::lostBeyondTheArmysAge.Set(false);
}

} // namespace game
