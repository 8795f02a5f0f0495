/// The finger or the mouse, and the components that react to it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A press and its release never fall in the same frame.
struct PointerState {
    Vec2 position{0};     ///< On the screen.
    bool pressed = false; ///< Went down in this frame.
    bool held = false;
    bool released = false;  ///< Came up in this frame.
    Handle<Node> selected;  ///< The control that the last press landed on; empty after a press on anything else.
    Handle<Node> pressedOn; ///< The topmost node that caught the last press; empty over the bare field.
};

const PointerState& Pointer();

/// Mixed into a component, it makes the node's rectangle catch the pointer. The topmost such node gets a press,
/// and each of its handlers hears of it in turn.
class PointerHandler {
public:
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    /// After OnPointerUp, when the release was over the same node and the press did not become a drag.
    virtual void OnPointerClick() {}

protected:
    ~PointerHandler() = default;
};

/// The topmost node that catches the pointer at a point of the screen; null over the bare field.
Node* HitTest(Vec2 point);

/// Whether the pointer went down in this frame on the node, or where nothing drawn above the node caught it. For what
/// hears of a press anywhere: a press that a layer above takes, such as a popup's, never reaches what that layer
/// covers.
bool PressReaches(const Node& node);

} // namespace engine
