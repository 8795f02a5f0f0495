/// How progression reaches a number: an asset whose value, fixed or computed from the game's state, changes a base.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

enum class ModifierType {
    Flat,        ///< Added to the base.
    PercentAdd,  ///< A share of the base as it stands at that modifier.
    PercentMult, ///< A share of the base and of every share before it.
};

constexpr auto EnumNames(ModifierType) {
    return std::array{"Flat", "PercentAdd", "PercentMult"};
}

class Modifier : public Asset {
public:
    void Describe(Fields& fields) override;
    virtual float Value() const { return storedValue; }

    ModifierType modifierType = ModifierType::Flat;

private:
    float storedValue = 0;
};

/// In data: a list of modifiers, in which a nested list counts as its items. Templates join lists that way.
struct ModifierList : std::vector<Modifier*> {
    using vector::vector;
    void Load(const Data& data);

    /// Reads each value once, in order, and computes in the precision of T.
    template <class T>
    T Apply(T base) const {
        T bonus = 0;
        for (const Modifier* modifier : *this) {
            const T value = modifier->Value();
            switch (modifier->modifierType) {
            case ModifierType::Flat: base += value; break;
            case ModifierType::PercentAdd: bonus += base * value / 100; break;
            case ModifierType::PercentMult: bonus += (bonus + base) * value / 100; break;
            }
        }
        return base + bonus;
    }
};

} // namespace game
