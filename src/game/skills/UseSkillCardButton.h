/// A skill card's button in battle: its charges, the cooldown that gives one back, and the tap or drag that plays it.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class SkillCard;

/// Follows a dragged card over the field, and turns red where it cannot be dropped.
class PreviewSkillCardObject : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(spriteRenderer, droppableColor, blockedColor)); }
    void SetStatus(bool status) { spriteRenderer->color = status ? droppableColor : blockedColor; }

private:
    Handle<Image> spriteRenderer;
    Color droppableColor, blockedColor;
};

class UseSkillCardButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override { StopCountDownCooldownTime(); }

    void Init(SkillCard& card);
    void UpdateStackAmount(int amount);
    /// Plays a click card; arms or disarms a drag card.
    void OnClickUseSkill();
    /// Does nothing while no cooldown runs.
    void ReducedCooldownTime(float amount);

    SkillCard* skillCard = nullptr;
    int stackAmount = 0;
    float cooldownTime = 0; ///< Seconds left; the card's whole cooldown while none runs.

private:
    void Tick() override;
    /// At most one card is armed at a time.
    void CanDrag(bool armed);
    void ShowArmed(bool armed);
    void BeginDrag(Vec2 point);
    void Drop(Vec2 point);
    void SpendCharge();

    void StartCountDownCooldownTime(float fill);
    void StopCountDownCooldownTime();
    Routine CountDownCooldownTimeRoutine();
    void CountdownCooldownEnd();
    void ShowCooldown(bool shown);

    Handle<Node> skillSelectedObject, unselectSkillObject;
    Handle<Button> button;
    Handle<Image> iconImage, cooldownTimeImage;
    Color chargedShade, emptyShade; ///< Of the cooldown's picture, with charges left and without.
    Handle<Text> cooldownTimeText, stackAmountText;

    bool canDrag = false;
    bool isDragging = false;
    Handle<PreviewSkillCardObject> previewSkillCardObject;
    RoutineHandle countdownCooldownTimeRoutine;
};

} // namespace game
