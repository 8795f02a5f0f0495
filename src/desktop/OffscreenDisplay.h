/// A 1080 x 1920 screen in memory, for runs without a window. Frames are not paced.
/// It fills its own triangles: SDL's software renderer drops mirrored quads, garbles large ones and leaves seams.
#pragma once

#include "platform/Display.h"

#include <array>
#include <filesystem>

namespace desktop {

class OffscreenDisplay final : public platform::Display {
public:
    platform::PixelRect SafeArea() const override;
    std::unique_ptr<platform::Texture> CreateTexture(const platform::Bitmap& bitmap) override;
    void BeginFrame(std::uint32_t color) override;
    void SetClip(std::optional<platform::PixelRect> clip) override;
    void DrawTriangles(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices, platform::Blend blend) override;
    void EndFrame() override {}
    void SetVerticalSync(bool) override {}
    void SetTargetFrameRate(int) override {}
    void SetKeepAwake(bool) override {}

    /// The last frame at half size, each pixel the mean of four.
    platform::Bitmap Snapshot() const;
    /// Writes the snapshot, creating missing folders. Throws std::runtime_error when it cannot.
    void SavePng(const std::filesystem::path& file) const;

private:
    void Fill(platform::Vertex a, platform::Vertex b, platform::Vertex c, const platform::Bitmap* texture,
              platform::Blend blend);

    std::vector<std::array<std::uint8_t, 3>> screen; ///< Empty until the first frame: most runs draw nothing.
    platform::PixelRect clipped;                     ///< Where drawing may go; always inside `screen`.
};

} // namespace desktop
