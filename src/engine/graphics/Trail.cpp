/*
 * Records where a node has been and draws those places as a strip of triangles. Animate adds and
 * drops points, and Draw derives width and tint from their age at the moment of drawing. Both rely
 * on the points being in order of time.
 */
#include "engine/graphics/Trail.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Painter.h"
#include "engine/time/Time.h"

namespace engine {

void Trail::Describe(Fields& fields) {
    fields.Within(0, LAYOUT_REACH).Optional(NAMED(width));
    fields.Within(0, LONGEST_SECONDS).Optional(NAMED(time));
    fields.Optional(NAMED(color, endColor, additive));
    fields.Check(time > 0, "time", "must be above 0");
}

void Trail::Animate() {
    const double now = Time().now;
    // One point that has run out stays, for the ribbon to taper to.
    while (points.size() > 1 && now - points[1].time >= time) points.erase(points.begin());
    const Vec2 position = Position();
    // A node at rest adds nothing, so its ribbon runs down to a single point, which Draw skips.
    if (points.empty() || points.back().position != position) points.push_back({position, now});
}

void Trail::Draw(Painter& painter) {
    const int count = int(points.size());
    if (count < 2) return;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        // The oldest point may have outlived `time`; without the limit its width would turn
        // negative. At 0.05 of 0.2 seconds this is 0.25, which leaves three quarters of the width.
        const float aged = std::min(float(Time().now - points[i].time) / time, 1.0f);
        // Runs from the previous point to the next one, which smooths the bends; an end point
        // stands in for its missing neighbour.
        const Vec2 along = points[std::min(i + 1, count - 1)].position - points[std::max(i - 1, 0)].position;
        const float length = glm::length(along), halfWidth = width * widthMultiplier * (1 - aged) / 2;
        // The neighbours coincide when the node went somewhere and straight back, and then there
        // is no direction to divide by.
        const Vec2 across = length > 0 ? Vec2(-along.y, along.x) * (halfWidth / length) : Vec2(0);
        const Color tint = Color::Mix(color, endColor.value_or(color.WithAlpha(0)), aged);
        for (const Vec2 side : {across, -across})
            vertices.push_back({.position = points[i].position * painter.PixelsPerUnit() + side, .color = tint});
        // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 0, 1, 2 and 2, 1, 3.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
    }
    painter.InWorld().DrawMesh({}, vertices, indices, additive ? platform::Blend::Add : platform::Blend::Normal);
}

} // namespace engine
