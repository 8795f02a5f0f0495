/// A real video file, made on the spot.
#pragma once

#include <filesystem>
#include <string>

namespace zelk {

/// An MP4 of 36 x 64 pixels that is red for a second and then blue for a second. `scratch` is a folder to write in.
std::string RedThenBlueVideo(const std::filesystem::path& scratch);

} // namespace zelk
