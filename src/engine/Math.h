/// Points, rectangles and 2D transforms. Everywhere in the engine y is up and angles are counter-clockwise degrees.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

template <class T>
T Lerp(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Maps p to x * p.x + y * p.y + origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(degrees * RADIANS_PER_DEGREE), s = std::sin(degrees * RADIANS_PER_DEGREE);
        return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
    }

    Vec2 Direction(Vec2 d) const { return x * d.x + y * d.y; }
    Vec2 operator*(Vec2 p) const { return Direction(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A transform that flattens the plane has no inverse; it gives one that maps everything to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

} // namespace engine
