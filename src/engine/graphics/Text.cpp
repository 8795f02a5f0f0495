/*
 * Lays out a text in ems, shrinks it until it fits its node and draws it glyph by glyph from
 * cached textures. Whatever changes the text clears arrangedIn, and the next Arrange then does the
 * work; otherwise it returns early while language and room stay the same. Both Layout and Draw go
 * through Arrange, so neither depends on the other having run.
 */
#include "engine/graphics/Text.h"

#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Painter.h"

#include <limits>
#include <unordered_map>

namespace engine {
namespace {
/// Pixels to the em, or of an outline: more than a screen's height is no text.
constexpr double LARGEST_TEXT = 2000;

// In ems.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float CAPITAL_HEIGHT = 0.72f;

constexpr float SHRINK_STEP = 0.95f;
// The floor is tested after each step, so the last size may fall just below it: 40 ends at about
// 11.7 after 24 steps.
constexpr float SMALLEST_SHARE = 0.3f;
constexpr float UNLIMITED = std::numeric_limits<float>::max();

class GlyphCache {
public:
    /// Its area is in pixels of that size, from the pen on the baseline.
    const Sprite::Raster& Get(char32_t code, int size, int outline) {
        // Emptied before the lookup, so a reference from an earlier call may not be used after
        // this one.
        if (glyphs.size() > MOST_GLYPHS) glyphs.clear();
        // Size and outline have 16 bits each in the key, so both must stay below 65536.
        const auto [entry, isNew] = glyphs.try_emplace(std::uint64_t(code) << 32 | std::uint64_t(size) << 16 | outline);
        if (isNew) {
            const platform::Glyph glyph = Platform().images->RasterizeGlyph(code, size, outline);
            if (!glyph.bitmap.pixels.empty()) entry->second.texture = Platform().display->CreateTexture(glyph.bitmap);
            entry->second.area = {Vec2(glyph.left, glyph.top - glyph.bitmap.height),
                                  Vec2(glyph.left + glyph.bitmap.width, glyph.top)};
        }
        return entry->second;
    }

private:
    /// Resizing the window asks for ever new sizes.
    static constexpr std::size_t MOST_GLYPHS = 6000;
    std::unordered_map<std::uint64_t, Sprite::Raster> glyphs;
};

} // namespace

void Text::Describe(Fields& fields) {
    // Read first as the default, which the node's own key may then replace.
    Read(GameData().Yaml("colors.yaml").At("outline"), outlineColor);
    fields.Optional(NAMED(text, term, color, outlineColor, wrap, fit));
    fields.Above(0, LARGEST_TEXT).Optional(NAMED(size));
    fields.Within(0, LARGEST_TEXT).Optional(NAMED(outline));
    fields.Within(0, 1).Optional(NAMED(align));
    if (const Data* values = fields.Take("parameters"))
        for (const Data& value : values->Entries()) SetParameter(value.key, value.Text());
}

void Text::SetText(std::string plain) {
    // Setting the same text every frame costs no new layout. With a term set, the text is always
    // taken, as the term has to go.
    if (!term && plain == text) return;
    term = {};
    text = std::move(plain);
    arrangedIn = nullptr;
}

void Text::SetTerm(const Term& newTerm) {
    term = newTerm;
    text.clear();
    arrangedIn = nullptr;
}

void Text::SetTerm(const Term& newTerm, TermParameters newParameters) {
    SetTerm(newTerm);
    parameters = std::move(newParameters);
}

void Text::SetParameter(const std::string& name, std::string value) {
    const auto known = std::ranges::find(parameters, name, &TermParameters::value_type::first);
    if (known != parameters.end())
        known->second = std::move(value);
    else
        parameters.emplace_back(name, std::move(value));
    arrangedIn = nullptr;
}

void Text::Layout() {
    if (fit == Fit::None) return;
    Arrange();
    // Arrange treats this side as unlimited, so the size written here does not come back as a
    // limit.
    const int axis = fit == Fit::Width ? 0 : 1;
    GetNode().size[axis] = ArrangedSize()[axis];
}

Vec2 Text::ArrangedSize() const {
    // Every line but the last takes 1.2 ems and the last takes 1: three lines at size 40 are 3.4
    // ems, or 136 pixels.
    return Vec2(layout.width, float(layout.lines.size() - 1) * LINE_HEIGHT + 1) * shrunkSize;
}

void Text::Arrange() {
    Vec2 room = GetNode().Size();
    if (room.x <= 0 || fit == Fit::Width) room.x = UNLIMITED;
    if (room.y <= 0 || fit == Fit::Height) room.y = UNLIMITED;
    const Language* language = &Locale().Current();
    if (arrangedIn == language && arrangedFor == room) return;
    arrangedIn = language;
    arrangedFor = room;

    layout = TextLayout(GetText());
    for (shrunkSize = size;; shrunkSize *= SHRINK_STEP) {
        // Wrapped anew at each step, as smaller type fits more ems into the room: 300 pixels hold
        // 7.5 ems at size 40 and about 7.9 at 38.
        layout.Wrap(wrap ? room.x / shrunkSize : UNLIMITED);
        const Vec2 needed = ArrangedSize();
        if ((needed.x <= room.x && needed.y <= room.y) || shrunkSize <= size * SMALLEST_SHARE) break;
    }
}

void Text::Draw(Painter& painter) {
    Arrange();
    const float density = painter.Density() * (painter.Magnification() > 1.4f ? 2 : 1);
    const int pixelSize = std::max(1, int(std::lround(shrunkSize * density)));
    // Makes up for rounding to whole pixels: 30 at density 1.25 is 37.5, drawn from glyphs of 38
    // at a scale of 30 / 38.
    const float glyphScale = shrunkSize / float(pixelSize);
    const Rect rect = GetNode().LocalRect();
    // An align.y of 0 rests the text on the bottom edge and 1 hangs it from the top. In a rect
    // from 0 to 100, a text 40 high at 0.5 has its top at 70.
    const float top = Lerp(rect.min.y + ArrangedSize().y, rect.max.y, align.y);

    const auto drawGlyphs = [&](int pixelOutline) {
        // Centres the capitals in the first line's em: at size 50 the baseline is 43 below the top
        // and the capitals are 36 high, which leaves 7 above and below.
        Vec2 pen(0, top - shrunkSize * (1 + CAPITAL_HEIGHT) / 2);
        for (const TextLayout::Line& line : layout.lines) {
            pen.x = Lerp(rect.min.x, rect.max.x - line.width * shrunkSize, align.x);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const TextLayout::Character& character = layout.characters[i];
                const Sprite::Raster& glyph = AppLocal<GlyphCache>().Get(character.code, pixelSize, pixelOutline);
                // A colour tag changes only the fill. Alpha comes from the text's own colour in
                // both passes, so fading that fades everything.
                const Color tint = pixelOutline ? outlineColor : character.color.value_or(color);
                if (glyph.texture && character.code > U' ')
                    painter.DrawTexture(glyph.texture.get(),
                                        {pen + glyph.area.min * glyphScale, pen + glyph.area.max * glyphScale},
                                        tint.WithAlpha(color.a));
                pen.x += character.advance * shrunkSize;
            }
            pen.y -= LINE_HEIGHT * shrunkSize;
        }
    };
    // All outlines come first, so that none covers a neighbouring letter. The width shrinks with
    // the text, but not to 0, which would mean the fill pass.
    if (outline > 0) drawGlyphs(std::max(1, int(std::lround(outline * density * shrunkSize / size))));
    drawGlyphs(0);
}

} // namespace engine
