/// Images through SDL2_image, and characters in Lato Black through SDL2_ttf.
#pragma once

#include "platform/Images.h"

#include <filesystem>
#include <memory>

namespace desktop {

class SdlImages final : public platform::Images {
public:
    /// Throws std::runtime_error when the font is not installed.
    SdlImages();
    ~SdlImages() override;

    std::optional<platform::Bitmap> Decode(std::string_view bytes) override;
    std::optional<platform::Bitmap> RasterizeSvg(std::string_view svg, int width, int height) override;
    float Advance(char32_t character, char32_t next) override;
    platform::Glyph RasterizeGlyph(char32_t character, int size, int outline) override;

private:
    class Fonts;
    std::unique_ptr<Fonts> fonts;
};

/// Where Lato Black is installed. Throws std::runtime_error when it is not.
std::filesystem::path FontFile();

} // namespace desktop
