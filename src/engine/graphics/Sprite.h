/// A picture. "icons/coin" is data/art/icons/coin.svg, and "fighters/footman@red" is that file with the colours of
/// the palette `red` of data/art/palettes.yaml swapped in. The (0, 0) of the SVG's viewBox is the sprite's origin, and
/// `data-slice="left top right bottom"` on its root makes a frame that stretches without bending its corners.
#pragma once

#include "engine/Math.h"
#include "platform/Display.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Data;
struct SpritePart;

class Sprite {
public:
    enum class Look { Plain, Grey, Silhouette };

    struct Slices {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    struct Raster {
        std::unique_ptr<platform::Texture> texture; ///< Null when nothing is to be seen.
        Rect area;                                  ///< What it covers, in the sprite's pixels.
    };

    Sprite() = default;
    explicit Sprite(const std::string& name);
    /// A picture made at run time, with its origin in the middle.
    explicit Sprite(platform::Bitmap bitmap);
    void Load(const Data& name);
    /// Decodes every picture of data/art once, small, so that a broken one stops the start-up and not a later screen.
    static void CheckAll();

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In pixels about the origin, y up.
    Rect Bounds() const;
    /// Null for a sprite that is not a frame.
    const Slices* GetSlices() const;
    /// The top-level groups of the SVG, in drawing order, each a sprite with the whole figure's origin.
    const std::vector<SpritePart>& Parts() const;

    /// New pixels of the same size for a sprite made from a bitmap.
    void Update(platform::Bitmap bitmap);
    /// Rendered at `density` texture pixels to each of its own, and kept.
    const Raster& Rasterized(float density, Look look) const;
    /// Frees the textures of the files that have not been drawn since the last call.
    static void DropUnusedRasters();

private:
    struct Source;
    struct Library;

    std::shared_ptr<Source> source;
};

struct SpritePart {
    std::string id;
    std::string bone;               ///< `data-bone`, else the id.
    std::optional<Vec2> pivot;      ///< `data-pivot`, turned y up.
    std::vector<std::string> skins; ///< `data-skins`; empty for a part that is in every skin.
    Sprite sprite;
};

} // namespace engine
