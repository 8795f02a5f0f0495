/*
 * Moves the two fills of a health bar, at once or by a tween, and writes the number. Both ways end
 * in Show, where the bar in the field changes the image's width and the boss's bar its fill
 * amount. Each fill keeps its own value and tween, and a new change first kills the old tween, so
 * that two never write to one fill.
 */
#include "game/units/HealthBar.h"

#include "game/core/Utilities.h"

namespace game {

void HealthBar::BarAboveValueTweening(float endValue, float duration, Callback onComplete) {
    Slide(above, endValue, duration, std::move(onComplete));
}

void HealthBar::BarBelowValueTweening(float endValue, float duration, Callback onComplete) {
    Slide(below, endValue, duration, std::move(onComplete));
}

void HealthBar::SetAmountText(float currentHealth) {
    if (amountText)
        amountText->SetText(Utilities::ConvertNumber(double(Utilities::RoundTo<std::int64_t>(currentHealth))));
}

void HealthBar::Set(Bar& bar, float value) {
    bar.tween.Kill();
    Show(*bar.image, bar.value = value);
}

void HealthBar::Slide(Bar& bar, float endValue, float duration, Callback onComplete) {
    bar.tween.Kill();
    // With nothing to move, a tween is still made if there is a callback, which then comes after
    // the full duration.
    if (bar.value == endValue && !onComplete) return;
    const auto show = [this, &bar](float value) { Show(*bar.image, bar.value = value); };
    bar.tween =
        tween::Value(*this, bar.value, endValue, duration, show).ThenCall(this, std::move(onComplete)).Unscaled();
}

void NormalHealthBar::Describe(Fields& fields) {
    HealthBar::Describe(fields);
    fields.Within(0, LAYOUT_REACH).Required("maxWidth", maxWidth);
    fields.Required("barBelowSpriteRenderer, barAboveSpriteRenderer", below.image, above.image);
}

void NormalHealthBar::Draw(Painter& painter) {
    // A negative determinant means that the node is drawn mirrored, so a second flip in x cancels
    // the first.
    if (GetNode().WorldTransform().Determinant() < 0) painter = painter.Within(Affine::From(Vec2(0), 0, {-1, 1}));
}

void BossHealthBar::Describe(Fields& fields) {
    HealthBar::Describe(fields);
    fields.Required("bossIconImage, barBelowImage, barAboveImage", bossIconImage, below.image, above.image);
}

} // namespace game
