/*
 * Tells the settings reader which fields the SDK's section has and which values it accepts.
 * ZelkSettingsPart looks the section up by name and hands it to ZelkSettings; of the fields, only
 * the hosts are required.
 */
#include "zelk/ZelkSettings.h"

#include "engine/assets/Fields.h"

namespace zelk {
namespace {
/// Seconds; a request that has not been answered in ten minutes is lost.
constexpr int LONGEST_REQUEST_TIMEOUT = 600;
} // namespace

void ZelkSettings::Describe(engine::Fields& fields) {
    fields.Optional(NAMED(autoInit, appId, logRuntime));
    // The data can ask for unlimited attempts only with 0, as negative numbers are out of range.
    fields.AtLeast(0).Optional(NAMED(loginRetry));
    fields.Within(0, engine::LONGEST_SECONDS).Optional(NAMED(requestTimeOut));
    fields.Required(NAMED(hosts));
    fields.Optional(NAMED(isMaxEnable, maxSdkKey, maxRewardUnitIdAndroid, maxInterstitialUnitIdAndroid,
                          maxBannerUnitIdAndroid, maxNativeUnitIdAndroid, maxCollapsibleBannerUnitIdAndroid,
                          maxRewardUnitIdIOS, maxInterstitialUnitIdIOS, maxBannerUnitIdIOS, maxNativeUnitIdIOS,
                          maxCollapsibleBannerUnitIdIOS));
    // NAMED is given nothing but the members, so renaming one, even to even out the spelling,
    // would also change the name expected in the data.
    fields.Optional(NAMED(isAdmobEnable, admobSDKVersion, AdMobAndroidAppId, admobAppOpenUnitIdAndroid,
                          admobRewardUnitIdAndroid, admobInterstitialUnitIdAndroid, admobBannerUnitIdAndroid,
                          admobNativeUnitIdAndroid, admobCollapsibleBannerUnitIdAndroid,
                          admobRewardInterstitialUnitIdAndroid));
    fields.Optional(NAMED(AdMobIosAppId, admobAppOpenUnitIdIOS, admobRewardUnitIdIOS, admobInterstitialUnitIdIOS,
                          admobBannerUnitIdIOS, admobNativeUnitIdIOS, admobCollapsibleBannerUnitIdIOS,
                          admobRewardInterstitialUnitIdIOS));
    // Narrower than the range given with the field: 0 passes there but fails here, 600 passes and
    // 601 fails. It must come after the field is read, because it tests the member's value.
    fields.Check(requestTimeOut >= 1 && requestTimeOut <= LONGEST_REQUEST_TIMEOUT, "requestTimeOut",
                 "expected 1 to 600 seconds");
}

// The section is optional, so an app without it still loads and `section` stays empty.
void ZelkSettingsPart::Describe(engine::Fields& fields) {
    fields.Optional(ZelkSettings::ZELK_SETTING_RESOURCE, section);
}

} // namespace zelk
