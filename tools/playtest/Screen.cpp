/*
 * Answers what can be seen and touched by walking the scene tree and asking HitTest where a finger
 * would land. IsVisible judges a node by itself and its ancestors, ReachablePoint looks for a spot
 * that nothing else covers, and IsTappable joins the two and asks whether the button hit is
 * switched on. The lists filter the tree through these. Nothing is cached, so an answer holds only
 * until the scene changes.
 */
#include "playtest/Screen.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace playtest {

using namespace engine;

namespace {

void ForEachActive(Node& node, const std::function<void(Node&)>& visit) {
    // An inactive node hides its whole subtree. Parents are visited before their children, which
    // gives the lists their order.
    if (!node.IsActive()) return;
    visit(node);
    for (const auto& child : node.OwnedChildren()) ForEachActive(*child, visit);
}

bool PathEndsIn(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (node.name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // The rest of the path is tried on every ancestor, not just the parent: "Row/BuyButton"
    // matches Row/Panel/BuyButton, since "Row" fails on Panel and then fits one level up.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (PathEndsIn(*above, path.substr(0, slash))) return true;
    return false;
}

bool IsWithin(const Node* node, const Node* outer) {
    return node && (node == outer || IsWithin(node->Parent(), outer));
}

} // namespace

bool IsVisible(const Node& node) {
    if (!node.IsActive() || !node.GetComponentInParents<Canvas>()) return false;
    const Affine transform = node.WorldTransform();
    const Vec2 middle = transform * node.LocalRect().Center();
    // Starts at the node, so its own group and mask count too. The middle is taken into each
    // mask's local space, which keeps the test right for masks that are moved, turned or scaled.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->alpha < 0.05f) return false;
        if (above->GetComponent<Mask>() && !above->LocalRect().Contains(above->WorldTransform().Inverse() * middle))
            return false;
    }
    // The determinant is the scale of the area: a node shrunk to 0.05 both ways has 0.0025 and
    // counts as gone. The absolute value lets mirrored nodes through.
    return std::abs(transform.Determinant()) > 0.01f && Rect{-SCREEN_SIZE / 2.0f, SCREEN_SIZE / 2.0f}.Contains(middle);
}

std::vector<Node*> FindVisible(std::string_view name) {
    std::vector<Node*> found;
    ForEachActive(Scenes().Root(), [&](Node& node) {
        if (PathEndsIn(node, name) && IsVisible(node)) found.push_back(&node);
    });
    return found;
}

std::optional<Vec2> ReachablePoint(const Node& node) {
    const Rect rect = node.LocalRect();
    const bool catchesPointer = node.GetComponent<PointerHandler>();
    // The middle first; a backdrop's is often covered, so then near the corners.
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
        const Vec2 point = node.WorldTransform() * (rect.min + rect.Size() * share);
        const Node* hit = HitTest(point);
        // A node that handles the pointer must be hit itself. Anything else, such as a label, also
        // passes when nothing is hit, or when the hit lies inside it or around it, so a label
        // leads to its button.
        if (catchesPointer ? hit == &node : !hit || IsWithin(hit, &node) || IsWithin(&node, hit)) return point;
    }
    return std::nullopt;
}

bool IsTappable(const Node& node) {
    const std::optional<Vec2> point = IsVisible(node) ? ReachablePoint(node) : std::nullopt;
    const Node* hit = point ? HitTest(*point) : nullptr;
    // The button is looked up on the node that was hit, so a label on a switched-off button is not
    // tappable either. A hit without a button passes.
    const Button* button = hit ? hit->GetComponent<Button>() : nullptr;
    return point && (!button || button->IsInteractable());
}

std::vector<Node*> LiveButtons() {
    std::vector<Node*> buttons;
    ForEachActive(Scenes().Root(), [&](Node& node) {
        if (node.GetComponent<Button>() && IsTappable(node)) buttons.push_back(&node);
    });
    return buttons;
}

std::string DescribeScreen() {
    std::string lines;
    ForEachActive(Scenes().Root(), [&](Node& node) {
        const auto* button = node.GetComponent<Button>();
        const auto* text = node.GetComponent<Text>();
        if ((!button && !text) || !IsVisible(node)) return;
        // Covered is tested before off, so a button that is both reads as covered. A node with
        // both a button and a text gets two lines.
        if (button)
            lines += fmt::format("button {}{}\n", node.Path(),
                                 !ReachablePoint(node)      ? " (covered)"
                                 : button->IsInteractable() ? ""
                                                            : " (off)");
        if (text && !text->GetText().empty()) lines += fmt::format("text {} \"{}\"\n", node.Path(), text->GetText());
    });
    return lines;
}

} // namespace playtest
