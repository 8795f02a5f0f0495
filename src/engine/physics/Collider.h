/// A shape on a node, in field units, that can be tested for overlap and that trigger areas notice. It pushes nothing
/// and costs nothing until it is asked. It counts only while its node is active and it is enabled.
///
///     Collider: {circle: 0.3, offset: [0, 0.5], tag: Body}
///
/// In place of `circle`: `box`, `capsule` or `ellipse` with [width, height], or a convex `polygon` with its corners.
#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Those whose nodes are active, enabled or not.
    static const std::vector<Collider*>& All();

    bool IsLive() const { return enabled && IsActive(); }
    /// As the node is now moved, turned, scaled and mirrored. A circle or capsule stays round, at the larger scale.
    Shape WorldShape() const;
    bool Touches(const Collider& other) const;
    bool Contains(Vec2 point) const { return IsLive() && WorldShape().Contains(point); }

    std::string tag;

private:
    void ReadShape(Fields& fields);

    std::vector<Vec2> points;
    float radius = 0;
    std::size_t place = 0; ///< In All().
};

} // namespace engine
