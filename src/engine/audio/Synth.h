/// Turns the text of a .sound file into samples. docs/sound.md describes the format.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Mono samples at platform::SAMPLE_RATE, always the same for the same source. Safe to call from any thread.
/// A mistake in the source throws std::runtime_error, worded "fileName:line: key: what".
std::vector<std::int16_t> Synthesize(std::string_view source, std::string_view fileName);

} // namespace engine
