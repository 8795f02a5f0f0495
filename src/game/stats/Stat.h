/// A number of something that fights: a base raised by permanent modifiers, a current value that the battle spends,
/// and timed modifiers that absorb reductions first. It keeps no bounds: every change is given them.
/// In data: a number, or {baseValue, modifiers}.
#pragma once

#include "game/stats/Modifier.h"

namespace game {

/// The upper bound of a stat that has none.
inline constexpr float UNBOUNDED = std::numeric_limits<float>::max();

struct TemporaryStatModifier {
    std::string id;     ///< The effect's name; replacement and removal go by it.
    float baseValue;    ///< What it adds to the calculated base.
    float currentValue; ///< What it adds to the current value.
    float duration;     ///< Seconds of scaled time.
    float timeLeft;
    bool retainCurrentValue; ///< What is left of it joins the stat's current value when it is removed.
    ModifierType modifierType;
    RoutineHandle countDownRoutine;
};

class Stat {
public:
    Stat(float base = 0) : baseValue(base) {}

    void Load(const Data& data);
    void Describe(Fields& fields);

    /// Recalculates from the modifiers as they are now, and fills the current value.
    void Init(float minValue = 0, float maxValue = UNBOUNDED) { CalculateBaseValue(baseValue, minValue, maxValue); }
    void CalculateBaseValue(float base, float minValue, float maxValue);
    /// CalculateBaseValue, unless `base` is the authored base.
    void ResetBaseValue(float base, float minValue, float maxValue);
    /// Zeroes the values and drops the listeners and the temporary modifiers.
    void Reset();
    /// The same base and modifiers, not yet initialised; for previews.
    Stat CloneStat() const;
    /// What a fresh unit would have now: the base with the permanent modifiers alone.
    /// What a range given to the stat in Describe bounds.
    float BoundedNumber() const { return baseValue; }
    float Preview() const { return std::clamp(modifiers.Apply(baseValue), 0.0f, UNBOUNDED); }

    float GetBaseValue() const { return baseValue; }
    float GetCalculatedBaseValue() const { return calculatedBaseValue + Sum(&TemporaryStatModifier::baseValue); }
    float GetCurrentValue() const { return currentValue + Sum(&TemporaryStatModifier::currentValue); }

    void IncreaseCurrentValue(float amount, float minValue, float maxValue);
    void ReduceCurrentValue(float amount, float minValue, float maxValue);

    /// Replaces one of the same id, duration, type and retention. `host` runs the countdown and must not outlive the
    /// stat. `onComplete` runs only if the modifier expires. An amount of 0 adds nothing and gives null.
    std::shared_ptr<TemporaryStatModifier> AddTemporaryModifier(const std::string& id, float amount, float duration,
                                                                Component& host, float minValue, float maxValue,
                                                                bool retainCurrentValue, ModifierType modifierType,
                                                                Callback onComplete = {});
    /// The oldest of that id. An expiry removes the one whose time is up.
    void RemoveTemporaryModifier(const std::string& id, float minValue, float maxValue);

    using TemporaryModifiers = std::vector<std::shared_ptr<TemporaryStatModifier>>;

    float baseValue;
    ModifierList modifiers;
    TemporaryModifiers temporaryModifiers; ///< The newest last.
    Signal<> onCurrentValueChange;
    Signal<> onTemporaryModifiersChange;

private:
    float Sum(float TemporaryStatModifier::*part) const {
        float sum = 0;
        for (const auto& modifier : temporaryModifiers) sum += (*modifier).*part;
        return sum;
    }
    void SetCurrentValue(float value, float minValue, float maxValue);
    void Remove(TemporaryModifiers::iterator place, float minValue, float maxValue);
    Routine CountDownTime(std::shared_ptr<TemporaryStatModifier> modifier, float minValue, float maxValue,
                          Callback onComplete);

    float calculatedBaseValue = 0;
    float currentValue = 0;
};

} // namespace game
