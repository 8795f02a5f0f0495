/// Red, green, blue and opacity, each from 0 to 1, the opacity not multiplied into the others. In data a colour is
/// `#rrggbb`, `#rrggbbaa`, or a name that data/colors.yaml gives.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Data;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Grey(float level) { return {level, level, level, 1}; }
    static Color Mix(const Color& from, const Color& to, float t);
    static std::optional<Color> FromHex(std::string_view text);
    void Load(const Data& data);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace engine
