/// Press feedback for a button, and a button that repeats while held. List them before the node's Button, so that
/// a click still sounds when its action switches the button off.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class ButtonPress : public GameComponent, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDeactivated() override { ResetScale(); }

    /// Both stop the node's tweens.
    void SetScale(float scale);
    void ResetScale() { SetScale(1); }

protected:
    Handle<Button> button;

private:
    bool isNotScale = false;
    Clip pressAudio;
};

class ButtonLongPress : public ButtonPress {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    Routine Hold();

    float holdDuration = 0;   ///< Real seconds before the first repeat.
    float eventLoopTimer = 0; ///< Real seconds between repeats.
    Signal<> onLongPress;
    RoutineHandle holdTimer;
};

} // namespace game
