/*
 * Ties a component to its node's state: FollowNode turns a changed node flag into one hook call
 * and keeps Phases informed, while routines and tweens are started in the component's name.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Phases.h"

namespace engine {

RoutineHandle Component::StartRoutine(Routine routine) {
    return IsActive() ? AppLocal<RoutineScheduler>().Start(*this, std::move(routine)) : RoutineHandle();
}

Tween Component::After(float seconds, Callback callback) {
    return tween::Wait(*this, seconds).ThenCall(this, std::move(callback));
}

Tween Component::AfterRealtime(float seconds, Callback callback) {
    return After(seconds, std::move(callback)).Unscaled();
}

void Component::Skip(Phase phase) {
    AppLocal<Phases>().Skip(*this, phase);
}

void Component::FollowNode() {
    // Nested refreshes may queue a component twice; the second call finds nothing changed.
    if (!booted || active == node->IsActive()) return;
    active = !active;
    if (active) {
        AppLocal<Phases>().Join(*this);
        OnActivated();
    } else {
        ++deactivations;
        AppLocal<Phases>().NoteDeactivation();
        OnDeactivated();
    }
}

} // namespace engine
