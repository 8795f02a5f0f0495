/*
 * Turns SVG files and run-time bitmaps into textures, at the density and in the look that a draw
 * asks for. Copies of a sprite share one source, which holds the document or bitmap, the parts cut
 * from it and the rasters made so far. Sources loaded by name stay in the App's library, so a file
 * is read once for each name and palette. Rasters are made on first use and dropped by a sweep
 * once they go undrawn; the document stays, so they can be made again.
 */
#include "engine/graphics/Sprite.h"

#include "engine/assets/DataFolder.h"
#include "engine/graphics/Svg.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr float LARGEST_TEXTURE = 4096;
/// Pixels a side of the drawing that proves a picture decodes; small, as the start-up waits on each.
constexpr int CHECK_SIZE = 4;

// Pixels are four bytes with alpha last, so the scan starts at byte 3.
bool HasInk(const platform::Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        if (bitmap.pixels[alpha] != 0) return true;
    return false;
}

/// Swaps all of a palette's colours in one pass, so that it may also exchange two.
void Recolor(std::string& document, const Data& palette) {
    // The search goes on behind the '#' just handled, so a colour that was put in is not looked up
    // again. With a palette that maps red to blue and blue to red, each is swapped once.
    for (std::size_t at = document.find('#'); at != document.npos; at = document.find('#', at + 1))
        if (const Data* color = palette.Find(std::string_view(document).substr(at, 7)))
            document.replace(at, 7, color->Text());
}

void ApplyLook(platform::Bitmap& bitmap, Sprite::Look look) {
    if (look == Sprite::Look::Plain) return;
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
        // The weights add up to 256, so the shift by 8 brings white back to exactly 255. Alpha is
        // left alone in both looks.
        const int brightness = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8;
        std::fill_n(pixel, 3, std::uint8_t(look == Sprite::Look::Grey ? brightness : 255));
    }
}

/// Cuts away the clear margins but for one pixel, and shrinks `area` to match.
void Trim(platform::Bitmap& bitmap, Rect& area) {
    // Right and bottom are exclusive. A lone visible pixel at x = 5 of 10 gives left 4 and right
    // 7, three columns with a clear one on each side. With no visible pixel the limits stay
    // crossed and the result has no pixels.
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[(y * bitmap.width + x) * 4 + 3] == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, bitmap.width));
            bottom = std::max(bottom, std::min(y + 2, bitmap.height));
        }
    }
    platform::Bitmap trimmed{std::max(right - left, 0), std::max(bottom - top, 0)};
    for (int y = top; y < bottom; ++y) {
        const auto row = bitmap.pixels.begin() + (y * bitmap.width + left) * 4;
        trimmed.pixels.insert(trimmed.pixels.end(), row, row + trimmed.width * 4);
    }
    // One bitmap pixel in the sprite's units. Rows run downwards but the area's y runs up, hence
    // the height minus bottom for its lower edge.
    const Vec2 pixel = area.Size() / Vec2(bitmap.width, bitmap.height);
    area = {area.min + Vec2(left, bitmap.height - bottom) * pixel, area.min + Vec2(right, bitmap.height - top) * pixel};
    bitmap = std::move(trimmed);
}

} // namespace

struct Sprite::Source {
    struct Kept {
        Raster raster;
        bool used = true;
    };

    std::string name;
    std::string document;
    platform::Bitmap bitmap; ///< In place of a document.
    Rect bounds;
    std::optional<Slices> slices;
    bool isPart = false;
    std::optional<std::vector<SpritePart>> parts;
    std::map<std::pair<float, Look>, Kept> rasters;

    // A raster goes if no draw has marked it since the last sweep; the others lose their mark and
    // must earn it again. Parts are in no library, so they are reached through the figure that
    // they were cut from.
    void DropUnusedRasters() {
        std::erase_if(rasters, [](const auto& entry) { return !entry.second.used; });
        for (auto& [key, kept] : rasters) kept.used = false;
        if (parts)
            for (const SpritePart& part : *parts) part.sprite.source->DropUnusedRasters();
    }
};

struct Sprite::Library : std::unordered_map<std::string, std::shared_ptr<Source>> {};

Sprite::Sprite(const std::string& name) {
    Load(Data::Parse(name, name));
}

Sprite::Sprite(platform::Bitmap bitmap) : source(std::make_shared<Source>()) {
    const Vec2 half = Vec2(bitmap.width, bitmap.height) / 2.0f;
    // A bitmap of 64 by 32 spans (-32, -16) to (32, 16).
    source->bounds = {-half, half};
    source->bitmap = std::move(bitmap);
}

void Sprite::Load(const Data& name) {
    Library& library = AppLocal<Library>();
    // The key is the full name with its palette, so each recolouring has a source of its own.
    if (const auto known = library.find(name.Text()); known != library.end()) {
        source = known->second;
        return;
    }
    const std::size_t at = name.text.find('@');
    std::optional<std::string> document = GameData().ReadText("art/" + name.text.substr(0, at) + ".svg");
    // The code below uses the document at once, so it relies on Fail not returning.
    if (!document) name.Fail("no sprite named " + name.text);
    if (at != std::string::npos) {
        const Data* palette = GameData().Yaml("art/palettes.yaml").Find(name.text.substr(at + 1));
        if (!palette) name.Fail("no palette named " + name.text.substr(at + 1));
        Recolor(*document, *palette);
    }
    const std::string_view root = svg::RootTag(*document);
    const std::vector<float> box = svg::Numbers(root, "viewBox"), slices = svg::Numbers(root, "data-slice");
    if (box.size() != 4 || !(box[2] > 0 && box[3] > 0)) name.Fail(name.text + " has no viewBox");

    // Entered only after all the checks, so that a failed load leaves no half-made source to be
    // found later.
    source = library[name.text] = std::make_shared<Source>();
    source->name = name.text;
    // The SVG's y runs down, so the box is mirrored: a viewBox of "-50 -100 100 120" spans (-50,
    // -20) to (50, 100).
    source->bounds = {{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}};
    if (slices.size() == 4) source->slices = Slices{slices[0], slices[1], slices[2], slices[3]};
    source->document = std::move(*document);
}

void Sprite::CheckAll() {
    // On this thread: the data folder and the platform's images are the running App's, which is main-thread only.
    for (const std::string& name : GameData().List("art", ".svg")) {
        const std::string path = "art/" + name + ".svg";
        // A file that cannot be read counts as empty and fails the viewBox check below.
        const std::string document = GameData().ReadText(path).value_or("");
        const std::vector<float> box = svg::Numbers(svg::RootTag(document), "viewBox");
        if (box.size() != 4 || !(box[2] > 0 && box[3] > 0)) throw DataError(path + ": no viewBox");
        const std::optional<platform::Bitmap> drawn = Platform().images->RasterizeSvg(document, CHECK_SIZE, CHECK_SIZE);
        if (!drawn) throw DataError(path + ": the picture does not decode");
        if (!HasInk(*drawn)) throw DataError(path + ": the picture decodes to no shape; is it cut short?");
    }
}

const std::string& Sprite::Name() const {
    // Static, as the caller gets a reference that must outlive the call.
    static const std::string none;
    return source ? source->name : none;
}

Rect Sprite::Bounds() const {
    return source ? source->bounds : Rect();
}

const Sprite::Slices* Sprite::GetSlices() const {
    return source && source->slices ? &*source->slices : nullptr;
}

// Needs a sprite that has a source. The parts are cut on the first call and kept; a bitmap has no
// document and gives an empty list.
const std::vector<SpritePart>& Sprite::Parts() const {
    if (source->parts) return *source->parts;
    std::vector<SpritePart>& parts = source->parts.emplace();
    std::string head(svg::RootTag(source->document));
    for (const std::string_view element : svg::TopLevelElements(source->document)) {
        // Each part is a document of its own and needs the shared definitions in its head. They
        // reach only the elements that come after them.
        if (element.starts_with("<defs")) {
            head += element;
            continue;
        }
        SpritePart& part = parts.emplace_back();
        if (const auto id = svg::Words(element, "id"); !id.empty()) part.id = id[0];
        const auto bone = svg::Words(element, "data-bone");
        part.bone = bone.empty() ? part.id : bone[0];
        if (const auto pivot = svg::Numbers(element, "data-pivot"); pivot.size() == 2)
            part.pivot = Vec2(pivot[0], -pivot[1]);
        part.skins = svg::Words(element, "data-skins");

        Source& cut = *(part.sprite.source = std::make_shared<Source>());
        cut.name = source->name + "#" + part.id;
        cut.document = head + std::string(element) + "</svg>";
        // The whole figure's bounds, so that parts drawn at one origin fit together; Rasterized
        // trims away the empty rest.
        cut.bounds = source->bounds;
        cut.isPart = true;
    }
    return parts;
}

void Sprite::Update(platform::Bitmap bitmap) {
    source->bitmap = std::move(bitmap);
    // The other looks were worked out from the old pixels, so they go and are made again when next
    // drawn. Plain textures take the new pixels in place. Every copy of the sprite shows the
    // change.
    std::erase_if(source->rasters, [](const auto& entry) { return entry.first.second != Look::Plain; });
    for (const auto& [key, kept] : source->rasters)
        if (kept.raster.texture) kept.raster.texture->Update(source->bitmap);
}

const Sprite::Raster& Sprite::Rasterized(float density, Look look) const {
    const Vec2 size = source->bounds.Size();
    // A bitmap has just its own pixels, so any density leads to the same entry. A drawing is
    // capped by its longer side: 1024 by 512 at density 8 comes down to 4, a texture of 4096 by
    // 2048.
    density = source->document.empty() ? 1 : std::min(density, LARGEST_TEXTURE / std::max(size.x, size.y));
    const auto [entry, isNew] = source->rasters.try_emplace({density, look});
    entry->second.used = true;
    Raster& raster = entry->second.raster;
    if (!isNew) return raster;

    // A copy, since the look is applied in place and must not touch the source.
    std::optional<platform::Bitmap> bitmap = source->bitmap;
    if (!source->document.empty())
        bitmap = Platform().images->RasterizeSvg(source->document, int(std::ceil(size.x * density)),
                                                 int(std::ceil(size.y * density)));
    // The entry stays without a texture, so the error is not logged again at every draw.
    if (!bitmap) {
        LogError("Could not draw the sprite {}", source->name);
        return raster;
    }
    raster.area = source->bounds;
    if (source->isPart) Trim(*bitmap, raster.area);
    ApplyLook(*bitmap, look);
    if (!bitmap->pixels.empty()) raster.texture = Platform().display->CreateTexture(*bitmap);
    return raster;
}

void Sprite::DropUnusedRasters() {
    // Sprites made from bitmaps are not in the library and keep their rasters as long as their
    // source lives.
    for (const auto& [name, source] : AppLocal<Library>()) source->DropUnusedRasters();
}

} // namespace engine
