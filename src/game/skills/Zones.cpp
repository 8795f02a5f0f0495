/*
 * Turns colliders that enter a trigger area into effects on the living characters they belong to.
 * BlastZone deals its damage on entry and keeps no record. TrackedZone stores a visit per entry,
 * and Leave or the timeout passes it to End, which removes the counter that this visit started.
 */
#include "game/skills/Zones.h"

#include "game/skills/Buff.h"
#include "game/units/Ally.h"
#include "game/units/Enemy.h"

namespace game {
namespace {

constexpr float BLAST_SECONDS = 0.5f;

template <class T>
Character* LivingOn(const Collider& collider) {
    T* character = dynamic_cast<T*>(UnitTriggerReference::UnitStandingOn(collider));
    return character && !character->isDeath ? character : nullptr;
}

} // namespace

Character* EnemyStandingOn(const Collider& collider) {
    return LivingOn<Enemy>(collider);
}

void BlastZone::Init() {
    area->onEnter.Connect([share = healthShare](const Collider& collider) {
        if (Character* enemy = EnemyStandingOn(collider)) enemy->TakeDamage(share * MaxHealth(*enemy), false);
    });
    After(BLAST_SECONDS, [this] { GetNode().Destroy(); });
}

void TrackedZone::Open(Side affected, float seconds) {
    side = affected;
    area->onEnter.Connect(this, &TrackedZone::Enter);
    area->onExit.Connect(this, &TrackedZone::Leave);
    After(seconds, [this] {
        // The list is emptied first, so a Leave set off by End finds no visit to end twice.
        for (const Visit& visit : std::exchange(visits, {})) End(visit);
        GetNode().Destroy();
    });
}

void TrackedZone::Enter(const Collider& collider) {
    const Life<Character> character = side == Side::Allies ? LivingOn<Ally>(collider) : LivingOn<Enemy>(collider);
    if (!character) return;
    const RoutineHandle counter = OnColliderEnter(*character);
    // Tested again because OnColliderEnter may have killed the character.
    if (character) visits.push_back({character, counter});
}

void TrackedZone::Leave(const Collider& collider) {
    const Unit* unit = UnitTriggerReference::UnitStandingOn(collider);
    const auto visit = std::ranges::find_if(visits, [&](const Visit& v) { return unit && v.character.Get() == unit; });
    if (visit == visits.end()) return;
    // Copied because erasing invalidates the iterator.
    const Visit ended = *visit;
    visits.erase(visit);
    End(ended);
}

void TrackedZone::End(const Visit& visit) {
    if (!visit.character) return;
    OnColliderExit(*visit.character);
    // OnColliderEnter must start its counter in this same slot, or End will not find it. A counter
    // that is already gone is skipped.
    UnitEffect& slot = side == Side::Allies ? visit.character->healEffect : visit.character->takeDamageEffect;
    if (UnitEffectCounter* counter = slot.Find(visit.counter)) slot.RemoveEffectCounter(*counter);
}

} // namespace game
