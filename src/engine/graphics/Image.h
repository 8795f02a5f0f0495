/// Pictures and plain rectangles, for the interface and the field alike.
#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

/// On a node without a size the sprite is drawn at its own size, with its origin on the node's.
class Image : public Component {
public:
    enum class Mode {
        Fit,     ///< As large as the node allows, in its own proportions. A frame covers the node.
        Stretch, ///< Covers the node.
        Tile,    ///< Repeats at its own size, shifted by `offset`.
    };
    enum class FillFrom { Left, Bottom };

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Gives the node the sprite's own size, times `factor`.
    void SetNativeSize(float factor = 1) { GetNode().size = sprite.Bounds().Size() * factor; }

    Sprite sprite;
    Color color;
    bool grey = false;
    bool additive = false;
    float flash = 0; ///< How far the picture is washed white, 0 to 1.
    Mode mode = Mode::Fit;
    float fillAmount = 1; ///< The share that shows. A frame shrinks to it; any other picture is cut off.
    FillFrom fillFrom = FillFrom::Left;
    Vec2 offset{0}; ///< In tiles.

private:
    Rect Filled(Rect rect) const;
    void DrawFrame(const Painter& painter, const Rect& area, const PaintStyle& style) const;
    void DrawTiles(Painter painter, const Rect& area, const PaintStyle& style) const;
};

constexpr auto EnumNames(Image::Mode) {
    return std::array{"fit", "stretch", "tile"};
}
constexpr auto EnumNames(Image::FillFrom) {
    return std::array{"left", "bottom"};
}

/// Covers its node with one colour.
class Fill : public Component {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override { painter.DrawTexture(nullptr, GetNode().LocalRect(), color); }

    Color color;
};

} // namespace engine
