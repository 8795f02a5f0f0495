/*
 * Turns PNG, JPEG and SVG data and single characters of one font into RGBA bitmaps whose rows
 * follow each other without gaps. Surfaces from the libraries all pass through ToBitmap, and input
 * that cannot be read gives an empty result instead of an exception. A character is drawn at the
 * size asked for, cropped to its ink, widened by the outline and returned with its offsets from
 * the pen. Open fonts are shared by measuring and drawing and stay open as long as the SdlImages
 * object lives.
 */
#include "desktop/SdlImages.h"

#include "desktop/Sdl.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

namespace desktop {
namespace {

using platform::Bitmap;

/// Pixels to the em at which advances are measured, so that rounding to pixels does not show.
constexpr int MEASURING_SIZE = 2000;

} // namespace

std::filesystem::path FontFile() {
    // A root that does not exist yields an empty iteration, so the search moves on to the next
    // one.
    for (const char* root : {"/usr/share/fonts/truetype/lato", "/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 root, std::filesystem::directory_options::skip_permission_denied, unreadable))
            if (entry.path().filename() == "Lato-Black.ttf") return entry.path();
    }
    throw std::runtime_error("The font Lato-Black.ttf is not under /usr/share/fonts. Install Lato (fonts-lato).");
}

namespace {

// A null surface, from a load or conversion that failed, comes out as nullopt, so callers pass
// results in unchecked.
std::optional<Bitmap> ToBitmap(SdlPtr<SDL_Surface> surface) {
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    const std::size_t row = surface->w * 4;
    Bitmap bitmap{surface->w, surface->h, std::vector<std::uint8_t>(row * surface->h)};
    // Rows are copied one at a time because a surface may pad them: its pitch can exceed width *
    // 4.
    for (std::size_t y = 0; y < static_cast<std::size_t>(surface->h); ++y)
        std::memcpy(&bitmap.pixels[y * row], static_cast<const char*>(surface->pixels) + y * surface->pitch, row);
    return bitmap;
}

// The stream reads the caller's bytes in place, so they must outlive it. Empty input gives a null
// stream, which callers check for.
auto OpenMemory(std::string_view bytes) {
    return std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
}

int AlphaAt(const Bitmap& bitmap, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
    return inside ? bitmap.pixels[(y * bitmap.width + x) * 4 + 3] : 0;
}

// Right and bottom lie one past the last ink: ink in columns 3 to 7 gives x 3 and w 5. A bitmap
// without ink gives a negative width and height, which SDL_RectEmpty reports as empty.
SDL_Rect InkBounds(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            if (AlphaAt(bitmap, x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    return {left, top, right - left, bottom - top};
}

/// The ink in white with a disc stamped along its edge. (The font library's own outline is a hollow stroke.)
Bitmap Grow(const Bitmap& shape, const SDL_Rect& ink, int radius) {
    Bitmap grown{ink.w + 2 * radius, ink.h + 2 * radius};
    grown.pixels.assign(grown.width * grown.height * 4, 0xff);
    // Transparent pixels stay white, so that blending or scaling draws no dark fringe around the
    // shape.
    for (std::size_t alpha = 3; alpha < grown.pixels.size(); alpha += 4) grown.pixels[alpha] = 0;

    for (int y = ink.y; y < ink.y + ink.h; ++y)
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            const int alpha = AlphaAt(shape, x, y);
            if (alpha == 0) continue;
            // A pixel with four opaque neighbours stamps only itself, which saves most of the work
            // in solid areas; the discs of the edge pixels make the outline.
            const bool interior = std::min({AlphaAt(shape, x - 1, y), AlphaAt(shape, x + 1, y),
                                            AlphaAt(shape, x, y - 1), AlphaAt(shape, x, y + 1)}) == 0xff;
            const int reach = interior ? 0 : radius;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    // The disc fades out over one pixel past its radius. With radius 2 and alpha
                    // 255, a pixel at distance 2 gets 255 and one at (2, 1), distance 2.24, gets
                    // 195. With radius 0 the ink is copied as it is.
                    const int cover = alpha + static_cast<int>(0xff * (radius - std::sqrt(dx * dx + dy * dy)));
                    const int pixel = (y - ink.y + radius + dy) * grown.width + x - ink.x + radius + dx;
                    std::uint8_t& out = grown.pixels[pixel * 4 + 3];
                    // The present value is the lower bound, so overlapping discs keep the
                    // strongest cover and never erase each other.
                    out = std::clamp<int>(cover, out, 0xff);
                }
        }
    return grown;
}

} // namespace

/// The font at every size asked for so far.
class SdlImages::Fonts {
public:
    // The font file is looked up before this body runs, so a missing font throws before the
    // library is started.
    Fonts() {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot start SDL2_ttf: {}", SDL_GetError()));
    }

    ~Fonts() {
        // Fonts must be closed while the library is still running.
        for (const auto& [size, font] : bySize) TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* At(int size) {
        if (const auto found = bySize.find(size); found != bySize.end()) return found->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return bySize[size] = font;
    }

private:
    std::filesystem::path file = FontFile();
    std::map<int, TTF_Font*> bySize;
};

SdlImages::SdlImages() : fonts(std::make_unique<Fonts>()) {}
// Defined here, where Fonts is a complete type that unique_ptr can delete.
SdlImages::~SdlImages() = default;

std::optional<Bitmap> SdlImages::Decode(std::string_view bytes) {
    const auto source = OpenMemory(bytes);
    if (!source || !(IMG_isPNG(source.get()) || IMG_isJPG(source.get()))) return std::nullopt;
    // The loader is told not to close the stream, since source does that.
    return ToBitmap(SdlPtr<SDL_Surface>(IMG_Load_RW(source.get(), false)));
}

std::optional<Bitmap> SdlImages::RasterizeSvg(std::string_view svg, int width, int height) {
    const auto source = OpenMemory(svg);
    if (!source || !IMG_isSVG(source.get()) || width <= 0 || height <= 0) return std::nullopt;
    const auto drawn = ToBitmap(SdlPtr<SDL_Surface>(IMG_LoadSizedSVG_RW(source.get(), width, height)));
    if (!drawn || (drawn->width == width && drawn->height == height)) return drawn;

    // SDL keeps the picture's proportions and rounds up, so it can be off the size that was asked for.
    Bitmap exact{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    // Only the shared top left part is copied, and the rest stays transparent: a 50 by 50 drawing
    // for a request of 100 by 50 fills the left half.
    for (int y = 0; y < std::min(height, drawn->height); ++y)
        std::memcpy(&exact.pixels[y * width * 4], &drawn->pixels[y * drawn->width * 4],
                    std::min(width, drawn->width) * 4);
    return exact;
}

float SdlImages::Advance(char32_t character, char32_t next) {
    TTF_Font* font = fonts->At(MEASURING_SIZE);
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    if (next != 0) advance += TTF_GetFontKerningSizeGlyphs32(font, character, next);
    // The result is a fraction of the em, to be multiplied by the font size: 1200 pixels at size
    // 2000 give 0.6.
    return static_cast<float>(advance) / MEASURING_SIZE;
}

platform::Glyph SdlImages::RasterizeGlyph(char32_t character, int size, int outline) {
    TTF_Font* font = fonts->At(std::max(size, 1));
    const auto line = ToBitmap(SdlPtr<SDL_Surface>(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
    if (!line) return {};
    const SDL_Rect ink = InkBounds(*line);
    // A character without ink, such as a space, gives an empty glyph; its width comes from Advance
    // alone.
    if (SDL_RectEmpty(&ink)) return {};

    // The rendered line starts at the pen and the ascent, unless the glyph reaches beyond them.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The offsets lead from the pen on the baseline to the bitmap's top left corner, with up as
    // positive. With an ascent of 40, ink from row 10 and an outline of 3, the top is 40 - 10 + 3
    // = 33.
    return {Grow(*line, ink, outline), std::min(minX, 0) + ink.x - outline,
            std::max(TTF_FontAscent(font), maxY) - ink.y + outline};
}

} // namespace desktop
