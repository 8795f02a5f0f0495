/// A base value with modifiers, evaluated on every read. In data: a number, or {baseValue, modifiers}.
#pragma once

#include "game/core/Utilities.h"
#include "game/stats/Modifier.h"

namespace game {

/// T is std::int64_t or float.
template <class T>
struct ModifiableValue {
    ModifiableValue(T base = 0) : baseValue(base) {}

    void Load(const Data& data) { data.IsMap() ? Fields::Bind(*this, data, nullptr) : Read(data, baseValue); }
    void Describe(Fields& fields) {
        fields.Free().Required(NAMED(baseValue)); // Bounded where the value is bound.
        fields.Optional(NAMED(modifiers));
    }

    /// Never below 0. It passes through single precision, so a large integer loses its low digits.
    T GetCalculatedValue() const {
        constexpr double LARGEST = std::numeric_limits<float>::max();
        return Utilities::ConvertTo<T>(float(std::clamp(modifiers.Apply(double(baseValue)), 0.0, LARGEST)));
    }

    /// What a range given to it in Describe bounds.
    T BoundedNumber() const { return baseValue; }

    T baseValue;
    ModifierList modifiers;
};

} // namespace game
