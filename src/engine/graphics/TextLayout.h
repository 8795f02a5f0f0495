/// Breaks a text into lines and places its characters, in ems.
#pragma once

#include "engine/graphics/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLayout {
    struct Character {
        char32_t code;
        float advance;
        std::optional<Color> color; ///< Inside <color=#rrggbb> ... </color>.
    };

    struct Line {
        std::size_t begin, end; ///< Into `characters`.
        float width;
    };

    TextLayout() = default;
    /// From UTF-8; a byte that is not valid shows as '?'.
    explicit TextLayout(std::string_view text);

    /// Breaks at new lines, and at spaces where a line would be wider than `limit`. A word is never split.
    void Wrap(float limit);

    std::vector<Character> characters;
    std::vector<Line> lines;
    float width = 0; ///< Of the widest line.
};

} // namespace engine
