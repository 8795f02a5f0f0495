/// A window onto a larger child, `content`, which is dragged, flung or wheeled and always covers the window.
/// Content smaller than the window keeps to its top left. Give content that grows the pivot `top` or `left`.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"

namespace engine {

class ScrollView : public Mask, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    Node& Content() const { return *content; }
    /// Sets the content's `at`, within its limits, and ends a fling.
    void ScrollTo(Vec2 at);

    void Grab();
    void Drag(Vec2 screenStep);
    void LetGo() { grabbed = false; }
    void Wheel(float notches);

    bool horizontal = false;
    bool vertical = true;

private:
    void Tick() override;
    void Layout() override { Shift(Vec2(0)); }
    void Shift(Vec2 step);

    Handle<Node> content;
    bool grabbed = false;
    Vec2 draggedThisFrame{0};
    Vec2 velocity{0}; ///< Pixels a second.
};

} // namespace engine
