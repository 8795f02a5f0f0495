/// Draws for a component, in pixels about its node's origin, y up, both under a Canvas and in the field.
#pragma once

#include "engine/graphics/Color.h"
#include "engine/graphics/Sprite.h"

#include <span>

namespace engine {

struct PaintStyle {
    Color color;
    bool grey = false;
    float flash = 0; ///< How far the picture is washed white, 0 to 1.
    platform::Blend blend = platform::Blend::Normal;
};

struct MeshVertex {
    Vec2 position;
    Vec2 uv{0}; ///< From (0, 0) at the sprite's bottom left to (1, 1).
    Color color;
};

/// A value: each node is drawn with its own copy, which its children's copies start from.
class Painter {
public:
    /// `worldToWindow` maps the screen's pixels or the field's units to the window's pixels.
    Painter(platform::Display& target, const Affine& worldToWindow, float pixelsPerUnit, platform::PixelRect viewport);

    /// The painter of a node placed at `local` in this one's space.
    Painter Within(const Affine& local) const;
    /// The painter of the screen's or the field's own origin, for what stays behind when its node moves on.
    Painter InWorld() const;
    /// 1 under a Canvas, PIXELS_PER_UNIT in the field.
    float PixelsPerUnit() const { return unitPixels; }
    /// The window's pixels to one of an unscaled node's.
    float Density() const { return density; }
    /// How much the node is enlarged.
    float Magnification() const;

    /// Keeps everything drawn from now on inside the rectangle.
    void Clip(const Rect& rect);
    float alpha = 1;

    /// The whole sprite at its own size, with its origin placed by `placement`.
    void DrawSprite(const Sprite& sprite, const Affine& placement, const PaintStyle& style) const;
    /// The part `uv` of the sprite, stretched over `area`. `enlargement` says about how far, to pick its sharpness.
    void DrawRegion(const Sprite& sprite, const Rect& area, const Rect& uv, const PaintStyle& style,
                    float enlargement = 1) const;
    /// Triangles textured by a sprite, or plain without one.
    void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  platform::Blend blend = platform::Blend::Normal) const;
    /// A plain rectangle without a texture.
    void DrawTexture(const platform::Texture* texture, const Rect& area, Color color) const;

private:
    float DensityFor(float enlargement) const;
    platform::Vertex ToWindow(const MeshVertex& vertex) const;
    void DrawQuad(const platform::Texture* texture, const Affine& placement, const Rect& area, const Rect& uv,
                  Color color, platform::Blend blend) const;
    void DrawLayers(const Sprite& sprite, float enlargement, const Affine& placement, const Rect* area, const Rect& uv,
                    const PaintStyle& style) const;

    platform::Display* display;
    Affine world;
    Affine transform; ///< From the node's units to the window.
    float unitPixels;
    float density;
    platform::PixelRect clip;
};

} // namespace engine
