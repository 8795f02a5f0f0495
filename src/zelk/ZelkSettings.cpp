#include "zelk/ZelkSettings.h"

#include "engine/assets/Fields.h"

namespace zelk {

void ZelkSettings::Describe(engine::Fields& fields) {
    fields.Optional(NAMED(autoInit, appId, loginRetry, logRuntime, requestTimeOut));
    fields.Required(NAMED(hosts));
    fields.Optional(NAMED(isMaxEnable, maxSdkKey, maxRewardUnitIdAndroid, maxInterstitialUnitIdAndroid,
                          maxBannerUnitIdAndroid, maxNativeUnitIdAndroid, maxCollapsibleBannerUnitIdAndroid,
                          maxRewardUnitIdIOS, maxInterstitialUnitIdIOS, maxBannerUnitIdIOS, maxNativeUnitIdIOS,
                          maxCollapsibleBannerUnitIdIOS));
    fields.Optional(NAMED(isAdmobEnable, admobSDKVersion, AdMobAndroidAppId, admobAppOpenUnitIdAndroid,
                          admobRewardUnitIdAndroid, admobInterstitialUnitIdAndroid, admobBannerUnitIdAndroid,
                          admobNativeUnitIdAndroid, admobCollapsibleBannerUnitIdAndroid,
                          admobRewardInterstitialUnitIdAndroid));
    fields.Optional(NAMED(AdMobIosAppId, admobAppOpenUnitIdIOS, admobRewardUnitIdIOS, admobInterstitialUnitIdIOS,
                          admobBannerUnitIdIOS, admobNativeUnitIdIOS, admobCollapsibleBannerUnitIdIOS,
                          admobRewardInterstitialUnitIdIOS));
}

} // namespace zelk
