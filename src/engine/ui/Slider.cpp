#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Image.h"

namespace engine {

void Slider::Describe(Fields& fields) {
    fields.Optional(NAMED(fill, knob));
    fields.Free().Optional(NAMED(minValue, maxValue, value));
}

void Slider::SetValue(float newValue) {
    value = std::max(std::min(newValue, maxValue), minValue);
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fillAmount = share;
    if (knob) knob->anchor.x = share;
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    SetValue(value);
}

Tween Slider::TweenValue(float to, float seconds) {
    slide.Kill();
    return slide = tween::Value(*this, value, to, seconds, [this](float next) { SetValue(next); });
}

} // namespace engine
