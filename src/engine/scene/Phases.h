/// For each pass of the frame, the active components that take part in it, in the order of their activation.
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace engine {

class Phases {
public:
    /// Starts the components that wait for it, then calls the pass. Layout runs backwards, so children go first.
    void Run(Phase phase);
    /// Takes inactive components off the lists; it must run before any is freed.
    void DropFinished();

    /// The layout pass over one active subtree, whether or not its components have been told of their activation yet.
    static void LayOut(const Node& node);

    void Join(Component& component);
    void Skip(Component& component, Phase phase);
    void NoteDeactivation() { stale = true; }

private:
    void StartWaiting();

    std::array<std::vector<Component*>, 4> lists;
    std::vector<Handle<Component>> waitingToStart;
    bool stale = false;
};

} // namespace engine
