/// Shows a value between two limits as a filled bar, a knob that slides across its parent, or both.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;

class Slider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { SetValue(value); }

    float Value() const { return value; }
    /// Kept within the limits.
    void SetValue(float newValue);
    void SetMaxValue(float newMax);
    /// In place of a tween of the value that is still running.
    Tween TweenValue(float to, float seconds);

private:
    Handle<Image> fill;
    Handle<Node> knob;
    float minValue = 0, maxValue = 1, value = 0;
    Tween slide;
};

} // namespace engine
