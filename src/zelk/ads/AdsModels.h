/// The records of the cross-promotion service.
#pragma once

#include "zelk/core/model/ISerializableObject.h"

#include <string_view>
#include <vector>

namespace zelk {

/// The kinds of slot that a creative can fill.
enum class ZelkAdsType { Icon = 1, Banner, Square, AdFullPortrait, AdFullLandscape, VideoAdPortrait, VideoAdLandscape };
enum class AdSourceType { InHouse, OutHouse };
enum class AdsAction { Show = 1, Click };

/// The enumerator's name, or the number of a value that has none.
std::string NameOf(ZelkAdsType type);

struct AdsConfig {
    int fileLimitCount = 60; ///< The cache is emptied once it holds this many files.
    bool enableFirstRequestAds = true;
};

struct AdsItem {
    ZelkAdsType type{};
    std::string url;  ///< Where the creative is downloaded from.
    std::string name; ///< Its file name.
    std::string installLink;
};

struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;
};

struct ActionAdsData final : ISerializableObject {
    ActionAdsData(std::string campId, AdsAction act, ZelkAdsType type)
        : campId(std::move(campId)), act(act), type(type) {}
    std::string ToJson() const override;

    std::string campId;
    AdsAction act;
    ZelkAdsType type;
};

void FromJson(std::string_view text, AdsConfig& config);
void FromJson(std::string_view text, Campaign& campaign);

} // namespace zelk
