/*
 * Samples the tagged colliders into a WalkMap and remembers which grid did so last. The map is a
 * snapshot: a collider that moves afterwards changes nothing until the next Scan. PathFollower
 * reaches the map through Current.
 */
#include "engine/navigation/NavigationGrid.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

#include <glm/common.hpp>

namespace engine {
namespace {
/// Finer cells would make a grid that fills the memory.
constexpr double SMALLEST_CELL = 0.01;

struct LastScanned : Handle<NavigationGrid> {};

// Gathers the world shapes once per scan, so that they are not computed again for every cell.
std::vector<Shape> ShapesTagged(std::string_view tag) {
    std::vector<Shape> shapes;
    for (const Collider* collider : Collider::All())
        if (collider->enabled && collider->tag == tag) shapes.push_back(collider->WorldShape());
    return shapes;
}

bool AnyContains(const std::vector<Shape>& shapes, Vec2 point, float margin) {
    return std::ranges::any_of(shapes, [&](const Shape& shape) { return shape.Contains(point, margin); });
}

} // namespace

void NavigationGrid::Describe(Fields& fields) {
    fields.Within(0, LAYOUT_REACH).Required(NAMED(size));
    fields.Within(SMALLEST_CELL, LAYOUT_REACH).Optional(NAMED(cellSize));
    fields.Within(0, LAYOUT_REACH).Optional(NAMED(clearance));
    fields.Check(cellSize > 0, "cellSize", "must be above 0");
    // Makes the rounding in Scan give at least 1 x 1 cells, which WalkMap requires.
    fields.Check(size.x >= cellSize && size.y >= cellSize, "size", "must hold at least one cell");
}

const NavigationGrid* NavigationGrid::Current() {
    const NavigationGrid* grid = AppLocal<LastScanned>();
    return grid && grid->IsActive() ? grid : nullptr;
}

void NavigationGrid::Scan() {
    const std::vector<Shape> ground = ShapesTagged("Walkable"), obstacles = ShapesTagged("Obstacle");
    // Only whole cells: a size of 1 with cells of 0.3 gives 3 cells, 0.9 wide, still centred on
    // the node.
    const Vec2 cells = glm::round(size / cellSize);
    map.emplace(Position() - cells * cellSize / 2.0f, glm::ivec2(cells), cellSize, [&](Vec2 center) {
        // Obstacles win over ground where both overlap, and only they are widened by the margin.
        return (ground.empty() || AnyContains(ground, center, 0)) && !AnyContains(obstacles, center, clearance);
    });
    // Followers compare this number with the one they planned on, so it has to change with each
    // new map.
    ++scans;
    AppLocal<LastScanned>() = {this};
}

std::optional<GridNode> NavigationGrid::NearestNode(Vec2 point) const {
    // NearestCenter clamps to the grid, so without this test a far point would get a cell at the
    // edge.
    if (!map || !map->Covers(point)) return std::nullopt;
    return GridNode{map->NearestCenter(point), map->IsWalkable(point)};
}

} // namespace engine
