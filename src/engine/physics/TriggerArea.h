/// A collider that reports, in each fixed step, which other colliders have left it and then which have entered it.
/// While it is not enabled it reports nothing; deactivating it makes it forget what was inside.
///
///     TriggerArea: {ellipse: [1.6, 0.8], detects: Feet}
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class TriggerArea : public Collider {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override;

    /// Also for what was inside when the area appeared. Listeners may despawn or destroy anything, the area included.
    Signal<Collider&> onEnter;
    /// Also for a collider that was switched off or went back to the pool; not for one that has been destroyed or
    /// already lives another life.
    Signal<Collider&> onExit;

private:
    struct Contact {
        Handle<Collider> collider;
        Life<Collider> life;
    };

    void FixedTick() override;
    std::vector<Contact> FindContacts() const;
    /// Those of `contacts` that are not among `others`, in their order.
    static std::vector<Contact> Without(std::vector<Contact> contacts, const std::vector<Contact>& others);

    std::string detects; ///< The tag of the colliders that count; empty for all.
    std::vector<Contact> inside;
};

} // namespace engine
