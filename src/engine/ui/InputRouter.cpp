/*
 * Finds the control under the pointer and follows a press from down to up. Dispatch takes events
 * from the queue, moves the pointer first, then presses, releases, scrolls or types. A press
 * inside a scroll view starts as a possible click and becomes a drag once it wanders too far,
 * after which no click follows.
 */
#include "engine/ui/InputRouter.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

#include <ranges>

namespace engine {
namespace {

/// Screen pixels that a press may wander before it scrolls instead of clicking.
constexpr float DRAG_THRESHOLD = 24;

// Searches children before the node itself and the last child first, so that what is drawn on top
// wins. A child may be hit outside its parent's rectangle unless the parent has a Mask. Children
// that are draw roots are passed over here; HitTest starts from the canvases themselves.
Node* HitTree(Node& node, const Affine& transform, Vec2 point) {
    // A transform scaled to 0 has no inverse, and nothing of it can be seen to touch.
    if (transform.Determinant() == 0) return nullptr;
    if (const auto* group = node.GetComponent<CanvasGroup>(); group && !group->blocksInput) return nullptr;
    const bool inside = node.LocalRect().Contains(transform.Inverse() * point);
    if (!inside && node.GetComponent<Mask>()) return nullptr;
    for (const auto& child : node.OwnedChildren() | std::views::reverse)
        if (child->IsActive() && !DrawRoot::IsOn(*child))
            if (Node* hit = HitTree(*child, transform * child->LocalTransform(), point)) return hit;
    return inside && node.GetComponent<PointerHandler>() ? &node : nullptr;
}

void Tell(const Life<Node>& node, void (PointerHandler::*message)()) {
    // Everything is checked anew at each step, because a handler may destroy or deactivate the
    // node or change its components.
    for (std::size_t i = 0; node && node->IsActive() && i < node->Components().size(); ++i)
        if (auto* handler = dynamic_cast<PointerHandler*>(node->Components()[i].get())) (handler->*message)();
}

/// Where a node comes in drawing: the place of its canvas among the active ones (-1 in the field), then the indices of
/// the children that lead from there to it.
std::pair<std::ptrdiff_t, std::vector<std::ptrdiff_t>> DrawPlace(const Node& node) {
    std::vector<std::ptrdiff_t> path;
    const Node* at = &node;
    for (; at->Parent() && !DrawRoot::IsOn(*at); at = at->Parent()) {
        const auto& siblings = at->Parent()->OwnedChildren();
        path.push_back(std::ranges::find(siblings, at, &std::unique_ptr<Node>::get) - siblings.begin());
    }
    // Collected from the node upwards; comparing two places needs the outermost index first.
    std::ranges::reverse(path);
    const std::vector<Canvas*> canvases = Canvas::Active();
    const auto canvas = std::ranges::find(canvases, at->GetComponent<Canvas>());
    return {canvas == canvases.end() ? -1 : canvas - canvases.begin(), std::move(path)};
}

/// Drawn later than `below` and not a part of it.
bool DrawnAbove(const Node& node, const Node& below) {
    const auto [layer, path] = DrawPlace(node);
    const auto [belowLayer, belowPath] = DrawPlace(below);
    if (layer != belowLayer) return layer > belowLayer;
    // With `below` at {0, 2}, a node at {0, 2, 1} is part of it and does not count, while {0, 3}
    // is drawn above it.
    const bool within = std::ranges::mismatch(belowPath, path).in1 == belowPath.end();
    return !within && path > belowPath;
}

ScrollView* ScrollViewAround(const Node* node) {
    return node ? node->GetComponentInParents<ScrollView>() : nullptr;
}

} // namespace

const PointerState& Pointer() {
    return AppLocal<InputRouter>().pointer;
}

// True only between the Dispatch that took the press and the next one. A press that hit nothing
// reaches every node.
bool PressReaches(const Node& node) {
    const PointerState& pointer = Pointer();
    return pointer.pressed && (!pointer.pressedOn || !DrawnAbove(*pointer.pressedOn, node));
}

Node* HitTest(Vec2 point) {
    if (!Rect{-SCREEN_SIZE / 2.0f, SCREEN_SIZE / 2.0f}.Contains(point)) return nullptr;
    const std::vector<Canvas*> canvases = Canvas::Active();
    for (const Canvas* canvas : canvases | std::views::reverse)
        if (Node* hit = HitTree(canvas->GetNode(), canvas->GetNode().WorldTransform(), point)) return hit;
    return nullptr;
}

void InputRouter::Dispatch() {
    using Kind = platform::InputEvent::Kind;
    // These two hold for one frame. The loop stops at the first press or release, so a quick tap
    // whose down and up arrive together still shows as pressed in one frame and released in the
    // next.
    pointer.pressed = pointer.released = false;
    while (!queue.empty() && !pointer.pressed && !pointer.released) {
        const platform::InputEvent event = std::move(queue.front());
        queue.pop_front();
        if (event.kind == Kind::Text || event.kind == Kind::Backspace || event.kind == Kind::Enter) {
            Type(event);
            continue;
        }
        Move(ScreenToWindow().Inverse() * Vec2(event.x, event.y));
        // A second press while one is held, or a release without a press, only moves the pointer.
        if (event.kind == Kind::PointerDown && !pointer.held) Press();
        if (event.kind == Kind::PointerUp && pointer.held) Release();
        if (event.kind == Kind::Wheel)
            if (ScrollView* view = ScrollViewAround(HitTest(pointer.position))) view->Wheel(event.wheel);
    }
}

void InputRouter::Press() {
    pointer.pressed = pointer.held = true;
    pressedAt = pointer.position;
    pressedNode = HitTest(pressedAt);
    pointer.pressedOn = pressedNode.Get();
    // Typing goes to the selected node, so a press on anything without a Button ends text entry.
    pointer.selected = pressedNode && pressedNode->GetComponent<Button>() ? pressedNode.Get() : nullptr;
    scrollView = ScrollViewAround(pressedNode);
    if (scrollView) scrollView->Grab();
    Tell(pressedNode, &PointerHandler::OnPointerDown);
}

void InputRouter::Move(Vec2 position) {
    const Vec2 step = position - std::exchange(pointer.position, position);
    // Outside a scroll view a press never turns into a drag, however far it wanders.
    if (!scrollView) return;
    if (dragging) {
        // The distance is taken from where the press began: 20 pixels away is still a click, 30 is
        // a drag. The move that crosses the threshold does not scroll yet.
        scrollView->Drag(step);
    } else if (glm::distance(position, pressedAt) > DRAG_THRESHOLD) {
        dragging = true;
        // Emptying pressedNode keeps Release from sending a second OnPointerUp or a click.
        Tell(std::exchange(pressedNode, {}), &PointerHandler::OnPointerUp);
    }
}

void InputRouter::Release() {
    pointer.released = true;
    pointer.held = dragging = false;
    if (ScrollView* view = std::exchange(scrollView, {})) view->LetGo();
    const Life<Node> node = std::exchange(pressedNode, {});
    // Tested before OnPointerUp, whose handler may move or hide the node. After a drag the node is
    // empty, and Tell then does nothing.
    const bool clicked = HitTest(pointer.position) == node;
    Tell(node, &PointerHandler::OnPointerUp);
    if (clicked) Tell(node, &PointerHandler::OnPointerClick);
}

void InputRouter::Type(const platform::InputEvent& event) const {
    TextInput* field = pointer.selected ? pointer.selected->GetComponent<TextInput>() : nullptr;
    if (!field || !field->IsActive()) return;
    if (event.kind == platform::InputEvent::Kind::Text) field->Insert(event.text);
    if (event.kind == platform::InputEvent::Kind::Backspace) field->EraseLast();
    if (event.kind == platform::InputEvent::Kind::Enter) field->onSubmit.Emit();
}

} // namespace engine
