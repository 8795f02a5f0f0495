/*
 * Finds the colliders touched in this fixed step and compares them with the remembered ones, so
 * that only changes are emitted. Listeners may change the scene, so FixedTick walks local lists
 * and checks each contact again before emitting.
 */
#include "engine/physics/TriggerArea.h"

#include "engine/assets/Fields.h"

namespace engine {

void TriggerArea::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional(NAMED(detects));
}

void TriggerArea::OnDeactivated() {
    Collider::OnDeactivated();
    inside.clear();
}

std::vector<TriggerArea::Contact> TriggerArea::FindContacts() const {
    const Shape shape = WorldShape();
    std::vector<Contact> contacts;
    for (Collider* other : All())
        if (other != this && other->enabled && (detects.empty() || other->tag == detects) &&
            shape.Overlaps(other->WorldShape()))
            contacts.push_back({other, other});
    return contacts;
}

std::vector<TriggerArea::Contact> TriggerArea::Without(std::vector<Contact> contacts,
                                                       const std::vector<Contact>& others) {
    std::vector<const Collider*> sorted;
    // An ended life yields null and is kept out of the sorted list, so its contact matches nothing
    // and counts as having left.
    for (const Contact& other : others)
        if (other.life) sorted.push_back(other.life);
    std::ranges::sort(sorted);
    std::erase_if(contacts,
                  [&](const Contact& contact) { return std::ranges::binary_search(sorted, contact.life.Get()); });
    return contacts;
}

void TriggerArea::FixedTick() {
    if (onEnter.IsEmpty() && onExit.IsEmpty()) return;
    const std::vector<Contact> touching = FindContacts();
    // With A and B inside and B and C touching, A has left, C has entered and B stays.
    const std::vector<Contact> left = Without(inside, touching), entered = Without(touching, inside);
    inside = Without(touching, entered);

    for (const auto& [collider, life] : left)
        if (IsLive() && collider && (life || !collider->IsActive())) onExit.Emit(*collider);
    for (const Contact& contact : entered) {
        // What an earlier listener switched off is not remembered either, so it can still enter in
        // a later step.
        if (!IsLive() || !contact.life || !contact.life->IsLive()) continue;
        inside.push_back(contact);
        onEnter.Emit(*contact.collider);
    }
}

} // namespace engine
