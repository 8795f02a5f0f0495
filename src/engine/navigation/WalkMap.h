/// Which square cells of the ground can be walked on, and the ways across them.
/// Beyond its edge the ground is like the nearest cell, so a lane that reaches the edge goes on.
#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class WalkMap {
public:
    /// Asks `isWalkable` about the centre of each cell. `corner` is the lower left one; `cells` is at least 1 x 1.
    WalkMap(glm::vec2 corner, glm::ivec2 cells, float cellSize, const std::function<bool(glm::vec2)>& isWalkable);

    bool Covers(glm::vec2 point) const;
    glm::vec2 NearestCenter(glm::vec2 point) const { return Center(CellAt(point)); }
    bool IsWalkable(glm::vec2 point) const { return RegionOf(CellAt(point)) != BLOCKED; }

    /// Whether the straight line stays on walkable cells. One that only grazes a blocked cell may count as blocked.
    /// Takes constant time when nothing is blocked in the box round the line.
    bool IsClear(glm::vec2 from, glm::vec2 to) const { return IsClear(from, to, MAX_HALVINGS); }

    /// The corners of a short way, the last one first. It ends as near to `to` as can be reached; from blocked
    /// ground it first leads to the nearest walkable cell. Empty only when no cell is walkable.
    std::vector<glm::vec2> FindRoute(glm::vec2 from, glm::vec2 to) const;

private:
    static constexpr int BLOCKED = 0;
    static constexpr int MAX_HALVINGS = 24;

    glm::ivec2 CellAt(glm::vec2 point) const;
    glm::vec2 Center(glm::ivec2 cell) const { return corner + (glm::vec2(cell) + 0.5f) * cellSize; }
    int Index(glm::ivec2 cell) const { return cell.y * cells.x + cell.x; }
    int RegionOf(glm::ivec2 cell) const;
    bool CanStep(glm::ivec2 from, glm::ivec2 step) const;
    bool IsClear(glm::vec2 from, glm::vec2 to, int halvings) const;
    void NumberRegions();
    /// Of one region, or of any.
    std::optional<glm::ivec2> NearestWalkable(glm::vec2 point, std::optional<int> region) const;
    /// A*, between two cells of one region. The centres of the cells on the way, from `goal` back to `start`.
    std::vector<glm::vec2> Search(glm::ivec2 start, glm::ivec2 goal) const;

    glm::vec2 corner;
    glm::ivec2 cells;
    float cellSize;
    std::vector<int> regions;       ///< By cell: BLOCKED, or a number shared by the cells that reach each other.
    std::vector<int> blockedBefore; ///< By cell corner: how many blocked cells lie below it and to its left.
};

} // namespace engine
