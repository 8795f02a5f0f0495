/*
 * Collects the points of a convex shape together with its bounding box, and tells whether two such
 * shapes meet. Overlaps rejects by box first and then lets Box2D measure the distance between the
 * bare hulls. Contains runs the same test against a one-point shape.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>
#include <glm/common.hpp>

namespace engine {
namespace {

/// Field units. Covers the rounding in the distance between shapes that touch exactly.
constexpr float TOLERANCE = 1e-5f;

} // namespace

void Shape::Add(glm::vec2 point) {
    // The first point replaces the zeroed corners, which would otherwise stretch the box to the
    // origin.
    low = count == 0 ? point - radius : glm::min(low, point - radius);
    high = count == 0 ? point + radius : glm::max(high, point + radius);
    points.at(count++) = point;
}

bool Shape::Overlaps(const Shape& other) const {
    const bool boxesMeet =
        low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
    if (!boxesMeet || count == 0 || other.count == 0) return false;

    b2Vec2 ours[MAX_POINTS], theirs[MAX_POINTS];
    const auto convert = [](glm::vec2 point) { return b2Vec2(point.x, point.y); };
    std::transform(points.begin(), points.begin() + count, ours, convert);
    std::transform(other.points.begin(), other.points.begin() + other.count, theirs, convert);

    b2DistanceInput input;
    input.proxyA.Set(ours, count, 0);
    input.proxyB.Set(theirs, other.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // The radii were left out of the query, so they count here: circles of 0.3 whose centres are
    // 0.6 apart still overlap.
    return output.distance <= radius + other.radius + TOLERANCE;
}

bool Shape::Contains(glm::vec2 point, float margin) const {
    Shape spot(margin);
    spot.Add(point);
    return Overlaps(spot);
}

} // namespace engine
