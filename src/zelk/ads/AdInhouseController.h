/// The cross-promotion client: it keeps one downloaded creative ready for each slot, shows it and reports that.
/// It is active only where a scene holds it, and idle until the core has logged in.
#pragma once

#include "engine/scene/Template.h"
#include "zelk/ads/FullScreenAds.h"

namespace zelk {

class AdInhouseController : public engine::Component, public IAdsInterface {
public:
    using OpenCallback = std::function<void(const ZelkAdsData&)>;

    /// The first one that was made, or null.
    static AdInhouseController* Instance();

    static engine::Signal<const ZelkAdsData&>& OnAdClickEvent();
    static engine::Signal<const ZelkAdsData&>& OnAdOpenedEvent();
    static engine::Signal<const ZelkAdsData&>& OnAdCloseEvent();
    static engine::Signal<const ZelkAdsData&, const std::exception&>& OnAdOpenFailEvent();
    static engine::Signal<const std::exception&>& OnAdLoadFailEvent();

    // For the views, which may outlive the controller.
    static void OnClickAd(const ZelkAdsData& data);
    static void OnCLoseAd(const ZelkAdsData& data);

    void Describe(engine::Fields& fields) override;
    void Boot() override { Activate(); }

    /// Fetches the service's settings, prunes the cache, loads the store and fills its empty slots.
    void GetConfig();
    /// Empties the slot and asks for a new campaign.
    void LoadAds(ZelkAdsType type);
    void LoadIconAd() { LoadAds(ZelkAdsType::Icon); }
    void LoadBannerAd() { LoadAds(ZelkAdsType::Banner); }
    void LoadInterstitial() override { LoadAds(ZelkAdsStore::InterstitialType()); }
    void LoadRewardedVideo() override { LoadAds(ZelkAdsStore::VideoType()); }

    ZelkAdsStore::Slot GetAdsData(ZelkAdsType type) const { return adsStore.GetAdsData(type); }
    bool IsNetworkEnabled() const;
    bool IsBannerAdsReady() const { return IsNetworkEnabled() && adsStore.GetBannerAd(); }
    bool IsInterstitialAdsReady() const override { return IsNetworkEnabled() && adsStore.GetInterstitialAd(); }
    bool IsVideoRewardAdsReady() const override { return IsNetworkEnabled() && adsStore.GetVideoAd(); }

    /// Hands the slot's creative to `onOpenAd`, if it has one, and refills the slot either way.
    void ShowAd(ZelkAdsType type, const OpenCallback& onOpenAd);
    void ShowAd(const ZelkAdsData& data, const OpenCallback& onOpenAd);
    void OnShowIconAd(const OpenCallback& onOpenAd) { ShowAd(ZelkAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(const OpenCallback& onOpenAd) { ShowAd(ZelkAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(const OpenCallback& onOpenAd) { ShowAd(ZelkAdsType::Square, onOpenAd); }
    void OnShowInterstitialAd(const OpenCallback& onOpenAd) { ShowAd(ZelkAdsStore::InterstitialType(), onOpenAd); }
    void OnShowVideoAd(const OpenCallback& onOpenAd) { ShowAd(ZelkAdsStore::VideoType(), onOpenAd); }
    void ShowInterstitial(AdCallback onAdClosed) override;
    void ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) override;

private:
    void Activate();
    void ApplyConfig(const AdsConfig& config);
    void Receive(const Campaign& campaign);

    /// Empties the folder once it holds `limit` files.
    static void RemoveFile(std::string_view folder, int limit);
    /// `onComplete` runs only once the whole file is in the folder.
    void DownloadFile(const AdsItem& item, std::string_view folder, AdCallback onComplete);
    void LoadZelkAdsData();
    void SaveZelkAdsData() const;

    ZelkAdsStore adsStore;
    engine::Template<ZelkVideoAds> landscapeVideoAdsTemplate, verticalVideoAdsTemplate;
    engine::Template<ZelkInterstitialAds> landscapeInterstitialAdsTemplate, verticalInterstitialAdsTemplate;
};

} // namespace zelk
