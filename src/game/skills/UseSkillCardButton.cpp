/*
 * Drives a card's button through its charges, its cooldown and the gesture that plays it. A click
 * plays a click card at once or arms a drag card, after which Tick follows the pointer from
 * BeginDrag to Drop. Both ways spend the charge first and then call UseSkillCard. Spending starts
 * a countdown unless one runs, and its end returns one charge and starts the next until the stack
 * is full. Init has to come first, since the other steps read skillCard.
 */
#include "game/skills/UseSkillCardButton.h"

#include "engine/graphics/Camera.h"
#include "game/battle/BattleController.h"
#include "game/cards/SkillCardController.h"
#include "game/core/AudioController.h"
#include "game/ui/UIController.h"

namespace game {

void UseSkillCardButton::Describe(Fields& fields) {
    fields.Required(NAMED(skillSelectedObject, unselectSkillObject, button, iconImage, cooldownTimeImage,
                          cooldownTimeText, stackAmountText, chargedShade, emptyShade));
    fields.Action("OnClickUseSkill", &UseSkillCardButton::OnClickUseSkill);
}

void UseSkillCardButton::Init(SkillCard& card) {
    skillCard = &card;
    GetNode().name = card.id + "Button";
    iconImage->sprite = cooldownTimeImage->sprite = card.iconSprite;
    cooldownTime = card.CooldownTime();
    UpdateStackAmount(card.StackAmount());
    ShowCooldown(false);
    ShowArmed(false);
}

// The amount is a change, not a new total: Init reaches the full stack because stackAmount starts
// at 0. A card that holds a single charge shows no number.
void UseSkillCardButton::UpdateStackAmount(int amount) {
    stackAmount += amount;
    stackAmountText->SetActive(stackAmount > 0 && skillCard->StackAmount() > 1);
    Utilities::ShowQuantity(*stackAmountText, stackAmount);
    button->SetInteractable(stackAmount > 0);
    cooldownTimeImage->color = stackAmount > 0 ? chargedShade : emptyShade;
}

void UseSkillCardButton::OnClickUseSkill() {
    // A click during a drag would otherwise disarm the card, and Tick would then return early with
    // the drag unfinished and the preview left on the field.
    if (isDragging || stackAmount <= 0) return;
    const SkillCard::Buttons& buttons = SKILL_CONTROLLER->useSkillCardButtons;
    if (!skillCard->CanUseSkillCard(BATTLE->allies, BATTLE->enemies, buttons))
        return UIC->ShowNotificationBar(skillCard->conditionToUseLocalizedString);
    if (skillCard->useSkillCardType == UseSkillCardType::DragAndDrop) return CanDrag(!canDrag);

    SpendCharge();
    CanDrag(false);
    skillCard->UseSkillCard(BATTLE->allies, BATTLE->enemies, buttons);
}

void UseSkillCardButton::CanDrag(bool armed) {
    // Goes over all buttons, so that arming this one disarms the others.
    for (UseSkillCardButton* other : SKILL_CONTROLLER->useSkillCardButtons) other->ShowArmed(armed && other == this);
    SKILL_CONTROLLER->skillBackgroundCanvas->SetActive(armed);
}

void UseSkillCardButton::ShowArmed(bool armed) {
    canDrag = armed;
    skillSelectedObject->SetActive(armed);
    unselectSkillObject->SetActive(armed);
}

void UseSkillCardButton::Tick() {
    if (!canDrag) return;
    const Vec2 point = ScreenToField(Pointer().position);
    // The end of the battle also drops a card that is armed but not yet dragged, so OnMouseUp can
    // come without an OnDrag before it.
    if (!BATTLE->IsInProgress() || (isDragging && !Pointer().held)) return Drop(point);
    // A press on a control, or on a popup that has paused the battle, is not meant for the field.
    if (!isDragging && Pointer().pressed && !Pointer().selected && Time().scale > 0) BeginDrag(point);
    if (!isDragging) return;

    skillCard->OnDrag(BATTLE->allies, BATTLE->enemies, point);
    if (!previewSkillCardObject) return;
    previewSkillCardObject->GetNode().SetPosition(point);
    previewSkillCardObject->SetStatus(skillCard->DragCondition(BATTLE->allies, BATTLE->enemies, point));
}

void UseSkillCardButton::BeginDrag(Vec2 point) {
    isDragging = true;
    // A card without a preview is dragged all the same; Tick skips the picture.
    if (const auto preview = skillCard->PreviewSkillCardObjectTemplate()) {
        previewSkillCardObject = Instantiate(*preview, *BATTLE->vfxsTransform, point);
        previewSkillCardObject->GetNode().scale = skillCard->Size();
    }
}

void UseSkillCardButton::Drop(Vec2 point) {
    // Comes before the checks below, so the card can clear its marks after a refused drop too.
    // Such a drop costs no charge but disarms the card.
    skillCard->OnMouseUp(BATTLE->allies, BATTLE->enemies, point);
    if (previewSkillCardObject) previewSkillCardObject->GetNode().Destroy();
    CanDrag(false);
    isDragging = false;
    if (!BATTLE->IsInProgress() || !skillCard->DragCondition(BATTLE->allies, BATTLE->enemies, point)) return;
    SpendCharge();
    skillCard->UseSkillCard(BATTLE->allies, BATTLE->enemies, SKILL_CONTROLLER->useSkillCardButtons, point);
}

void UseSkillCardButton::SpendCharge() {
    AUDIO->PlaySfx(skillCard->useSfx);
    UpdateStackAmount(-1);
    // Charges return one after another: two spent in quick succession start one countdown, and
    // CountdownCooldownEnd starts the second.
    if (!countdownCooldownTimeRoutine.IsRunning()) StartCountDownCooldownTime(1);
}

// The fill is the share of the whole cooldown still left. The tween takes cooldownTime seconds to
// empty it, so that field must be set before the call.
void UseSkillCardButton::StartCountDownCooldownTime(float fill) {
    StopCountDownCooldownTime();
    ShowCooldown(true);
    cooldownTimeImage->fillAmount = fill;
    tween::To(*cooldownTimeImage, cooldownTimeImage->fillAmount, 0, cooldownTime).SetEase(Ease::Linear);
    countdownCooldownTimeRoutine = StartRoutine(CountDownCooldownTimeRoutine());
}

void UseSkillCardButton::StopCountDownCooldownTime() {
    countdownCooldownTimeRoutine.Stop();
    tween::KillAll(*cooldownTimeImage);
}

// Steps of at most a second keep the number current: 2.5 seconds show as 3, 2 and 1, the last for
// half a second.
Routine UseSkillCardButton::CountDownCooldownTimeRoutine() {
    while (cooldownTime > 0) {
        Utilities::ShowQuantity(*cooldownTimeText, std::int64_t(std::ceil(cooldownTime)));
        const float step = std::min(cooldownTime, 1.0f);
        co_await Wait(step);
        cooldownTime -= step;
    }
    CountdownCooldownEnd();
}

void UseSkillCardButton::CountdownCooldownEnd() {
    StopCountDownCooldownTime();
    // Refilled before the next countdown, which takes its length from here. What a reduction cuts
    // beyond zero is lost, not carried over.
    cooldownTime = skillCard->CooldownTime();
    UpdateStackAmount(1);
    stackAmount < skillCard->StackAmount() ? StartCountDownCooldownTime(1) : ShowCooldown(false);
}

void UseSkillCardButton::ReducedCooldownTime(float amount) {
    if (!countdownCooldownTimeRoutine.IsRunning()) return;
    cooldownTime -= amount;
    // With 7 of 10 seconds left, a cut of 2 restarts the countdown at 5 seconds and a fill of 0.5.
    cooldownTime <= 0 ? CountdownCooldownEnd() : StartCountDownCooldownTime(cooldownTime / skillCard->CooldownTime());
}

void UseSkillCardButton::ShowCooldown(bool shown) {
    cooldownTimeImage->SetActive(shown);
    cooldownTimeText->SetActive(shown);
}

} // namespace game
