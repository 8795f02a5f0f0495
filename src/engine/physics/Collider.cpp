/*
 * Reduces every kind of shape to a few points and a radius in the node's own space, so that
 * WorldShape and Touches need not know which kind was given. Active colliders also enter
 * themselves in one shared list, which All hands out.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

struct ActiveColliders : std::vector<Collider*> {};

} // namespace

void Collider::Describe(Fields& fields) {
    fields.Optional(NAMED(tag, enabled));
    if (fields.IsBinding()) ReadShape(fields);
}

void Collider::ReadShape(Fields& fields) {
    std::optional<float> circle;
    std::optional<Vec2> box, capsule, ellipse;
    std::optional<std::vector<Vec2>> polygon;
    Vec2 offset(0);
    fields.Above(0, LAYOUT_REACH).Optional(NAMED(circle, box, capsule, ellipse));
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Optional(NAMED(polygon, offset));
    // Each optional counts as 0 or 1, so both none and several are refused.
    if (bool(circle) + bool(box) + bool(capsule) + bool(ellipse) + bool(polygon) != 1)
        fields.Source().Fail("needs exactly one of circle, box, capsule, ellipse and polygon");

    if (circle) {
        radius = *circle;
        points = {Vec2(0)};
    } else if (box) {
        const Vec2 half = *box / 2.0f;
        // Counterclockwise from the lower left: a 4 by 2 box gives (-2, -1), (2, -1), (2, 1), (-2,
        // 1).
        points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else if (capsule) {
        radius = std::min(capsule->x, capsule->y) / 2;
        // The ends of the middle line: a 2 by 6 capsule has radius 1 and the points (0, 2) and (0,
        // -2).
        points = {*capsule / 2.0f - radius, radius - *capsule / 2.0f};
    } else if (ellipse) {
        points.resize(Shape::MAX_POINTS);
        // Evenly spaced directions stretched by the half axes, so the ellipse is a polygon with
        // its corners on the outline.
        for (int i = 0; i < Shape::MAX_POINTS; ++i)
            points[i] = Affine::From(Vec2(0), 360.0f * i / Shape::MAX_POINTS).x * *ellipse / 2.0f;
    } else {
        points = *polygon;
        fields.Check(points.size() >= 3 && points.size() <= Shape::MAX_POINTS, "polygon", "needs 3 to 16 corners");
    }
    for (Vec2& point : points) point += offset;
}

const std::vector<Collider*>& Collider::All() {
    return AppLocal<ActiveColliders>();
}

void Collider::OnActivated() {
    ActiveColliders& all = AppLocal<ActiveColliders>();
    // Remembers the index, so that leaving the list needs no search.
    place = all.size();
    all.push_back(this);
}

void Collider::OnDeactivated() {
    ActiveColliders& all = AppLocal<ActiveColliders>();
    // The last collider moves into the gap and learns its new index before the list shrinks. It
    // also works when this one is the last. The order of All changes, so do not deactivate
    // colliders while looping over it.
    all.back()->place = place;
    all[place] = all.back();
    all.pop_back();
}

Shape Collider::WorldShape() const {
    const Affine world = GetNode().WorldTransform();
    // A radius cannot stretch unevenly, so the larger scale counts: a radius of 3 under a scale of
    // (2, 1) becomes 6.
    Shape shape(radius * std::max(glm::length(world.x), glm::length(world.y)));
    for (const Vec2 point : points) shape.Add(world * point);
    return shape;
}

bool Collider::Touches(const Collider& other) const {
    return IsLive() && other.IsLive() && WorldShape().Overlaps(other.WorldShape());
}

} // namespace engine
