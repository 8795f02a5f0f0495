/*
 * Draws a sprite over a node in one of three ways: a sprite with slices goes to DrawFrame as up to
 * nine cells, tile mode goes to DrawTiles, and the rest is a single region. Filled cuts a
 * rectangle down to the fill amount, keeping its left or bottom part.
 */
#include "engine/graphics/Image.h"

#include "engine/assets/Fields.h"

#include <glm/common.hpp>

namespace engine {

void Image::Describe(Fields& fields) {
    fields.Optional(NAMED(sprite, color, grey, additive, mode, fillFrom));
    fields.Within(0, 1).Optional(NAMED(fillAmount));
}

void Image::Draw(Painter& painter) {
    // Written as a negation so that NaN is turned away too.
    if (!sprite || !(fillAmount > 0)) return;
    const PaintStyle style{color, grey, flash, additive ? platform::Blend::Add : platform::Blend::Normal};
    const Vec2 own = sprite.Bounds().Size();
    Rect area = GetNode().Size() == Vec2(0) ? sprite.Bounds() : GetNode().LocalRect();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (sprite.GetSlices()) return DrawFrame(painter, Filled(area), style);
    if (mode == Mode::Tile) return DrawTiles(painter, area, style);

    const Vec2 enlargement = area.Size() / own;
    const float fitting = std::min(enlargement.x, enlargement.y);
    if (mode == Mode::Fit) area = {area.Center() - own * fitting / 2.0f, area.Center() + own * fitting / 2.0f};
    // Area and uv are cut by the same share, so a fill of a half shows half the sprite at its
    // usual scale, not a squashed whole.
    painter.DrawRegion(sprite, Filled(area), Filled({{0, 0}, {1, 1}}), style, fitting);
}

Rect Image::Filled(Rect rect) const {
    const int axis = fillFrom == FillFrom::Left ? 0 : 1;
    rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], std::min(fillAmount, 1.0f));
    return rect;
}

void Image::DrawFrame(const Painter& painter, const Rect& area, const PaintStyle& style) const {
    const Sprite::Slices& slices = *sprite.GetSlices();
    const Vec2 own = sprite.Bounds().Size(), low(slices.left, slices.bottom), high(slices.right, slices.top);
    // Where the area is too small for the corners, they shrink and keep their shape.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1));
    // Borders of 20 and 20 in an area 30 wide give 0.75, so each takes 15. The floor of 1 above
    // avoids dividing by 0 where there are no borders.
    const float corner = std::min({room.x, room.y, 1.0f});
    const std::array edges{area.min, area.min + low * corner, area.max - high * corner, area.max};
    const std::array uvs{Vec2(0), low / own, 1.0f - high / own, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Vec2 size = cell(edges).Size();
            if (size.x > 0 && size.y > 0) painter.DrawRegion(sprite, cell(edges), cell(uvs), style);
        }
    }
}

// Takes its own copy of the painter, so the clip ends with the call.
void Image::DrawTiles(Painter painter, const Rect& area, const PaintStyle& style) const {
    painter.Clip(area);
    // Starting up to one tile early covers the low edges: an offset of -0.25 has a fraction of
    // 0.75.
    const Vec2 tile = sprite.Bounds().Size(), first = area.min - glm::fract(offset) * tile;
    for (float y = first.y; y < area.max.y; y += tile.y)
        for (float x = first.x; x < area.max.x; x += tile.x)
            painter.DrawRegion(sprite, {{x, y}, Vec2(x, y) + tile}, {{0, 0}, {1, 1}}, style);
}

void Fill::Describe(Fields& fields) {
    fields.Required(NAMED(color));
}

} // namespace engine
