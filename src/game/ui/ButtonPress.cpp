/*
 * Gives a button its click sound and its press and release motion, and lets a held button repeat
 * an event. Feedback is given only while the button is interactable, and all motion goes through
 * SetScale, which first stops running tweens.
 */
#include "game/ui/ButtonPress.h"

#include "game/core/AudioController.h"

namespace game {
namespace {
constexpr float PRESSED_SCALE = 0.92f;
}

void ButtonPress::Describe(Fields& fields) {
    fields.Required(NAMED(button));
    fields.Optional(NAMED(isNotScale, pressAudio));
}

void ButtonPress::OnPointerClick() {
    if (button->IsInteractable()) AUDIO->PlaySfx(pressAudio);
}

void ButtonPress::OnPointerDown() {
    if (!isNotScale && button->IsInteractable()) SetScale(PRESSED_SCALE);
}

void ButtonPress::OnPointerUp() {
    if (isNotScale) return;
    // Done even when the button was switched off while held, or it would stay shrunk. It must
    // precede the punch, because it kills the node's tweens.
    ResetScale();
    if (button->IsInteractable()) tween::PunchScale(GetNode(), 0.07f, 0.5f, 7).Unscaled();
}

void ButtonPress::SetScale(float scale) {
    tween::KillAll(GetNode());
    GetNode().SetScale(scale);
}

void ButtonLongPress::Describe(Fields& fields) {
    ButtonPress::Describe(fields);
    fields.Above(0, LONGEST_SECONDS).Required(NAMED(holdDuration, eventLoopTimer));
    fields.Required(NAMED(onLongPress));
}

void ButtonLongPress::OnPointerDown() {
    ButtonPress::OnPointerDown();
    holdTimer.Stop();
    holdTimer = StartRoutine(Hold());
}

void ButtonLongPress::OnPointerUp() {
    ButtonPress::OnPointerUp();
    holdTimer.Stop();
}

Routine ButtonLongPress::Hold() {
    co_await WaitRealtime(holdDuration);
    while (true) {
        // Tested at every beat. With a hold of 0.5 s and a loop of 0.1 s, it fires at 0.5, 0.6,
        // 0.7 s and so on until release.
        if (button->IsInteractable()) onLongPress.Emit();
        co_await WaitRealtime(eventLoopTimer);
    }
}

} // namespace game
