/// Behaviour attached to a node.
#pragma once

#include "engine/AppLocal.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/time/Routine.h"

namespace engine {

class Painter;

/// The passes of a frame that components take part in, in order.
enum class Phase : std::uint8_t { FixedTick, Tick, Animate, Layout };

class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    template <class T>
    T* GetComponent() const {
        return node->GetComponent<T>();
    }

    bool IsActive() const { return node->IsActive(); }
    /// Switches the whole node.
    void SetActive(bool on) { node->SetActive(on); }
    Vec2 Position() const { return node->Position(); }

    /// Runs the routine up to its first wait. It ends when this component is deactivated; while it is, none starts.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls back after `seconds` of scaled time, unless this component's present life is over by then.
    Tween After(float seconds, Callback callback);
    Tween AfterRealtime(float seconds, Callback callback);

    /// While false the component gets no per-frame call and is not drawn; its routines go on.
    bool enabled = true;

    /// At creation, active or not, with the fields set. A scene or template runs every Boot before any other hook.
    virtual void Boot() {}
    virtual void OnActivated() {}
    /// Once, after the first activation and before the first per-frame call.
    virtual void Start() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Before the node's children are drawn; what it changes in the painter holds for them too.
    virtual void Draw(Painter&) {}

private:
    friend class Blueprints;
    friend class Node;
    friend class Phases;
    friend struct RoutineState;

    // Override these to be called. The defaults take the component off that pass's list, so they are private.
    virtual void FixedTick() { Skip(Phase::FixedTick); }
    virtual void Tick() { Skip(Phase::Tick); }
    virtual void Animate() { Skip(Phase::Animate); }
    virtual void Layout() { Skip(Phase::Layout); }

    void Skip(Phase phase);
    void FollowNode();

    bool booted = false;
    bool started = false;
    bool active = false;           ///< As the last hook said; the node's flag changes a moment earlier.
    std::uint8_t listedPhases = 0; ///< A bit for each Phase.
    std::uint8_t skippedPhases = 0;
    std::uint32_t deactivations = 0;
    Node* node = nullptr;
};

} // namespace engine
