/*
 * Detects rises in the totals of modifier groups and presents them as short-lived bars. Boot
 * records the starting totals, and each ShowChanges run compares against them and moves them on.
 * The bars appear one by one, stay together for a while and then hide. The waits use real time, so
 * they do not depend on the game's time scale.
 */
#include "game/stats/ModifierController.h"

#include "game/core/Utilities.h"

namespace game {
namespace {
constexpr float SECONDS_BETWEEN_BARS = 0.04f;
constexpr float SECONDS_SHOWN = 2;
constexpr float SECONDS_TO_HIDE = 0.5f;
} // namespace

std::string ModifierText(float value, const std::string& unit) {
    return Utilities::FloatText(Utilities::RoundTo<float>(value, 3)) + unit;
}

void ModifierValueChange::Describe(Fields& fields) {
    fields.Required(NAMED(statIconSprite, statDescriptionLocalizedString, modifiers));
    fields.Optional(NAMED(typeModifierString));
}

// A plain sum that ignores modifierType, unlike ModifierList::Apply, so it is meaningful for
// modifiers that share a unit.
float ModifierValueChange::Total() const {
    float total = 0;
    for (const Modifier* modifier : modifiers) total += modifier->Value();
    return total;
}

void ModifierChangeBar::Describe(Fields& fields) {
    fields.Required(NAMED(animator, iconImage, currentValueText, valueChangeText));
}

void ModifierChangeBar::Init(float oldValue, float valueChange, const Sprite& statIconSprite,
                             const std::string& typeModifierString) {
    iconImage->sprite = statIconSprite;
    iconImage->SetNativeSize();
    currentValueText->SetText(ModifierText(oldValue, typeModifierString));
    valueChangeText->SetText(ModifierText(valueChange, typeModifierString));
}

void ModifierChangeBar::OnHide() {
    animator->SetTrigger("Hide");
    AfterRealtime(SECONDS_TO_HIDE, [this] { GetNode().Destroy(); });
}

void ModifierController::Describe(Fields& fields) {
    fields.Required(NAMED(modifierChangeBarGroupTransform, modifierChangeBarTemplate, modifierValueChanges));
}

void ModifierController::Boot() {
    Singleton::Boot();
    // Without this baseline the first check would report each positive total as a rise from 0.
    for (ModifierValueChange& group : modifierValueChanges) group.oldValue = group.Total();
}

Routine ModifierController::ShowChanges() {
    Node& bars = *modifierChangeBarGroupTransform;
    // Removes the bars of an earlier run that may still be waiting to hide them.
    bars.DestroyChildren();
    for (ModifierValueChange& group : modifierValueChanges) {
        const float newValue = group.Total();
        // The baseline moves even when the total fell: after 10, 6 and 8, the last check shows a
        // rise of 2 from 6.
        const float oldValue = std::exchange(group.oldValue, newValue);
        if (newValue <= oldValue) continue;
        co_await WaitRealtime(SECONDS_BETWEEN_BARS);
        ModifierChangeBar& bar = Instantiate(*modifierChangeBarTemplate, bars);
        bar.OnShow();
        bar.Init(oldValue, newValue - oldValue, group.statIconSprite, group.typeModifierString);
    }
    if (bars.ChildCount() == 0) co_return;
    co_await WaitRealtime(SECONDS_SHOWN);
    // Looked up after the wait instead of remembered, since another run may have destroyed this
    // one's bars meanwhile.
    for (ModifierChangeBar* bar : bars.GetComponentsInChildren<ModifierChangeBar>()) bar->OnHide();
}

} // namespace game
