/// Walks a node over the current NavigationGrid, on scaled time, to where the DestinationSetter beside it points.
/// Without a grid it walks straight. The node's parent must stand still meanwhile. Walkers pass through each other.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class WalkMap;

class DestinationSetter : public Component {
public:
    /// Followed as it moves. Without one, or once its life is over, the follower stands.
    Life<const Node> target;
};

class PathFollower : public Component {
public:
    void Describe(Fields& fields) override;
    void Boot() override { setter = GetComponent<DestinationSetter>(); }
    void OnActivated() override { ClearPath(); }

    /// Puts the node there and forgets the path.
    void Teleport(Vec2 to);

    float maxSpeed = 1; ///< Field units a second.
    bool isStopped = false;

private:
    /// After every Tick of the frame, so that all who decide where to go see the same field.
    void Animate() override;
    void ClearPath();
    /// Starts from where the node is.
    void Locate();
    void Plan(const WalkMap* map, Vec2 destination);
    void Walk(float distance);

    Handle<DestinationSetter> setter;
    std::vector<Vec2> route;    ///< The corners ahead, the next one last.
    std::optional<Vec2> goal;   ///< The destination that the route was made for.
    int scan = 0;               ///< Of the grid that it was made on.
    double nextSearch = 0;      ///< Scaled time.
    std::optional<Vec2> leftAt; ///< The node's `at` after the last step; another means that something else moved it.
    Vec2 position{0};           ///< The same place in the field.
    Affine fieldToParent;
};

} // namespace engine
