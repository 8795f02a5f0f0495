/// The ground that path followers walk on: a grid about its node, filled in by Scan from the colliders in the field.
/// Ground is walkable inside a collider tagged "Walkable" (everywhere, when there is none) and clear of those tagged
/// "Obstacle". Lengths are field units.
#pragma once

#include "engine/navigation/WalkMap.h"
#include "engine/scene/Component.h"

namespace engine {

struct GridNode {
    Vec2 position;
    bool walkable;
};

class NavigationGrid : public Component {
public:
    void Describe(Fields& fields) override;

    /// The grid that was scanned last, while it is active.
    static const NavigationGrid* Current();

    /// Reads the colliders as they are now. Followers that are on their way plan it again.
    void Scan();
    /// Nothing before the first scan, or beyond the grid's edge.
    std::optional<GridNode> NearestNode(Vec2 point) const;

private:
    friend class PathFollower;

    Vec2 size{0};
    float cellSize = 0.1f;
    float clearance = 0; ///< How far walkers keep from obstacles.

    std::optional<WalkMap> map;
    int scans = 0;
};

} // namespace engine
