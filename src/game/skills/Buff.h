/// What the skill cards do to characters, in a few words each.
#pragma once

#include "game/units/Character.h"

namespace game {

/// Timed changes to one character under one card's id. An amount of 0, or a dead character, changes nothing.
class Buff {
public:
    Buff(Character& character, std::string effectId, float seconds)
        : unit(character), id(std::move(effectId)), duration(seconds) {}

    // In percent of the stat.
    void MoveSpeed(float percent) const;
    void AttackSpeed(float percent) const;
    void WeaponDamage(float percent) const;

    // In points.
    void DamageTaken(float points) const;
    void CriticalRate(float points) const;

    /// Shows an effect on the character for as long as the changes last.
    void Show(Template<Vfx> vfxTemplate) const;

private:
    void Change(Stat& stat, float amount, float minValue, float maxValue, ModifierType type) const;

    Character& unit;
    std::string id;
    float duration;
};

/// The strongest weapon's damage of the player's first kind of ally in this battle; 0 when there is none.
float ReferenceDamage();

inline float MaxHealth(const Unit& unit) {
    return unit.health.GetCalculatedBaseValue();
}

/// Seconds between two ticks of every effect over time.
inline constexpr float TICK_SECONDS = 1;

} // namespace game
