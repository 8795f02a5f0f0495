/*
 * Rasterises textured triangles on the CPU into an array of RGB pixels. BeginFrame allocates and
 * fills that array and resets the clip, so it has to come before any drawing. DrawTriangles hands
 * each three indices to Fill, which walks the rows inside the clip and blends over what is there.
 * Snapshot shrinks the result, and SavePng writes that smaller image.
 */
#include "desktop/OffscreenDisplay.h"

#include "desktop/Sdl.h"

#include <SDL_image.h>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using platform::Bitmap;
using platform::Vertex;

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

struct BitmapTexture final : platform::Texture {
    void Update(const Bitmap& pixels) override { bitmap = pixels; }
    Bitmap bitmap;
};

/// Linear filtering with clamped edges, as the window's renderer does it. Channels are 0 to 255.
glm::vec4 Sample(const Bitmap& bitmap, float u, float v) {
    // Texel centres lie at half positions, hence the 0.5. With a width of 4, u = 0.5 gives x =
    // 1.5, halfway between texels 1 and 2.
    const float x = std::min(bitmap.width - 1.0f, std::max(0.0f, u * bitmap.width - 0.5f));
    const float y = std::min(bitmap.height - 1.0f, std::max(0.0f, v * bitmap.height - 0.5f));
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const std::uint8_t* first = &bitmap.pixels[(top * bitmap.width + left) * 4];
    // Byte offsets to the neighbours, zero when the position falls exactly on a texel. At the
    // clamped far edge it does, so nothing past the last row or column is read.
    const int right = x > left ? 4 : 0, down = y > top ? bitmap.width * 4 : 0;
    const auto texel = [&](int at) { return glm::vec4(first[at], first[at + 1], first[at + 2], first[at + 3]); };
    return glm::mix(glm::mix(texel(0), texel(right), x - left), glm::mix(texel(down), texel(down + right), x - left),
                    y - top);
}

glm::vec4 ColorOf(const Vertex& vertex) {
    return glm::vec4(vertex.r, vertex.g, vertex.b, vertex.a);
}

/// The first pixel whose centre is at or past `edge`. Triangles that share an edge so cover each pixel once.
int FirstPixel(float edge, int from, int count) {
    // An edge at 2.5 gives pixel 2, whose centre is on it, and an edge at 2.6 gives pixel 3.
    // Clamping comes before the cast, so a huge coordinate cannot overflow the int.
    return static_cast<int>(std::ceil(std::min<float>(from + count, std::max<float>(from, edge - 0.5f))));
}

// Divides by the height of the edge, so the two must differ in y. Fill asks only for edges that
// the row's centre line crosses.
float CrossingAt(const Vertex& upper, const Vertex& lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

} // namespace

platform::PixelRect OffscreenDisplay::SafeArea() const {
    return {0, 0, WIDTH, HEIGHT};
}

std::unique_ptr<platform::Texture> OffscreenDisplay::CreateTexture(const Bitmap& bitmap) {
    auto texture = std::make_unique<BitmapTexture>();
    texture->Update(bitmap);
    return texture;
}

void OffscreenDisplay::BeginFrame(std::uint32_t color) {
    // 0x3366cc becomes 0x33, 0x66, 0xcc; bits above the lowest 24 are ignored.
    screen.assign(WIDTH * HEIGHT, {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color)});
    SetClip(std::nullopt);
}

void OffscreenDisplay::SetClip(std::optional<platform::PixelRect> clip) {
    const auto [x, y, width, height] = clip.value_or(SafeArea());
    // Before the first frame the whole has no height, so the clip comes out empty and no pixel of
    // the missing screen can be touched.
    const SDL_Rect asked{x, y, width, height}, whole{0, 0, WIDTH, screen.empty() ? 0 : HEIGHT};
    SDL_Rect common;
    if (!SDL_IntersectRect(&asked, &whole, &common)) common = {};
    clipped = {common.x, common.y, common.w, common.h};
}

void OffscreenDisplay::DrawTriangles(const platform::Texture* texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices, platform::Blend blend) {
    // The cast holds only for textures that this class's CreateTexture made.
    const Bitmap* bitmap = texture ? &static_cast<const BitmapTexture*>(texture)->bitmap : nullptr;
    if (bitmap && bitmap->pixels.empty()) return;
    // Leftover indices are ignored: seven of them draw two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        Fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], bitmap, blend);
}

void OffscreenDisplay::Fill(Vertex a, Vertex b, Vertex c, const Bitmap* texture, platform::Blend blend) {
    // Sorts the corners by y, leaving a at the top and c at the bottom. The long edge a to c then
    // bounds every row on one side, and a to b or b to c on the other.
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Twice the signed area, which is divided by below: zero, tiny, infinite and NaN values are
    // refused. Either sign works, so mirrored triangles are drawn too.
    if (!std::isnormal(area)) return;
    const glm::vec4 colorA = ColorOf(a), towardsB = ColorOf(b) - colorA, towardsC = ColorOf(c) - colorA;

    const int bottom = FirstPixel(c.y, clipped.y, clipped.height);
    for (int row = FirstPixel(a.y, clipped.y, clipped.height); row < bottom; ++row) {
        const float y = row + 0.5f;
        const float one = CrossingAt(a, c, y), other = y < b.y ? CrossingAt(a, b, y) : CrossingAt(b, c, y);
        const int right = FirstPixel(std::max(one, other), clipped.x, clipped.width);
        for (int column = FirstPixel(std::min(one, other), clipped.x, clipped.width); column < right; ++column) {
            const float dx = column + 0.5f - a.x, dy = y - a.y;
            // s and t say how far the pixel's centre lies towards b and c. With a (0,0), b (4,0),
            // c (0,4) and the centre (1.5,0.5), the area is 16, s is 0.375 and t is 0.125.
            const float s = (dx * (c.y - a.y) - dy * (c.x - a.x)) / area;
            const float t = (dy * (b.x - a.x) - dx * (b.y - a.y)) / area;
            glm::vec4 color = colorA + s * towardsB + t * towardsC;
            if (texture)
                color *=
                    Sample(*texture, a.u + s * (b.u - a.u) + t * (c.u - a.u), a.v + s * (b.v - a.v) + t * (c.v - a.v)) /
                    255.0f;

            // Colour 200 at alpha 0.5 over 100 gives 150, or 200 with Add, which keeps all of what
            // was there. Adding 0.5 rounds, and the clamp stops bright sums from wrapping.
            const float alpha = color.a / 255, kept = blend == platform::Blend::Add ? 1 : 1 - alpha;
            auto& pixel = screen[row * WIDTH + column];
            for (int i = 0; i < 3; ++i)
                pixel[i] = static_cast<std::uint8_t>(std::clamp(color[i] * alpha + pixel[i] * kept + 0.5f, 0.f, 255.f));
        }
    }
}

Bitmap OffscreenDisplay::Snapshot() const {
    if (screen.empty()) throw std::runtime_error("Nothing has been drawn yet");
    // A quarter of the pixels at four bytes each comes to WIDTH * HEIGHT bytes. The 0xff stays in
    // the alpha bytes, which the loop skips.
    Bitmap half{WIDTH / 2, HEIGHT / 2, std::vector<std::uint8_t>(WIDTH * HEIGHT, 0xff)};
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < HEIGHT; y += 2)
        for (int x = 0; x < WIDTH; x += 2, to += 4) {
            const auto* from = &screen[y * WIDTH + x];
            // Adding 2 rounds to nearest: 10, 10, 11, 11 gives 11.
            for (int i = 0; i < 3; ++i) to[i] = (from[0][i] + from[1][i] + from[WIDTH][i] + from[WIDTH + 1][i] + 2) / 4;
        }
    return half;
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) const {
    Bitmap shot = Snapshot();
    // The surface borrows the pixels of `shot`, which must therefore outlive it.
    const auto surface = Require(SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.width, shot.height, 32,
                                                                    shot.width * 4, SDL_PIXELFORMAT_RGBA32),
                                 "Cannot take a screenshot");
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace desktop
