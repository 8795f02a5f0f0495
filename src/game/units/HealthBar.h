/// Shows a unit's health as two fills, one above the other, and perhaps as a number. It holds no health itself.
/// Values are fractions of the maximum, and tweens run on real time.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class HealthBar : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Optional(NAMED(amountText)); }

    void SetBarAboveValue(float endValue) { Set(above, endValue); }
    void SetBarBelowValue(float endValue) { Set(below, endValue); }
    void BarAboveValueTweening(float endValue, float duration, Callback onComplete = {});
    void BarBelowValueTweening(float endValue, float duration, Callback onComplete = {});
    void SetAmountText(float currentHealth);

protected:
    struct Bar {
        Handle<Image> image;
        float value = 1;
        Tween tween;
    };

    virtual void Show(Image& image, float value) const = 0;

    Bar above, below;

private:
    /// In place of a tween that is still running.
    void Set(Bar& bar, float value);
    void Slide(Bar& bar, float endValue, float duration, Callback onComplete);

    Handle<Text> amountText;
};

/// In the field, above its unit. It reads from left to right whichever way the unit faces.
class NormalHealthBar : public HealthBar {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    void Show(Image& image, float value) const override { image.GetNode().size.x = maxWidth * std::min(value, 1.0f); }

    float maxWidth = 0; ///< Pixels.
};

/// On the screen, with the boss's picture.
class BossHealthBar : public HealthBar {
public:
    void Describe(Fields& fields) override;
    void SetBossIcon(const Sprite& iconSprite) { bossIconImage->sprite = iconSprite; }

private:
    void Show(Image& image, float value) const override { image.fillAmount = value; }

    Handle<Image> bossIconImage;
};

} // namespace game
