/// Turns the platform's pointer and keyboard events into the pointer's state and calls on the controls.
#pragma once

#include "engine/ui/Pointer.h"
#include "platform/Input.h"

#include <deque>

namespace engine {

class ScrollView;

class InputRouter {
public:
    void Queue(platform::InputEvent event) { queue.push_back(std::move(event)); }
    /// Handles the queued events up to the first press or release; the rest wait for the next frame.
    void Dispatch();

    PointerState pointer;

private:
    void Press();
    void Move(Vec2 position);
    void Release();
    void Type(const platform::InputEvent& event) const;

    std::deque<platform::InputEvent> queue;
    Life<Node> pressedNode;
    Vec2 pressedAt{0};
    Handle<ScrollView> scrollView; ///< The one that the press landed in.
    bool dragging = false;
};

} // namespace engine
