/*
 * Names the ad types and converts the service's records to and from JSON. The readers fill a
 * record that the caller supplies.
 */
#include "zelk/ads/AdsModels.h"

#include "zelk/core/wire/JsonDocument.h"

namespace zelk {

std::string NameOf(ZelkAdsType type) {
    constexpr std::array NAMES = {
        "Icon", "Banner", "Square", "AdFullPortrait", "AdFullLandscape", "VideoAdPortrait", "VideoAdLandscape"};
    const int number = static_cast<int>(type);
    // The enumerators start at 1, so Icon reads NAMES[0] and VideoAdLandscape, 7, reads NAMES[6].
    // Values outside that range, such as 0 or 8, come back as "0" or "8".
    return number >= 1 && number <= std::ssize(NAMES) ? NAMES[number - 1] : std::to_string(number);
}

std::string ActionAdsData::ToJson() const {
    return Dump({{"campId", campId}, {"act", act}, {"type", type}});
}

void FromJson(std::string_view text, AdsConfig& config) {
    const Json object = Parse(text);
    ReadMember(object, "fileLimitCount", config.fileLimitCount);
    ReadMember(object, "enableFirstRequestAds", config.enableFirstRequestAds);
}

void FromJson(std::string_view text, Campaign& campaign) {
    const Json object = Parse(text);
    ReadMember(object, "id", campaign.id);
    const Json* ads = FindMember(object, "ads");
    if (!ads) return;
    // Throws when `ads` is not an array. Items are appended, so any that the campaign already held
    // stay in front.
    for (const Json& entry : ads->get_ref<const Json::array_t&>()) {
        AdsItem& item = campaign.ads.emplace_back();
        ReadMember(entry, "type", item.type);
        ReadMember(entry, "url", item.url);
        ReadMember(entry, "name", item.name);
        ReadMember(entry, "installLink", item.installLink);
    }
}

} // namespace zelk
