/*
 * Decodes a text once and then breaks it into lines as often as wanted. The constructor turns the
 * bytes into characters, with the color tags taken out and kept as a color on each character. Wrap
 * adds no text of its own: its lines are index ranges into those characters, so another limit
 * needs no new decoding.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/AppLocal.h"
#include "platform/Images.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view COLOR_OPEN = "<color=", COLOR_CLOSE = "</color>";

// The count of leading one bits in the first byte is the sequence's length: 0xE2 is 11100010, so
// three bytes. Needs a non-empty text and takes at least one byte, so the caller's loop ends.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte is left in the text, to be read as a character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

} // namespace

TextLayout::TextLayout(std::string_view text) {
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        // An opening tag without its '>' is shown as plain text.
        if (const std::size_t end = text.starts_with(COLOR_OPEN) ? text.find('>') : text.npos; end != text.npos) {
            colors.push_back(Color::FromHex(text.substr(COLOR_OPEN.size(), end - COLOR_OPEN.size())));
            text.remove_prefix(end + 1);
        } else if (text.starts_with(COLOR_CLOSE)) {
            // The bottom entry stays, so a surplus closing tag cannot empty the stack that back()
            // reads.
            if (colors.size() > 1) colors.pop_back();
            text.remove_prefix(COLOR_CLOSE.size());
        } else {
            characters.push_back({TakeCharacter(text), 0, colors.back()});
        }
    }
    // A second pass, as an advance also depends on the character that follows.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
        if (characters[i].code >= U' ') characters[i].advance = Platform().images->Advance(characters[i].code, next);
    }
}

void TextLayout::Wrap(float limit) {
    lines.clear();
    width = 0;
    const auto close = [&](const Line& line) {
        lines.push_back(line);
        width = std::max(width, line.width);
    };
    Line line{0, 0, 0};
    std::optional<Line> toLastSpace;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        if (character.code == U'\n') {
            close(std::exchange(line, {i + 1, i + 1, 0}));
            toLastSpace.reset();
            continue;
        }
        // Saved before the space is added, so `end` is the space's own index and the width leaves
        // it out.
        if (character.code == U' ') toLastSpace = line;
        line.end = i + 1;
        line.width += character.advance;
        if (line.width > limit && toLastSpace) {
            close(*toLastSpace);
            line.begin = toLastSpace->end + 1;
            // With advances of 1 and a limit of 4, "ab cd" overflows at 'd' with width 5. The
            // closed line is 0 to 2, and 5 - (2 + 1) leaves 2 for "cd".
            line.width -= toLastSpace->width + characters[toLastSpace->end].advance;
            toLastSpace.reset();
        }
    }
    close(line);
}

} // namespace engine
