/// The controls that are tapped. They have no look of their own.
#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// Catches the pointer and does nothing, so that what lies beneath cannot be touched.
class Blocker : public Component, public PointerHandler {};

class Button : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown() override { onDown.Emit(); }
    void OnPointerUp() override { onUp.Emit(); }
    void OnPointerClick() override;

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }

    Signal<> onClick;
    Signal<> onDown, onUp; ///< Interactable or not.

private:
    bool interactable = true;
};

class Toggle : public Button {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { SetOn(isOn); }
    void OnPointerClick() override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

private:
    Handle<Node> checkmark;
    bool isOn = false;
};

} // namespace engine
