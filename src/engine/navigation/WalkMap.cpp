/*
 * Answers walking questions from two tables that the constructor fills and nothing changes later.
 * Region numbers tell which cells reach each other, so a goal can be chosen that a search is sure
 * to find. Running counts of blocked cells let IsClear test a whole box with four reads. FindRoute
 * joins them: it picks a start and goal cell, tries the straight line, searches only if that
 * fails, and finally drops needless points.
 */
#include "engine/navigation/WalkMap.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <limits>
#include <queue>

namespace engine {
namespace {

// Must differ from BLOCKED and from the region numbers, which start at 1. None is left once the
// constructor is done.
constexpr int UNNUMBERED = -1;
constexpr glm::ivec2 STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

/// The length of the shortest chain of straight and diagonal steps, in tenths of a cell.
int StepCost(glm::ivec2 offset) {
    const int x = std::abs(offset.x), y = std::abs(offset.y);
    // An offset of (5, 2) takes two diagonal steps at 14 and three straight ones at 10: 58, the
    // same as 10 * 5 + 4 * 2.
    return 10 * std::max(x, y) + 4 * std::min(x, y);
}

} // namespace

WalkMap::WalkMap(glm::vec2 corner, glm::ivec2 cells, float cellSize, const std::function<bool(glm::vec2)>& isWalkable)
    : corner(corner), cells(cells), cellSize(cellSize), blockedBefore((cells.x + 1) * (cells.y + 1)) {
    const int stride = cells.x + 1;
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0, blockedInRow = 0; x < cells.x; ++x) {
            // Cells are added row by row, the order that Index assumes.
            regions.push_back(isWalkable(Center({x, y})) ? UNNUMBERED : BLOCKED);
            blockedInRow += regions.back() == BLOCKED;
            // The count at the corner one row down, plus this row's blocked cells so far. The
            // extra first row and column stay 0, so sums at the edge need no special case.
            blockedBefore[(y + 1) * stride + x + 1] = blockedBefore[y * stride + x + 1] + blockedInRow;
        }
    NumberRegions();
}

// Flood fill from each cell that has no number yet. It spreads by CanStep, as Search does, so two
// cells share a number exactly when Search can get from one to the other.
void WalkMap::NumberRegions() {
    int region = BLOCKED;
    for (int first = 0; first < std::ssize(regions); ++first) {
        if (regions[first] != UNNUMBERED) continue;
        regions[first] = ++region;
        for (std::vector<glm::ivec2> open{{first % cells.x, first / cells.x}}; !open.empty();) {
            const glm::ivec2 cell = open.back();
            open.pop_back();
            for (const glm::ivec2 step : STEPS) {
                if (RegionOf(cell + step) != UNNUMBERED || !CanStep(cell, step)) continue;
                // Numbered when pushed, not when popped, so no cell enters the list twice.
                regions[Index(cell + step)] = region;
                open.push_back(cell + step);
            }
        }
    }
}

bool WalkMap::Covers(glm::vec2 point) const {
    const glm::vec2 at = (point - corner) / cellSize;
    return at.x >= 0 && at.y >= 0 && at.x <= cells.x && at.y <= cells.y;
}

glm::ivec2 WalkMap::CellAt(glm::vec2 point) const {
    const auto along = [&](float offset, int count) {
        // Clamped before the cast, since converting a float that does not fit an int is undefined.
        // In a row of 3 cells, an offset of 3.7 cells gives cell 2.
        return static_cast<int>(std::min(count - 1.0f, std::max(0.0f, offset / cellSize)));
    };
    return {along(point.x - corner.x, cells.x), along(point.y - corner.y, cells.y)};
}

int WalkMap::RegionOf(glm::ivec2 cell) const {
    // The bounds come first: an x beyond the row would otherwise index a cell of the next one.
    return cell.x >= 0 && cell.y >= 0 && cell.x < cells.x && cell.y < cells.y ? regions[Index(cell)] : BLOCKED;
}

bool WalkMap::CanStep(glm::ivec2 from, glm::ivec2 step) const {
    // A diagonal step may not cut a corner.
    return RegionOf(from + step) != BLOCKED && RegionOf({from.x + step.x, from.y}) != BLOCKED &&
           RegionOf({from.x, from.y + step.y}) != BLOCKED;
}

// Looks at the box of cells that spans both ends. If it holds no blocked cell the line is clear;
// if it does, the line is halved and each half tested in its own smaller box.
bool WalkMap::IsClear(glm::vec2 from, glm::vec2 to, int halvings) const {
    const glm::ivec2 a = CellAt(from), b = CellAt(to);
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x) + 1;
    const int bottom = std::min(a.y, b.y), top = std::max(a.y, b.y) + 1;
    const int* below = &blockedBefore[bottom * (cells.x + 1)];
    const int* above = &blockedBefore[top * (cells.x + 1)];
    // The blocked cells between the two rows of corners, compared without a subtraction; equal
    // means none in the box.
    if (above[right] - above[left] == below[right] - below[left]) return true;

    // A line through a cell corner touches a 2 x 2 box however short it gets, so dividing stops
    // here with the cautious answer.
    if (halvings == 0 || (right - left <= 2 && top - bottom <= 2)) return false;
    const glm::vec2 middle = (from + to) * 0.5f;
    return IsClear(from, middle, halvings - 1) && IsClear(middle, to, halvings - 1);
}

std::optional<glm::ivec2> WalkMap::NearestWalkable(glm::vec2 point, std::optional<int> region) const {
    const glm::ivec2 middle = CellAt(point);
    std::optional<glm::ivec2> nearest;
    // Infinity keeps the rings growing until a cell is found. One more ring can still win: a
    // diagonal cell of ring 3 is about 4.24 cells off, a straight one of ring 4 only 4.
    float best = std::numeric_limits<float>::infinity();
    // Square rings round the point's cell, for as long as one could hold a nearer cell.
    for (int ring = 0; ring < std::max(cells.x, cells.y) && (ring - 0.5f) * cellSize < best; ++ring)
        for (int y = -ring; y <= ring; ++y)
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const glm::ivec2 cell = middle + glm::ivec2(x, y);
                if (region ? RegionOf(cell) != *region : RegionOf(cell) == BLOCKED) continue;
                if (ring == 0) return cell;
                if (const float distance = glm::distance(point, Center(cell)); distance < best) {
                    best = distance;
                    nearest = cell;
                }
            }
    return nearest;
}

// Has no exit for an exhausted queue, so `start` and `goal` must share a region.
std::vector<glm::vec2> WalkMap::Search(glm::ivec2 start, glm::ivec2 goal) const {
    struct Visit {
        int cost = std::numeric_limits<int>::max();
        glm::ivec2 from{};
    };
    std::vector<Visit> visits(regions.size());
    // By estimated length, then by what is left of it; the cell settles ties the same way everywhere.
    using Candidate = std::array<int, 4>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    const auto reach = [&](glm::ivec2 cell, glm::ivec2 from, int cost) {
        // A cell may be queued again at a lower cost; its older entries stay in the queue.
        if (cost >= visits[Index(cell)].cost) return;
        visits[Index(cell)] = {cost, from};
        // Exact on open ground and never too high, so the first time the goal is taken out its way
        // is the shortest.
        const int left = StepCost(goal - cell);
        open.push({cost + left, left, cell.x, cell.y});
    };

    reach(start, start, 0);
    while (true) {
        const auto [estimate, left, x, y] = open.top();
        open.pop();
        const glm::ivec2 cell(x, y);
        if (cell == goal) break;
        // estimate - left is the cost at which this entry was queued. If the cell has since been
        // reached for less, the entry is stale.
        if (estimate - left > visits[Index(cell)].cost) continue;
        for (const glm::ivec2 step : STEPS)
            if (CanStep(cell, step)) reach(cell + step, cell, estimate - left + StepCost(step));
    }

    std::vector<glm::vec2> centers{Center(goal)};
    for (glm::ivec2 cell = goal; cell != start;) centers.push_back(Center(cell = visits[Index(cell)].from));
    return centers;
}

std::vector<glm::vec2> WalkMap::FindRoute(glm::vec2 from, glm::vec2 to) const {
    const auto start = NearestWalkable(from, std::nullopt);
    // Confined to the start's region, which Search depends on. An unreachable destination thus
    // becomes the nearest cell that can be reached.
    const auto goal = start ? NearestWalkable(to, RegionOf(*start)) : std::nullopt;
    if (!goal) return {};

    std::vector<glm::vec2> way =
        IsClear(Center(*start), Center(*goal)) ? std::vector{Center(*goal), Center(*start)} : Search(*start, *goal);
    // Ends on the exact point only if its own cell is the goal; otherwise on the goal cell's
    // centre.
    if (*goal == CellAt(to)) way.insert(way.begin(), to);

    // Keeps only the points that cannot be skipped by walking straight to a later one.
    std::vector<glm::vec2> corners;
    for (auto next = way.rbegin(); next != way.rend(); ++next) {
        // Skips a point when the one after it is in clear sight of the last corner kept. The final
        // point has none after it and always stays.
        if (next + 1 != way.rend() && IsClear(from, next[1])) continue;
        corners.push_back(from = *next);
    }
    std::ranges::reverse(corners);
    return corners;
}

} // namespace engine
