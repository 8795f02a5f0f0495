/*
 * Blends colours and reads them from data, where Load turns a name into its entry and FromHex
 * parses the digits.
 */
#include "engine/graphics/Color.h"

#include "engine/Math.h"
#include "engine/assets/DataFolder.h"

#include <charconv>

namespace engine {

Color Color::Mix(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so stopping short of the end
    // means bad text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // `#ff8000` becomes ff8000ff, fully opaque.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto part = [bits](int shift) { return float(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

void Color::Load(const Data& data) {
    // A name is looked up once, so its entry has to be hex itself.
    const Data* named = data.Text().starts_with('#') ? &data : GameData().Yaml("colors.yaml").Find(data.text);
    if (!named) data.Fail("no colour named " + data.text);
    const std::optional<Color> color = FromHex(named->Text());
    if (!color) named->Fail("expected a colour as #rrggbb or #rrggbbaa");
    *this = *color;
}

} // namespace engine
