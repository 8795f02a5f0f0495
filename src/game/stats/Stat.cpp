/*
 * Holds a stat as a base from data, a calculated base after the permanent modifiers and limits,
 * and a current value that is spent and restored. Temporary modifiers are kept apart, each with
 * its own remaining amount and a countdown that runs on a host component. Reductions drain those
 * amounts before they touch the current value. CalculateBaseValue has to run before a temporary
 * modifier is added, because its size is measured against the calculated base.
 */
#include "game/stats/Stat.h"

namespace game {
namespace {

// Gives a defined result even if minValue exceeds maxValue, which std::clamp does not allow.
float Clamp(float value, float minValue, float maxValue) {
    return value < minValue ? minValue : std::min(value, maxValue);
}

} // namespace

void Stat::Load(const Data& data) {
    data.IsMap() ? Fields::Bind(*this, data, nullptr) : Read(data, baseValue);
}

void Stat::Describe(Fields& fields) {
    fields.Free().Required(NAMED(baseValue)); // Bounded where the stat is bound.
    fields.Optional(NAMED(modifiers));
}

void Stat::CalculateBaseValue(float base, float minValue, float maxValue) {
    // Also refills the current value, so anything spent before is restored.
    calculatedBaseValue = currentValue = Clamp(modifiers.Apply(base), minValue, maxValue);
    onCurrentValueChange.Emit();
}

void Stat::ResetBaseValue(float base, float minValue, float maxValue) {
    if (base != baseValue) CalculateBaseValue(base, minValue, maxValue);
}

void Stat::Reset() {
    calculatedBaseValue = currentValue = 0;
    onCurrentValueChange.Clear();
    onTemporaryModifiersChange.Clear();
    // A countdown left running on its host would still call its onComplete later.
    for (const auto& modifier : temporaryModifiers) modifier->countDownRoutine.Stop();
    temporaryModifiers.clear();
}

// Temporary modifiers are not taken along. The copied list points to the same modifier assets.
Stat Stat::CloneStat() const {
    Stat clone(baseValue);
    clone.modifiers = modifiers;
    return clone;
}

void Stat::IncreaseCurrentValue(float amount, float minValue, float maxValue) {
    SetCurrentValue(currentValue + amount, minValue, maxValue);
}

void Stat::ReduceCurrentValue(float amount, float minValue, float maxValue) {
    // The newest is drained first. With 20 in the older, 30 in the newer and an amount of 40, the
    // newer gives 30, the older 10, and the current value stays whole.
    for (auto shield = temporaryModifiers.rbegin(); shield != temporaryModifiers.rend() && amount > 0; ++shield) {
        const float absorbed = std::min((*shield)->currentValue, amount);
        (*shield)->currentValue -= absorbed;
        amount -= absorbed;
    }
    SetCurrentValue(currentValue - std::max(amount, 0.0f), minValue, maxValue);
}

void Stat::SetCurrentValue(float value, float minValue, float maxValue) {
    currentValue = Clamp(value, minValue, maxValue);
    onCurrentValueChange.Emit();
}

std::shared_ptr<TemporaryStatModifier> Stat::AddTemporaryModifier(const std::string& id, float amount, float duration,
                                                                  Component& host, float minValue, float maxValue,
                                                                  bool retainCurrentValue, ModifierType modifierType,
                                                                  Callback onComplete) {
    // Callers must expect null here; onComplete is then never called.
    if (amount == 0) return nullptr;
    // A match in id, duration, type and retention is replaced, which restarts its time. The old
    // one's remainder is dropped and its onComplete not called. If any of these differ, both run
    // side by side.
    const auto same = std::ranges::find(temporaryModifiers, id, &TemporaryStatModifier::id);
    if (same != temporaryModifiers.end() && (*same)->retainCurrentValue == retainCurrentValue &&
        (*same)->duration == duration && (*same)->modifierType == modifierType) {
        (*same)->countDownRoutine.Stop();
        temporaryModifiers.erase(same);
    }

    float target = currentValue + amount;
    if (modifierType == ModifierType::PercentAdd) target = (1 + amount / 100) * calculatedBaseValue;
    if (modifierType == ModifierType::PercentMult) target = (1 + amount / 100) * GetCalculatedBaseValue();
    // The limit applies to the target, not to the change: a calculated base of 200 with PercentAdd
    // 25 and maxValue 240 gives a delta of 40, not 50.
    if (target > calculatedBaseValue)
        target = std::min(target, maxValue);
    else if (target < calculatedBaseValue)
        target = std::max(target, minValue);

    const float delta = target - calculatedBaseValue;
    const auto modifier = temporaryModifiers.emplace_back(std::make_shared<TemporaryStatModifier>(
        TemporaryStatModifier{id, delta, delta, duration, duration, retainCurrentValue, modifierType}));
    modifier->countDownRoutine = host.StartRoutine(CountDownTime(modifier, minValue, maxValue, std::move(onComplete)));
    onCurrentValueChange.Emit();
    onTemporaryModifiersChange.Emit();
    return modifier;
}

// Ends the first modifier with this id early, without its onComplete, because the countdown that
// would call it is stopped.
void Stat::RemoveTemporaryModifier(const std::string& id, float minValue, float maxValue) {
    Remove(std::ranges::find(temporaryModifiers, id, &TemporaryStatModifier::id), minValue, maxValue);
}

void Stat::Remove(TemporaryModifiers::iterator place, float minValue, float maxValue) {
    if (place == temporaryModifiers.end()) return;
    // Read before the erase. If 30 of a retained 50 are left, a current value of 100 becomes 130,
    // within maxValue.
    const float retained = (*place)->retainCurrentValue ? (*place)->currentValue : 0;
    (*place)->countDownRoutine.Stop();
    temporaryModifiers.erase(place);
    SetCurrentValue(currentValue + retained, minValue, maxValue);
    onTemporaryModifiersChange.Emit();
}

Routine Stat::CountDownTime(std::shared_ptr<TemporaryStatModifier> modifier, float minValue, float maxValue,
                            Callback onComplete) {
    while (modifier->timeLeft > 0) {
        const float step = std::min(modifier->timeLeft, 1.0f);
        co_await Wait(step);
        modifier->timeLeft -= step;
    }
    // This very one: another of its id, added beside it, keeps its own time.
    Remove(std::ranges::find(temporaryModifiers, modifier), minValue, maxValue);
    // Called after the removal, so the callback sees the stat without this modifier.
    if (onComplete) onComplete();
}

} // namespace game
