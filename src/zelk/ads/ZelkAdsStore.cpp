/*
 * Keeps one creative per ad type in an array, and turns that array into JSON and back.
 * UpdateAdsData fills a slot from a campaign's item, and GetAdsData returns a copy while the file
 * exists. UpdateAdsData stores the name and link as they come, so an item has to pass IsSafe
 * first. FromJson applies the same name and link rules to stored text.
 */
#include "zelk/ads/ZelkAdsStore.h"

#include "engine/AppLocal.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "zelk/core/wire/JsonDocument.h"

#include <algorithm>

namespace zelk {
namespace {

using enum ZelkAdsType;

// The keys of the stored JSON, in the order of ZelkAdsType. They differ from the names that NameOf
// gives, and changing one makes FromJson miss what was stored under the old key.
constexpr std::array SLOT_NAMES = {"icon",          "banner",        "square", "adFullPortrait", "adFullLandscape",
                                   "videoPortrait", "videoLandscape"};

// Icon, 1, gives 0 and VideoAdLandscape, 7, gives 6. A type read from JSON may hold another
// number, which would index outside the array without this test.
std::optional<std::size_t> IndexOf(ZelkAdsType type) {
    if (type < Icon || type > VideoAdLandscape) return std::nullopt;
    return static_cast<std::size_t>(type) - 1;
}

bool IsPlainFileName(std::string_view name) {
    // The name becomes the last part of a path, so a separator could lead out of the folder:
    // "a.png" passes and "b/a.png" does not. Letters are taken as unsigned char because the bytes
    // of non-ASCII UTF-8 would be negative as signed ones, and so count as control characters.
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    // A write that the process did not survive leaves a draft behind.
    const bool isDraft = name.ends_with(platform::Files::DRAFT_SUFFIX);
    return !name.empty() && name != "." && name != ".." && !isDraft && std::ranges::none_of(name, isForbidden);
}

bool IsWebLink(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool IsInstallLink(std::string_view url) {
    return IsWebLink(url) || url.starts_with("market://");
}

} // namespace

bool ZelkAdsData::IsAdsAvaiable() const {
    return !filePath.empty() && engine::Platform().files->Exists(filePath);
}

engine::Sprite ZelkAdsData::LoadImage() const {
    const auto bytes = engine::Platform().files->Read(filePath);
    auto bitmap = bytes ? engine::Platform().images->Decode(*bytes) : std::nullopt;
    return bitmap ? engine::Sprite(std::move(*bitmap)) : engine::Sprite();
}

bool ZelkAdsStore::IsLandScape() {
    const platform::PixelRect screen = engine::Platform().display->SafeArea();
    return screen.width >= screen.height;
}

ZelkAdsType ZelkAdsStore::InterstitialType() {
    return IsLandScape() ? AdFullLandscape : AdFullPortrait;
}

ZelkAdsType ZelkAdsStore::VideoType() {
    return IsLandScape() ? VideoAdLandscape : VideoAdPortrait;
}

bool ZelkAdsStore::IsSafe(const AdsItem& item) {
    // The first rule that fails supplies the reason, so an item with both a bad name and a bad url
    // logs only the name.
    const char* fault = !IsPlainFileName(item.name)        ? "its name is not a plain file name"
                        : !IsWebLink(item.url)             ? "its url is not http or https"
                        : !IsInstallLink(item.installLink) ? "its install link is not http, https or market"
                                                           : nullptr;
    if (fault) platform::LogWarning("Skipped the creative {}: {}", Dump(item.name), fault);
    return !fault;
}

std::string ZelkAdsStore::PathOf(std::string_view folder, std::string_view fileName) {
    return fmt::format("{}/{}", folder, fileName);
}

ZelkAdsStore::Slot ZelkAdsStore::GetAdsData(ZelkAdsType type) const {
    // On a landscape screen a request for AdFullPortrait thus reads the slot of AdFullLandscape,
    // index 4. ResetAds and UpdateAdsData do not do this; they use the type as given.
    if (type == AdFullPortrait || type == AdFullLandscape) type = InterstitialType();
    if (type == VideoAdPortrait || type == VideoAdLandscape) type = VideoType();
    const auto index = IndexOf(type);
    // The index is tested before the array is touched. A creative whose file has been deleted
    // reads as nothing, though its slot stays filled.
    return index && slots[*index] && slots[*index]->IsAdsAvaiable() ? slots[*index] : std::nullopt;
}

void ZelkAdsStore::ResetAds(ZelkAdsType type) {
    if (const auto index = IndexOf(type)) slots[*index].reset();
}

void ZelkAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& item, std::string_view folder) {
    // An item of a type without a slot is dropped silently; otherwise the slot's former creative
    // is replaced whole.
    if (const auto index = IndexOf(item.type)) {
        slots[*index] = {campaign.id, item.type, item.name, item.installLink, PathOf(folder, item.name)};
    }
}

std::string ZelkAdsStore::ToJson() const {
    Json document;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Indexing creates the key, so an empty slot is written as null.
        Json& entry = document[SLOT_NAMES[i]];
        if (const Slot& slot = slots[i]) {
            entry = {{"id", slot->id},
                     {"type", slot->type},
                     {"fileName", slot->fileName},
                     {"urlRedirect", slot->urlRedirect},
                     {"filePath", slot->filePath}};
        }
    }
    return Dump(document);
}

ZelkAdsStore ZelkAdsStore::FromJson(std::string_view text, std::string_view folder) {
    const Json document = Parse(text);
    ZelkAdsStore store;
    for (std::size_t i = 0; i < store.slots.size(); ++i) {
        const Json* entry = FindMember(document, SLOT_NAMES[i]);
        if (!entry) continue;
        ZelkAdsData data;
        ReadMember(*entry, "id", data.id);
        ReadMember(*entry, "type", data.type);
        ReadMember(*entry, "fileName", data.fileName);
        ReadMember(*entry, "urlRedirect", data.urlRedirect);
        ReadMember(*entry, "filePath", data.filePath);
        // An entry without a path counts as an empty slot and is passed over without a warning.
        if (data.filePath.empty()) continue;
        // The path must be exactly what PathOf builds. With folder "ads" and file "a.png" only
        // "ads/a.png" passes, so an entry stored for another folder is skipped.
        const bool inCache = IsPlainFileName(data.fileName) && data.filePath == PathOf(folder, data.fileName);
        if (inCache && IsInstallLink(data.urlRedirect))
            store.slots[i] = std::move(data);
        else
            platform::LogWarning("Skipped the stored creative \"{}\": its file or its link is unsafe", SLOT_NAMES[i]);
    }
    return store;
}

} // namespace zelk
