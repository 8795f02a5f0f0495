/*
 * Places the children of a layout group in lines from top to bottom. Arranged picks the children
 * that take part, a Row may first stretch them, and Arrange measures the lines, fits the group's
 * own size if asked, and then sets each child's position.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Phases.h"
#include "engine/scene/SceneTree.h"

namespace engine {
namespace {
/// Columns of a grid: more than a screen's width of pixels is no grid.
constexpr double LARGEST_GRID = 1000;
} // namespace

void ForceLayout() {
    Phases::LayOut(Scenes().Root());
}

void LayoutElement::Describe(Fields& fields) {
    fields.Within(0, LAYOUT_REACH).Optional(NAMED(preferredWidth));
    fields.Optional(NAMED(ignore));
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Optional(NAMED(spacing, padding));
    fields.Within(0, 1).Optional(NAMED(align));
    fields.Optional(NAMED(fitWidth, fitHeight));
}

std::vector<Node*> LayoutGroup::Arranged() const {
    std::vector<Node*> children = GetNode().Children();
    std::erase_if(children, [](const Node* child) {
        const auto* element = child->GetComponent<LayoutElement>();
        return !child->IsActiveSelf() || (element && element->ignore);
    });
    return children;
}

// `perLine` may be 0 only when there are no children; otherwise the loops would not advance.
void LayoutGroup::Arrange(const std::vector<Node*>& children, std::size_t perLine) const {
    const auto lineAt = [&](std::size_t first) {
        return std::span(children).subspan(first, std::min(perLine, children.size() - first));
    };
    const auto measure = [&](std::span<Node* const> line) {
        // Starting one gap short leaves gaps only between children: widths 10 and 20 with spacing
        // 5 give -5 + 15 + 25 = 35.
        Vec2 size(-spacing.x, 0);
        for (const Node* child : line) size = {size.x + spacing.x + child->Size().x, std::max(size.y, child->Size().y)};
        return size;
    };

    Vec2 total(0, children.empty() ? 0 : -spacing.y);
    for (std::size_t first = 0; first < children.size(); first += perLine) {
        const Vec2 line = measure(lineAt(first));
        total = {std::max(total.x, line.x), total.y + spacing.y + line.y};
    }
    Node& node = GetNode();
    // The fitted size must be set before `room` is taken from the node's rectangle.
    if (fitWidth) node.size.x = total.x + 2 * padding.x;
    if (fitHeight) node.size.y = total.y + 2 * padding.y;

    const Rect room{node.LocalRect().min + padding, node.LocalRect().max - padding};
    float top = Lerp(room.min.y + total.y, room.max.y, align.y);
    for (std::size_t first = 0; first < children.size(); first += perLine) {
        const Vec2 line = measure(lineAt(first));
        float left = Lerp(room.min.x, room.max.x - line.x, align.x);
        for (Node* child : lineAt(first)) {
            const Vec2 size = child->Size();
            child->anchor = node.pivot;
            // The corner plus the pivot's share of the size gives the pivot's position: a corner
            // at (10, 20), size 40 by 20 and a centred pivot give (30, 30).
            child->at = Vec2(left, Lerp(top - line.y, top - size.y, align.y)) + child->pivot * size;
            left += size.x + spacing.x;
        }
        top -= line.y + spacing.y;
    }
}

void Row::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional(NAMED(expand));
}

void Row::Layout() {
    const std::vector<Node*> children = Arranged();
    if (expand) {
        // One spacing is added since the loop takes one off per child. Width 100, padding 10,
        // spacing 5 and preferred widths 20 and 30 leave 85 - 25 - 35 = 25, so each child grows by
        // 12.5. A negative rest shrinks them instead.
        float spare = GetNode().Size().x - 2 * padding.x + spacing.x;
        for (Node* child : children) {
            const auto* element = child->GetComponent<LayoutElement>();
            // A child without a LayoutElement counts as 0 wide and gets just its share of the
            // rest.
            child->size.x = element ? element->preferredWidth : 0;
            spare -= child->size.x + spacing.x;
        }
        for (Node* child : children) child->size.x += spare / float(children.size());
    }
    // All children in one line.
    Arrange(children, children.size());
}

void Grid::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Within(1, LARGEST_GRID).Required(NAMED(columns));
}

} // namespace engine
