/*
 * Keeps the ad slots filled and shows what they hold. After a login, GetConfig leads to
 * ApplyConfig, which prunes the folder, restores the saved store and requests what is lacking. A
 * request goes through LoadAds and Receive, and through DownloadFile when the creative is not on
 * disk yet, so the store is given an item only once its file exists. ShowAd hands a creative to a
 * view and starts the next request. The signals are app-wide, so views can still emit them after
 * the controller is gone.
 */
#include "zelk/ads/AdInhouseController.h"

#include "engine/Preferences.h"
#include "engine/assets/Fields.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "zelk/ZelkCore.h"
#include "zelk/ads/ZelkAds.h"

namespace zelk {
namespace {

constexpr std::string_view ADS_FOLDER = "adinhouse";
// The preferences key of the saved store. Under another key, a store saved earlier would not be
// found.
constexpr std::string_view KEY_DATA = "zelk_ads_inhouse";
/// Long enough for a video on a slow line; a server that hangs must not keep a request open for good.
constexpr std::chrono::seconds DOWNLOAD_TIMEOUT{120};

struct InhouseStatics {
    engine::Handle<AdInhouseController> instance;
    engine::Signal<const ZelkAdsData&> onClick, onOpened, onClose;
    engine::Signal<const ZelkAdsData&, const std::exception&> onOpenFail;
    engine::Signal<const std::exception&> onLoadFail;
};

InhouseStatics& Statics() {
    return engine::AppLocal<InhouseStatics>();
}

} // namespace

AdInhouseController* AdInhouseController::Instance() {
    return Statics().instance;
}
engine::Signal<const ZelkAdsData&>& AdInhouseController::OnAdClickEvent() {
    return Statics().onClick;
}
engine::Signal<const ZelkAdsData&>& AdInhouseController::OnAdOpenedEvent() {
    return Statics().onOpened;
}
engine::Signal<const ZelkAdsData&>& AdInhouseController::OnAdCloseEvent() {
    return Statics().onClose;
}
engine::Signal<const ZelkAdsData&, const std::exception&>& AdInhouseController::OnAdOpenFailEvent() {
    return Statics().onOpenFail;
}
engine::Signal<const std::exception&>& AdInhouseController::OnAdLoadFailEvent() {
    return Statics().onLoadFail;
}

void AdInhouseController::Describe(engine::Fields& fields) {
    fields.Required(NAMED(landscapeVideoAdsTemplate, verticalVideoAdsTemplate, landscapeInterstitialAdsTemplate,
                          verticalInterstitialAdsTemplate));
}

void AdInhouseController::Activate() {
    // The first controller stays in charge; a later one removes its own node before it connects to
    // anything.
    if (Instance()) return GetNode().Destroy();
    Statics().instance = this;
    const ZelkCore& core = ZelkCore::Instance();
    // Connected even when the core is already logged in, so later logins fetch the settings again.
    // The direct call below covers a login that came before this controller.
    ZelkCore::OnLoginSuccess().Connect(this, &AdInhouseController::GetConfig);
    if (core.IsLoggedIn()) GetConfig();
}

void AdInhouseController::GetConfig() {
    // The guard ties the callback to this component, because the answer may arrive after it has
    // been destroyed.
    ZelkAds::GetConfig(engine::Guard(this, std::bind_front(&AdInhouseController::ApplyConfig, this)));
}

void AdInhouseController::ApplyConfig(const AdsConfig& config) {
    RemoveFile(ADS_FOLDER, config.fileLimitCount);
    LoadZelkAdsData();
    // The slots are checked only after the saved store is loaded, so a creative kept from an
    // earlier run is not requested again. With the flag off, nothing is requested until LoadAds or
    // ShowAd is called.
    if (!config.enableFirstRequestAds) return;
    if (!adsStore.GetIconAd()) LoadIconAd();
    if (!adsStore.GetInterstitialAd()) LoadInterstitial();
    if (!adsStore.GetVideoAd()) LoadRewardedVideo();
}

void AdInhouseController::LoadAds(ZelkAdsType type) {
    // Emptied before the request goes out, so the old creative is not offered while the new
    // campaign is on its way.
    adsStore.ResetAds(type);
    ZelkAds::LoadAds(type, engine::Guard(this, std::bind_front(&AdInhouseController::Receive, this)));
}

void AdInhouseController::Receive(const Campaign& campaign) {
    for (const AdsItem& item : campaign.ads) {
        if (!ZelkAdsStore::IsSafe(item)) continue;
        // A file is recognised by its name alone; one that is already in the folder is used
        // without a download.
        if (engine::Platform().files->Exists(ZelkAdsStore::PathOf(ADS_FOLDER, item.name))) {
            adsStore.UpdateAdsData(campaign, item, ADS_FOLDER);
            continue;
        }
        // The download ends after this call has returned, so the callback keeps copies of the id
        // and the item instead of references into `campaign`. The plain `this` relies on the guard
        // in DownloadFile.
        DownloadFile(item, ADS_FOLDER, [this, id = campaign.id, item] {
            adsStore.UpdateAdsData({id}, item, ADS_FOLDER);
            SaveZelkAdsData();
        });
    }
}

void AdInhouseController::DownloadFile(const AdsItem& item, std::string_view folder, AdCallback onComplete) {
    // The path is worked out now and stored in the callback, which then needs nothing from `item`
    // when the answer comes.
    auto store = [path = ZelkAdsStore::PathOf(folder, item.name),
                  onComplete = std::move(onComplete)](const platform::HttpResponse& response) {
        if (!response.Succeeded())
            engine::LogError("{}", FailureText(response));
        else if (engine::Platform().files->Write(path, response.body))
            onComplete();
    };
    engine::Platform().http->Send({.url = item.url, .timeout = DOWNLOAD_TIMEOUT},
                                  engine::Guard(this, std::move(store)));
}

void AdInhouseController::RemoveFile(std::string_view folder, int limit) {
    platform::Files& files = *engine::Platform().files;
    const std::vector<std::string> paths = files.List(folder);
    // At the limit the whole folder goes, not just the surplus: with a limit of 10, 9 files stay,
    // but 10 are all removed. A limit of 0 clears the folder on each call.
    if (std::ssize(paths) < limit) return;
    for (const std::string& path : paths) files.Remove(path);
}

void AdInhouseController::LoadZelkAdsData() {
    const std::string text = engine::Prefs().GetString(KEY_DATA);
    try {
        // The new store is built in full before it is assigned, so text that cannot be read leaves
        // the current one as it was. The error ends here, and ApplyConfig goes on to fill the
        // slots.
        if (!text.empty()) adsStore = ZelkAdsStore::FromJson(text, ADS_FOLDER);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
}

void AdInhouseController::SaveZelkAdsData() const {
    engine::Prefs().SetString(KEY_DATA, adsStore.ToJson());
}

bool AdInhouseController::IsNetworkEnabled() const {
    return engine::Platform().http->IsReachable();
}

void AdInhouseController::ShowAd(ZelkAdsType type, const OpenCallback& onOpenAd) {
    if (const auto data = GetAdsData(type))
        ShowAd(*data, onOpenAd);
    else
        OnAdLoadFailEvent().Emit(std::runtime_error("Load Ad " + NameOf(type) + " failed"));
    // Comes last because it empties the slot that `data` was taken from.
    LoadAds(type);
}

void AdInhouseController::ShowAd(const ZelkAdsData& data, const OpenCallback& onOpenAd) {
    try {
        // The callback runs before the event, so listeners hear of an opened ad only if the
        // callback did not throw.
        if (onOpenAd) onOpenAd(data);
        OnAdOpenedEvent().Emit(data);
    } catch (const std::exception& error) {
        OnAdOpenFailEvent().Emit(data, error);
    }
    ZelkAds::ActionAds(AdsAction::Show, data.type, data.id);
}

void AdInhouseController::ShowInterstitial(AdCallback onAdClosed) {
    // Capturing by reference is enough, because ShowAd calls the callback before it returns and
    // does not keep it.
    OnShowInterstitialAd([&](const ZelkAdsData& data) {
        // The template follows the type stored with the creative, not the screen's present
        // orientation. Any type but the landscape one gets the vertical template.
        const bool landscape = data.type == ZelkAdsType::AdFullLandscape;
        ZelkInterstitialAds::Spawn(landscape ? *landscapeInterstitialAdsTemplate : *verticalInterstitialAdsTemplate,
                                   data, onAdClosed);
    });
}

void AdInhouseController::ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) {
    OnShowVideoAd([&](const ZelkAdsData& data) {
        const bool landscape = data.type == ZelkAdsType::VideoAdLandscape;
        ZelkVideoAds::Spawn(landscape ? *landscapeVideoAdsTemplate : *verticalVideoAdsTemplate, data,
                            onUserEarnedReward, onAdClosed);
    });
}

void AdInhouseController::OnClickAd(const ZelkAdsData& data) {
    // Listeners hear of the click before the link is opened.
    OnAdClickEvent().Emit(data);
    engine::Platform().device->OpenLink(data.urlRedirect);
}

void AdInhouseController::OnCLoseAd(const ZelkAdsData& data) {
    OnAdCloseEvent().Emit(data);
}

} // namespace zelk
