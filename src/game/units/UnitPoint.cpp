/*
 * Ties a unit's nodes together at binding: a trigger finds its unit among the nodes above, and a
 * point starts from its own node and trigger reference.
 */
#include "game/units/UnitPoint.h"

#include "game/units/Unit.h"

namespace game {

void UnitTriggerReference::Describe(Fields& fields) {
    unit = GetNode().GetComponentInParents<Unit>();
    fields.Check(unit, "unit", "there is no unit above this node");
    fields.Required(NAMED(trigger));
}

Unit* UnitTriggerReference::UnitStandingOn(const Collider& collider) {
    const auto* reference = collider.GetComponent<UnitTriggerReference>();
    // The tag tells the feet from other colliders that carry a reference.
    return reference && collider.tag == "CharacterTriggerBottom" ? reference->unit.Get() : nullptr;
}

void UnitPoint::Describe(Fields& fields) {
    if (!fields.IsBinding()) return;
    // Set before the fields are declared, so that they stand as defaults where the optional fields
    // are left out.
    vfxsTransform = GetNode();
    triggerReference = GetComponent<UnitTriggerReference>();
    fields.Required(NAMED(id));
    fields.Optional(NAMED(vfxsTransform, triggerReference));
}

} // namespace game
