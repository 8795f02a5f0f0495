/*
 * Calls each pass on the components listed for it. Joining appends at once, while leaving only
 * marks the lists as stale until DropFinished, so no entry vanishes during a pass. A component
 * whose default hook runs is skipped for that pass from then on.
 */
#include "engine/scene/Phases.h"

namespace engine {

void Phases::Run(Phase phase) {
    static constexpr std::array HOOKS{&Component::FixedTick, &Component::Tick, &Component::Animate, &Component::Layout};
    StartWaiting();
    const auto hook = HOOKS[int(phase)];
    const std::vector<Component*>& list = lists[int(phase)];
    // Hooks may activate components and so lengthen the list; the fixed count leaves those to the
    // next run, and indices survive a reallocation.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *list[phase == Phase::Layout ? count - 1 - i : i];
        if (component.active && component.enabled && component.started) (component.*hook)();
    }
}

void Phases::LayOut(const Node& node) {
    if (!node.IsActive()) return;
    for (const Node* child : node.Children()) LayOut(*child);
    for (const auto& component : node.Components())
        if (component->enabled) component->Layout();
}

void Phases::DropFinished() {
    if (!std::exchange(stale, false)) return;
    for (std::size_t phase = 0; phase < lists.size(); ++phase) {
        std::erase_if(lists[phase], [bit = 1 << phase](Component* component) {
            // Layout is pass 3, so its bit is 8.
            if (component->active && !(component->skippedPhases & bit)) return false;
            component->listedPhases &= ~bit;
            return true;
        });
    }
}

void Phases::Join(Component& component) {
    if (!component.started) waitingToStart.emplace_back(component);
    for (std::size_t phase = 0; phase < lists.size(); ++phase) {
        const int bit = 1 << phase;
        // One reactivated before the lists were cleaned is still listed; it keeps its place and is
        // not called twice.
        if ((component.listedPhases | component.skippedPhases) & bit) continue;
        component.listedPhases |= bit;
        lists[phase].push_back(&component);
    }
}

void Phases::Skip(Component& component, Phase phase) {
    component.skippedPhases |= 1 << int(phase);
    stale = true;
}

void Phases::StartWaiting() {
    // Start may activate more components, so batches are taken until none is left. One that is
    // inactive by now is dropped, and Join queues it again.
    while (!waitingToStart.empty())
        for (const Handle<Component>& component : std::exchange(waitingToStart, {}))
            if (component && component->active && !std::exchange(component->started, true)) component->Start();
}

} // namespace engine
