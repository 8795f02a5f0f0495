/*
 * Moves a node towards its setter's target in three steps a frame: Locate if the ground or the
 * node changed behind its back, Plan if the destination is not the one planned for, then Walk.
 * `position` and `route` are in the field, while the node's `at` is relative to its parent.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// Seconds between two searches for a way round to a destination that keeps moving.
constexpr double SEARCH_INTERVAL = 0.5;

} // namespace

void PathFollower::Describe(Fields& fields) {
    fields.Within(0, LAYOUT_REACH).Optional(NAMED(maxSpeed));
}

void PathFollower::Teleport(Vec2 to) {
    GetNode().SetPosition(to);
    ClearPath();
}

void PathFollower::ClearPath() {
    // Enough to drop everything: an empty optional equals no `at`, so the next Animate calls
    // Locate, which clears the rest.
    leftAt.reset();
}

void PathFollower::Locate() {
    position = Position();
    fieldToParent = GetNode().Parent()->WorldTransform().Inverse();
    route.clear();
    goal.reset();
    nextSearch = 0;
}

void PathFollower::Animate() {
    const Node* target = setter && !isStopped ? setter->target.Get() : nullptr;
    if (!target) return;

    const NavigationGrid* grid = NavigationGrid::Current();
    const int currentScan = grid ? grid->scans : 0;
    // The exchange stores the new scan number even as it compares, so one scan causes one Locate.
    if (std::exchange(scan, currentScan) != currentScan || leftAt != GetNode().at) Locate();
    if (const Vec2 destination = target->Position(); goal != destination)
        Plan(grid ? &*grid->map : nullptr, destination);
    Walk(maxSpeed * Time().delta);
}

void PathFollower::Plan(const WalkMap* map, Vec2 destination) {
    // A straight way needs no search, so it is not held to the interval and follows a moving
    // target every frame.
    if (!map || map->IsClear(position, destination)) {
        route.resize(1);
        route[0] = destination;
    } else if (Time().now >= nextSearch) {
        route = map->FindRoute(position, destination);
        nextSearch = Time().now + SEARCH_INTERVAL;
    } else {
        // `goal` keeps its old value, so Plan is asked again next frame.
        return; // The old route serves until the next search.
    }
    goal = destination;
}

void PathFollower::Walk(float distance) {
    const Vec2 before = position;
    while (distance > 0 && !route.empty()) {
        const Vec2 ahead = route.back() - position;
        const float length = glm::length(ahead);
        if (length > distance) {
            position += ahead * (distance / length);
        } else {
            position = route.back();
            route.pop_back();
        }
        // Goes below zero on a partial step, which ends the loop. With 5 to go and corners 3 and
        // then 4 further on, it passes the first and walks 2 towards the second.
        distance -= length;
    }
    // `leftAt` takes the result of this very step, so that the follower's own movement is not
    // mistaken for someone else's.
    leftAt = GetNode().at += fieldToParent.Direction(position - before);
}

} // namespace engine
