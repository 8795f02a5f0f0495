/*
 * Deals a summon's tiles and turns them over in turn. AddCardObject builds a tile with its body
 * hidden, ShowCards starts the Reveal routine over the list, and the end of that routine lets Tick
 * close the popup on a press. The waits run on real time, so they do not depend on the game's time
 * scale. Deactivation destroys the tiles and resets the list and the flag for the next summon.
 */
#include "game/summons/SummonedPopup.h"

#include "game/cards/CardSystemController.h"
#include "game/core/AudioController.h"
#include "game/stats/ModifierController.h"
#include "game/summons/CardObject.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {
constexpr float SECONDS_BETWEEN_CARDS = 0.08f;
constexpr float SECONDS_FACE_DOWN = 0.8f; ///< The tiles' animations are timed to it.
constexpr float SECONDS_AFTER_NEW_CARD = 0.3f;
constexpr float SECONDS_AFTER_LAST_CARD = 1;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.2f;
} // namespace

void SummonedPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(itemsObjectTransform, closeHint));
}

void SummonedPopup::OnDeactivated() {
    if (itemsObjectTransform) itemsObjectTransform->DestroyChildren();
    cardObjects.clear();
    isCanClosePopup = false;
}

void SummonedPopup::AddCardObject(Card& card) {
    const CardsFollowTier* group = CARD_SYSTEM->GetCardsFollowTier(card);
    if (!group) return;
    CardObject& tile = Instantiate(*group->cardObjectTemplate, *itemsObjectTransform);
    // The draw calls this straight after adding the copy, which is the order that CardObject::Init
    // needs to count copies.
    tile.Init(card);
    tile.body->SetActive(false);
    Instantiate(*group->vfx, *tile.vfxsTransform);
    cardObjects.emplace_back(tile);
}

void SummonedPopup::ShowCards() {
    MODIFIER_CONTROLLER->CheckModifierChanges();
    StartRoutine(Reveal());
}

Routine SummonedPopup::Reveal() {
    for (CardObject* tile : cardObjects) {
        co_await WaitRealtime(SECONDS_BETWEEN_CARDS);
        tile->body->SetActive(true);
        const Clip sound = CARD_SYSTEM->GetCardsFollowTier(*tile->card)->sfx;
        // This does not hold up the loop: at 0.08 seconds between cards, about ten sounds can be
        // pending. The clip is captured by value, as the loop has moved on by then.
        AfterRealtime(SECONDS_FACE_DOWN, [sound] { AUDIO->PlaySfx(sound); });
        if (!tile->card->IsNew()) continue;
        // Cleared at the first reveal, so another copy of the same card later in the list gets no
        // pulse or extra wait.
        tile->card->SetIsNew(false);
        Node& node = tile->GetNode();
        // The pulse starts when the 0.8 seconds face down are over, peaks at 1.0 and is back to
        // normal size at 1.2.
        tween::Wait(node, SECONDS_FACE_DOWN)
            .Then(tween::Scale(node, PULSE_SCALE, PULSE_SECONDS))
            .Then(tween::Scale(node, 1, PULSE_SECONDS))
            .Unscaled();
        co_await WaitRealtime(SECONDS_AFTER_NEW_CARD);
    }
    // This outlasts the 0.8 seconds for which the last tile is face down. With no tiles it is the
    // whole wait.
    co_await WaitRealtime(SECONDS_AFTER_LAST_CARD);
    SetCanClose(true);
}

void SummonedPopup::Tick() {
    if (!isCanClosePopup || !PressReaches(GetNode())) return;
    // Cleared before closing, so that a further press cannot close the popup a second time.
    SetCanClose(false);
    Close();
}

void SummonedPopup::Close() {
    BigPopup::Close();
    if (TUTORIAL->summonTutorial->Completed()) TUTORIAL->checkCardInforTutorial->ShowTutorial();
    if (TUTORIAL->summonSkillCardTutorial->Completed()) TUTORIAL->checkSkillCardInforTutorial->ShowTutorial();
}

void SummonedPopup::SetCanClose(bool can) {
    isCanClosePopup = can;
    closeHint->SetActive(can);
}

} // namespace game
