/*
 * Ties a weapon's stats and attack points to the character who wields it, and turns its damage
 * stat into rolls. Init must run first: it stores the wielder that rolls, target and unit lists
 * depend on. Each attack point then gets two listeners, one rolling damage as an attack starts and
 * one applying that roll on a hit. Without a wielder the queries return an empty roll, no target
 * or empty lists.
 */
#include "game/weapons/Weapon.h"

#include "game/units/Character.h"
#include "game/weapons/WeaponAttackPoint.h"

namespace game {

bool RollPercent(const Stat& chance) {
    const float percent = chance.GetCurrentValue();
    // The first test keeps a chance of 0 from succeeding when the draw is exactly 0. A chance of
    // 25 succeeds on draws up to 25.
    return percent > 0 && Rng().Range(0.0f, 100.0f) <= percent;
}

void Weapon::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(damage));
    fields.Within(0, LAYOUT_REACH).Required(NAMED(attackRange));
    fields.Required(NAMED(attackAnimationName));
    fields.Required(NAMED(attackPoints));
    fields.Above(0, LARGEST_FACTOR).Optional(NAMED(attackSpeed));
}

void Weapon::Init(Character& wielder) {
    characterAttack = wielder;
    damage.Init();
    attackRange.Init();
    attackSpeed.Init(MIN_ATTACK_SPEED, MAX_ATTACK_SPEED);
    for (WeaponAttackPoint* point : attackPoints) BindPoint(*point);
}

void Weapon::BindPoint(WeaponAttackPoint& point) {
    point.Init(*this);
    // Shared with the projectiles in flight, which keep the hit's listeners when the wielder dies.
    const auto roll = std::make_shared<DamageInfor>();
    // Hits use the roll taken when the attack started, so several hits of one attack share its
    // amount and critical flag. A start without a target leaves the previous roll in place.
    point.onAttackStart.Connect([this, roll](Weapon*) {
        if (UnitTarget()) *roll = GetTotalDamage();
    });
    // Holds the roll and the wielder itself and does not use the weapon, so a late hit still deals
    // damage when the wielder is gone; only the healing is skipped.
    point.onAttackHit.Connect([roll, wielder = Life<Character>(characterAttack.Get())](Weapon*, Unit* target) {
        // Life steal is a percentage, rounded up: 10 of a roll of 25 heals 3.
        if (wielder) wielder->Heal(std::ceil(roll->amount * wielder->lifeSteal.GetCurrentValue() / 100));
        if (target) target->TakeDamage(roll->amount, roll->isCritical);
    });
}

void Weapon::ResetToDefault() {
    characterAttack = nullptr;
    for (WeaponAttackPoint* point : attackPoints) point->ResetToDefault();
    for (Stat* stat : {&attackRange, &damage, &attackSpeed}) stat->Reset();
}

DamageInfor Weapon::GetTotalDamage() const {
    if (!characterAttack) return {};
    if (!RollPercent(characterAttack->criticalRate)) return {damage.GetCurrentValue(), false};
    // criticalDamage is a percentage of the normal damage: 150 turns 20 into 30.
    return {damage.GetCurrentValue() * (characterAttack->criticalDamage.GetCurrentValue() / 100), true};
}

Unit* Weapon::UnitTarget() const {
    return characterAttack ? characterAttack->unitTarget.Get() : nullptr;
}

const UnitList& Weapon::Allies() const {
    // The empty list lets a caller loop over it without testing for a wielder.
    return characterAttack ? *characterAttack->allies : UnitList::Empty();
}

const UnitList& Weapon::Enemies() const {
    return characterAttack ? *characterAttack->enemies : UnitList::Empty();
}

} // namespace game
