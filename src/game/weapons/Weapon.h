/// What a character fights with: three stats, an attack animation, and the points that deal its blows.
#pragma once

#include "game/stats/Stat.h"
#include "game/units/UnitList.h"

namespace game {

class Character;
class WeaponAttackPoint;

/// A rolled hit.
struct DamageInfor {
    float amount = 0;
    bool isCritical = false;
};

/// Whether a chance given in percent comes up. One of 0 never does.
bool RollPercent(const Stat& chance);

class Weapon : public GameComponent {
public:
    static constexpr float MIN_ATTACK_SPEED = 0.2f;
    static constexpr float MAX_ATTACK_SPEED = 2.5f;

    void Describe(Fields& fields) override;

    virtual void Init(Character& wielder);
    virtual void ResetToDefault();
    /// The one damage roll of the game.
    DamageInfor GetTotalDamage() const;

    // Null or empty without a wielder.
    Character* CharacterAttack() const { return characterAttack; }
    Unit* UnitTarget() const;
    const UnitList& Allies() const;
    const UnitList& Enemies() const;

    Stat damage;
    Stat attackRange;     ///< From the wielder's centre to the target's edge.
    Stat attackSpeed = 1; ///< The time scale of the attack animation.
    std::string attackAnimationName;
    std::vector<Handle<WeaponAttackPoint>> attackPoints; ///< The event "OnAttack2" fires the third.

private:
    void BindPoint(WeaponAttackPoint& point);

    Handle<Character> characterAttack;
};

/// What acts for a weapon: an attack point, a projectile or an on-hit effect. It knows one life of that weapon, so
/// once the wielder has died everything here is null or empty.
class WeaponAgent : public GameComponent {
public:
    Weapon* WeaponAttack() const { return weaponAttack; }
    Character* CharacterAttack() const { return weaponAttack ? weaponAttack->CharacterAttack() : nullptr; }
    const UnitList& Allies() const { return weaponAttack ? weaponAttack->Allies() : UnitList::Empty(); }
    const UnitList& Enemies() const { return weaponAttack ? weaponAttack->Enemies() : UnitList::Empty(); }

protected:
    Life<Weapon> weaponAttack;
};

} // namespace game
