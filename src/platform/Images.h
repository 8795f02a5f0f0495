/// Turns image files, SVG text and characters into pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// Rows from the top, four bytes (r, g, b, a) to a pixel, straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct Glyph {
    Bitmap bitmap; ///< White, with the shape in its alpha; empty for a space.
    int left = 0;  ///< Pixels from the pen to the bitmap's left edge.
    int top = 0;   ///< Pixels from the baseline up to the bitmap's top edge.
};

class Images {
public:
    virtual ~Images() = default;

    /// A PNG or JPEG file's contents; nothing when they are not an image.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
    virtual std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) = 0;

    /// How far the pen moves from `character` to `next` (0 for none), kerning included, in ems.
    virtual float Advance(char32_t character, char32_t next) = 0;
    /// The character at `size` pixels to the em, solid and grown by `outline` pixels on every side.
    virtual Glyph RasterizeGlyph(char32_t character, int size, int outline) = 0;
};

} // namespace platform
