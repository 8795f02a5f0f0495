/// The tester report: how the app has set up each SDK that it integrates.
#pragma once

#include "zelk/core/Strings.h"
#include "zelk/core/model/ISerializableObject.h"

#include <optional>
#include <vector>

namespace zelk {

struct AdjustInfo {
    AdjustInfo(std::string_view appTokenKey, std::string_view environment, std::string_view sdkVersion)
        : appTokenKey(Trim(appTokenKey)), environment(environment), sdkVersion(Trim(sdkVersion)) {}

    std::string appTokenKey;
    std::string environment;
    std::string sdkVersion;
};

struct IronSourceInfo {
    std::string appKey;
    std::string sdkVersion;
};

enum class MAXAdFormat { Banner = 1, Interstitial, MREC, Native, Rewarded, CollapsibleBanner };

struct MAXAdUnit {
    MAXAdUnit(std::string_view adUnitId, MAXAdFormat adFormat) : adUnitId(Trim(adUnitId)), adFormat(adFormat) {}

    std::string adUnitId;
    MAXAdFormat adFormat;
};

struct MAXInfo {
    MAXInfo(std::string_view sdkKey, std::string_view sdkVersion, std::vector<MAXAdUnit> adUnits)
        : sdkKey(Trim(sdkKey)), sdkVersion(Trim(sdkVersion)), adUnits(std::move(adUnits)) {}

    std::string sdkKey;
    std::string sdkVersion;
    std::vector<MAXAdUnit> adUnits;
};

enum class AdmobAdFormat {
    AppOpen = 1,
    Banner,
    Interstitial,
    Native,
    Rewarded,
    RewardedIntersitial,
    CollapsibleBanner
};

struct AdmobAdUnit {
    std::string adUnitId;
    AdmobAdFormat adFormat;
};

struct AdmobInfo {
    std::string admobAppId;
    std::vector<AdmobAdUnit> adUnits;
};

struct FacebookInfo {
    std::string appId;
    std::string clientToken;
};

struct AppInfo final : ISerializableObject {
    std::string ToJson() const override;

    std::optional<AdjustInfo> adjustInfo;
    std::optional<IronSourceInfo> ironSourceInfo;
    std::optional<MAXInfo> maxInfo;
    std::optional<AdmobInfo> admobInfo;
    std::optional<FacebookInfo> facebookInfo;
    std::string packageName;
    std::string keyhash;
};

} // namespace zelk
