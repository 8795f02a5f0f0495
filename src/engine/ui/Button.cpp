/*
 * Decides whether a tap counts and passes it on. A click reaches the listeners only if neither the
 * button nor a canvas group above it is switched off.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::Describe(Fields& fields) {
    fields.Optional(NAMED(interactable, onClick, onDown, onUp));
    fields.Action("SetInteractable", &Button::SetInteractable);
}

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Emit();
}

bool Button::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    return interactable;
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Required(NAMED(checkmark));
    fields.Optional(NAMED(isOn));
}

// Flips before the listeners run, so that they read the new state from IsOn.
void Toggle::OnPointerClick() {
    if (IsInteractable()) SetOn(!isOn);
    Button::OnPointerClick();
}

// Emits nothing, so code may set the toggle without triggering onClick.
void Toggle::SetOn(bool on) {
    isOn = on;
    checkmark->SetActive(on);
}

} // namespace engine
