/// The screen: textured triangles in window pixels, origin at the top left, y down.
#pragma once

#include "platform/Images.h"

#include <memory>
#include <optional>
#include <span>

namespace platform {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a; ///< Multiplies the texture; straight alpha.
    float u, v;              ///< 0 to 1.
};

enum class Blend { Normal, Add };

/// A bitmap ready for drawing. It must not outlive its display.
class Texture {
public:
    virtual ~Texture() = default;
    /// Replaces the pixels by those of a bitmap of the same size.
    virtual void Update(const Bitmap& bitmap) = 0;
};

class Display {
public:
    virtual ~Display() = default;

    /// The part of the window that no notch or system bar covers.
    virtual PixelRect SafeArea() const = 0;
    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;

    /// Clears the whole window to a 0xRRGGBB colour and removes the clip.
    virtual void BeginFrame(std::uint32_t color) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    /// Without a texture the triangles are filled with their vertex colours.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               Blend blend) = 0;
    /// Shows the frame, then waits as long as the target frame rate asks.
    virtual void EndFrame() = 0;

    virtual void SetVerticalSync(bool on) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetKeepAwake(bool on) = 0;
};

} // namespace platform
