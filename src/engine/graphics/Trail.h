/// A ribbon left behind a moving node. It narrows and fades towards its end, on scaled time.
#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Trail : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { Clear(); }
    void Draw(Painter& painter) override;

    /// Forgets where the node has been, so that a jump leaves no streak.
    void Clear() { points.clear(); }

    float widthMultiplier = 1; ///< The node's scale does not count.

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void Animate() override;

    float width = 12;  ///< Pixels, at the node.
    float time = 0.2f; ///< Seconds that a point lasts.
    Color color;
    std::optional<Color> endColor; ///< Unless set, `color` faded out.
    bool additive = false;

    std::vector<Point> points; ///< The oldest first.
};

} // namespace engine
