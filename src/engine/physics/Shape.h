/// A convex shape in the field: the hull of a few points, grown by a radius. One point makes a circle, two a capsule.
#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace engine {

class Shape {
public:
    static constexpr int MAX_POINTS = 16;

    explicit Shape(float radius = 0) : radius(radius) {}
    /// At most MAX_POINTS, in any order.
    void Add(glm::vec2 point);

    /// Touching counts. A shape without points overlaps nothing.
    bool Overlaps(const Shape& other) const;
    /// Whether the point is inside, or within `margin` of the edge.
    bool Contains(glm::vec2 point, float margin = 0) const;

private:
    std::array<glm::vec2, MAX_POINTS> points;
    int count = 0;
    float radius;
    glm::vec2 low{}, high{}; ///< The corners of the box round it.
};

} // namespace engine
