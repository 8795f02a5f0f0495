/*
 * Applies an on or off look to an optional image and text, and for a button also sets whether it
 * can be pressed.
 */
#include "game/ui/UIStatus.h"

#include "game/ui/ButtonPress.h"

namespace game {

void UIStatus::Describe(Fields& fields) {
    fields.Optional(NAMED(image, onSprite, offSprite, text, onTextColor, offTextColor));
    if (fields.IsBinding())
        fields.Check(!text || (onTextColor && offTextColor), "text", "needs an onTextColor and an offTextColor");
}

void UIStatus::Init(bool isOn) {
    if (image) image->sprite = isOn ? onSprite : offSprite;
    // The check in Describe is what allows the dereference: where text is bound, both colours must
    // be given.
    if (text) text->color = *(isOn ? onTextColor : offTextColor);
}

void ButtonStatus::Describe(Fields& fields) {
    UIStatus::Describe(fields);
    fields.Optional(NAMED(button));
}

void ButtonStatus::Init(bool isOn) {
    UIStatus::Init(isOn);
    if (!button) return;
    button->SetInteractable(isOn);
    // A button switched off in mid-press would otherwise keep its pressed scale.
    if (auto* press = button->GetComponent<ButtonPress>(); press && !isOn) press->ResetScale();
}

} // namespace game
