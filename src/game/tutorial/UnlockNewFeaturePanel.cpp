/*
 * Plays the announcement of one unlocked feature. Init fills the panel and starts Reveal, which
 * opens it for a tap after the shake; Tick then sends the icon to its tab, and Finish removes the
 * panel. The shared tutorialShowing flag is held from Init to Finish, so no tutorial starts in
 * between.
 */
#include "game/tutorial/UnlockNewFeaturePanel.h"

#include "engine/animation/Skeleton.h"
#include "game/core/AudioController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/GameStateController.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
constexpr float SHAKE_SECONDS = 0.867f;
constexpr float BURST_SECONDS = 0.8f;
constexpr float FLIGHT_SECONDS = 0.5f;
} // namespace

void UnlockNewFeaturePanel::Describe(Fields& fields) {
    fields.Required(NAMED(backdrop, ribbon, unlockSkeleton, newFeatureIconImage, unlockedText, unlockSfx));
    fields.Required(NAMED(lockedIconColor, unlockedIconColor));
}

// Keeps a pointer to the condition, which must outlive the panel because Tick reads its stateId.
// Marking it as shown here stops the controller from choosing the same feature again.
void UnlockNewFeaturePanel::Init(const UnlockCondition& condition, bool emitsEvent) {
    unlockCondition = &condition;
    emitEvent = emitsEvent;
    newFeatureIconImage->sprite = condition.iconSptite;
    unlockedText->SetTerm(condition.descriptionLocalizedString);
    TUTORIAL->tutorialShowing = true;
    condition.SetUnlockPanelShowed(true);
    StartRoutine(Reveal());
}

Routine UnlockNewFeaturePanel::Reveal() {
    ribbon->SetActive(false);
    unlockedText->SetActive(false);
    newFeatureIconImage->color = lockedIconColor;
    unlockSkeleton.Play<"vibrate">(0, false);
    co_await WaitRealtime(SHAKE_SECONDS);

    AUDIO->PlaySfx(unlockSfx);
    unlockSkeleton.Play<"unlock">(0, false);
    newFeatureIconImage->color = unlockedIconColor;
    for (Node* node : {&newFeatureIconImage->GetNode(), ribbon.Get(), &unlockedText->GetNode()}) {
        node->SetActive(true);
        tween::PunchScale(*node, 0.2f, 0.5f, 7).Unscaled();
    }
    // Taps count from 0.867 s, when the burst begins, and need not wait for the idle loop at 1.667
    // s.
    canClose = true;
    co_await WaitRealtime(BURST_SECONDS);
    unlockSkeleton.Play<"idle">(0, true);
}

void UnlockNewFeaturePanel::Tick() {
    if (!canClose || !PressReaches(GetNode())) return;
    // A second tap during the flight would otherwise start another one and call Finish twice.
    canClose = false;
    Node& icon = newFeatureIconImage->GetNode();
    const Vec2 tab = GAME_STATE->mainNavigationButtons.at(unlockCondition->stateId)->iconImage->Position();
    // The punch from Reveal may still be running and would fight the flight over the icon's scale.
    tween::KillAll(icon);
    backdrop->Fade(0, FLIGHT_SECONDS).Unscaled();
    tween::Move(icon, tab, FLIGHT_SECONDS).SetEase(Ease::InBack).Unscaled();
    tween::Scale(icon, 0.5f, FLIGHT_SECONDS).SetEase(Ease::InBack).ThenCall(this, [this] { Finish(); }).Unscaled();
}

void UnlockNewFeaturePanel::Finish() {
    GetNode().Destroy();
    // Cleared before the event goes out, since its listener may show a tutorial at once and
    // ShowTutorial refuses while this is set.
    TUTORIAL->tutorialShowing = false;
    if (emitEvent) EventBus::EmitEvent("OnHideUnlockNewFeaturePanel");
}

} // namespace game
