/// The four calls to the cross-promotion service. Without a core each does nothing and never answers.
#pragma once

#include "zelk/ads/AdsModels.h"
#include "zelk/core/net/RequestInfo.h"

namespace zelk {

class ZelkAds {
public:
    /// Answers with the defaults when the request fails, or when `callback` throws on what was received.
    static void GetConfig(std::function<void(const AdsConfig&)> callback);
    static void LoadAds(ZelkAdsType type, std::function<void(const Campaign&)> onComplete, ErrorCallback onError = {});
    static void ActionAds(AdsAction act, ZelkAdsType type, const std::string& campId,
                          std::function<void()> onComplete = {}, ErrorCallback onError = {});
    /// Answers OutHouse when the request fails.
    static void GetAdSource(ZelkAdsType type, std::function<void(AdSourceType)> onComplete);
};

} // namespace zelk
