/*
 * Turns sprites, meshes and rectangles in a node's pixels into triangles in the window's. Within
 * and InWorld hand out changed copies, while Clip and `alpha` change the painter itself and pass
 * to copies made later. DrawSprite and DrawRegion meet in DrawLayers, which picks a raster for the
 * size on screen and draws one or two quads. DrawQuad and DrawMesh place vertices through ToWindow
 * and set the clip before each draw, as painters with different clips can share a display.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};

std::uint8_t ToByte(float part) {
    return std::uint8_t(std::clamp(part, 0.0f, 1.0f) * 255 + 0.5f);
}

// The longer axis counts, so an unevenly stretched sprite gets enough pixels for its larger side.
float ScaleOf(const Affine& transform) {
    return std::max(glm::length(transform.x), glm::length(transform.y));
}

} // namespace

// Rounding to 1/1024 gives nearly equal scales the same density, so they ask for the same raster.
Painter::Painter(platform::Display& target, const Affine& worldToWindow, float pixelsPerUnit,
                 platform::PixelRect viewport)
    : display(&target), world(worldToWindow), transform(worldToWindow), unitPixels(pixelsPerUnit),
      density(std::round(ScaleOf(worldToWindow) / pixelsPerUnit * 1024) / 1024), clip(viewport) {}

Painter Painter::Within(const Affine& local) const {
    Painter inner = *this;
    inner.transform = transform * local;
    return inner;
}

Painter Painter::InWorld() const {
    Painter outer = *this;
    outer.transform = world;
    return outer;
}

float Painter::Magnification() const {
    return ScaleOf(transform) / ScaleOf(world);
}

// Can only shrink the clip. Two opposite corners are enough while the node isn't rotated; min and
// max put them in order, since y may flip on the way to the window.
void Painter::Clip(const Rect& rect) {
    const Vec2 a = transform * (rect.min / unitPixels), b = transform * (rect.max / unitPixels);
    const int left = std::max(clip.x, int(std::lround(std::min(a.x, b.x))));
    const int top = std::max(clip.y, int(std::lround(std::min(a.y, b.y))));
    const int right = std::min(clip.x + clip.width, int(std::lround(std::max(a.x, b.x))));
    const int bottom = std::min(clip.y + clip.height, int(std::lround(std::max(a.y, b.y))));
    clip = {left, top, right - left, bottom - top};
    // With nothing left inside, zero alpha makes the draw calls return before a clip of negative
    // size reaches the display.
    if (clip.width <= 0 || clip.height <= 0) alpha = 0;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, const PaintStyle& style) const {
    DrawLayers(sprite, ScaleOf(placement), placement, nullptr, WHOLE, style);
}

void Painter::DrawRegion(const Sprite& sprite, const Rect& area, const Rect& uv, const PaintStyle& style,
                         float enlargement) const {
    DrawLayers(sprite, enlargement, {}, &area, uv, style);
}

void Painter::DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       platform::Blend blend) const {
    if (alpha <= 0 || indices.empty()) return;
    std::vector<platform::Vertex> placed;
    placed.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) placed.push_back(ToWindow(vertex));
    display->SetClip(clip);
    display->DrawTriangles(sprite ? sprite.Rasterized(density, Sprite::Look::Plain).texture.get() : nullptr, placed,
                           indices, blend);
}

void Painter::DrawTexture(const platform::Texture* texture, const Rect& area, Color color) const {
    DrawQuad(texture, {}, area, WHOLE, color, platform::Blend::Normal);
}

/// Three sharpnesses keep a sprite crisp without rendering it anew in every frame of a tween.
float Painter::DensityFor(float enlargement) const {
    // An enlargement of 1.5 asks for double density and 0.5 for half; from 0.56 to 1.25 the base
    // density serves.
    const float scale = enlargement * Magnification();
    return density * (scale > 1.25f ? 2 : scale < 0.56f ? 0.5f : 1);
}

platform::Vertex Painter::ToWindow(const MeshVertex& vertex) const {
    const Vec2 p = transform * (vertex.position / unitPixels);
    const Color& c = vertex.color;
    return {p.x, p.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha), vertex.uv.x, 1 - vertex.uv.y};
}

void Painter::DrawQuad(const platform::Texture* texture, const Affine& placement, const Rect& area, const Rect& uv,
                       Color color, platform::Blend blend) const {
    // The corners run top left, top right, bottom right, bottom left, so the two triangles share
    // the diagonal from the first to the third.
    static constexpr std::array INDICES{0, 1, 2, 0, 2, 3};
    if (alpha * color.a <= 0) return;
    const std::array corners{
        ToWindow({placement * Vec2(area.min.x, area.max.y), {uv.min.x, uv.max.y}, color}),
        ToWindow({placement * area.max, uv.max, color}),
        ToWindow({placement * Vec2(area.max.x, area.min.y), {uv.max.x, uv.min.y}, color}),
        ToWindow({placement * area.min, uv.min, color}),
    };
    // A box around all four corners also holds for rotated quads: it may let through one that
    // misses the clip, but drops none that shows.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const bool visible = right > float(clip.x) && left < float(clip.x + clip.width) && bottom > float(clip.y) &&
                         top < float(clip.y + clip.height);
    if (!visible) return;
    display->SetClip(clip);
    display->DrawTriangles(texture, corners, INDICES, blend);
}

void Painter::DrawLayers(const Sprite& sprite, float enlargement, const Affine& placement, const Rect* area,
                         const Rect& uv, const PaintStyle& style) const {
    if (!sprite || alpha * style.color.a <= 0) return;
    const auto draw = [&](Sprite::Look look, Color color) {
        const Sprite::Raster& raster = sprite.Rasterized(DensityFor(enlargement), look);
        if (raster.texture)
            DrawQuad(raster.texture.get(), placement, area ? *area : raster.area, uv, color, style.blend);
    };
    draw(style.grey ? Sprite::Look::Grey : Sprite::Look::Plain, style.color);
    // The white is faded by the colour's own opacity too, or a nearly transparent picture would
    // flash at full strength.
    if (style.flash > 0) draw(Sprite::Look::Silhouette, Color::White().WithAlpha(style.flash * style.color.a));
}

} // namespace engine
