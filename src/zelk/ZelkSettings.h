/// The SDK's section of the app's settings.
#pragma once

#include "zelk/core/net/DomainHelper.h"

#include <optional>

namespace zelk {

struct ZelkSettings {
    static constexpr std::string_view ZELK_SETTING_RESOURCE = "ZelkSettings";

    void Describe(engine::Fields& fields);

    bool autoInit = true; ///< Start a session after the first scene.
    std::string appId;
    int loginRetry = 3;      ///< Attempts for each session start; 0 or less is no limit.
    bool logRuntime = false; ///< The SDK's own log lines.
    int requestTimeOut = 2;  ///< Seconds, 1 to 600.
    Hosts hosts;

    // The ad networks' ids are carried for build tools; nothing reads them at run time.
    bool isMaxEnable = false;
    std::string maxSdkKey;
    std::string maxRewardUnitIdAndroid, maxInterstitialUnitIdAndroid, maxBannerUnitIdAndroid, maxNativeUnitIdAndroid,
        maxCollapsibleBannerUnitIdAndroid;
    std::string maxRewardUnitIdIOS, maxInterstitialUnitIdIOS, maxBannerUnitIdIOS, maxNativeUnitIdIOS,
        maxCollapsibleBannerUnitIdIOS;
    bool isAdmobEnable = false;
    std::string admobSDKVersion;
    std::string AdMobAndroidAppId;
    std::string admobAppOpenUnitIdAndroid, admobRewardUnitIdAndroid, admobInterstitialUnitIdAndroid,
        admobBannerUnitIdAndroid, admobNativeUnitIdAndroid, admobCollapsibleBannerUnitIdAndroid,
        admobRewardInterstitialUnitIdAndroid;
    std::string AdMobIosAppId;
    std::string admobAppOpenUnitIdIOS, admobRewardUnitIdIOS, admobInterstitialUnitIdIOS, admobBannerUnitIdIOS,
        admobNativeUnitIdIOS, admobCollapsibleBannerUnitIdIOS, admobRewardInterstitialUnitIdIOS;
};

/// The part of the settings that holds the SDK's section. Without it the SDK logs an error and makes no core.
struct ZelkSettingsPart {
    void Describe(engine::Fields& fields);

    std::optional<ZelkSettings> section;
};

} // namespace zelk
