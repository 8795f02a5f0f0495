/// The base of an app's ad manager. For each ad it asks the service whether the in-house ads or the app's other
/// sources go first, and falls back from one to the other. The other sources are components at or below its node.
#pragma once

#include "zelk/ads/AdInhouseController.h"

namespace zelk {

class ZelkAdManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Boot() override { CollectSources(); }

    bool IsRewardVideoAdsReady() const { return IsReady(&IAdsInterface::IsVideoRewardAdsReady); }
    bool IsInterstitialReady() const { return IsReady(&IAdsInterface::IsInterstitialAdsReady); }
    virtual bool CanShowAds(std::string_view /*adsName*/) const { return true; }

    void ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed);
    /// `onShowCompleted` runs as soon as a source has started the ad.
    void ShowInterstitial(AdCallback onShowCompleted, AdCallback onAdClosed);

protected:
    ZelkAdManager() = default;

    // Each returns whether it showed an ad.
    bool ShowVideoAdsOutHouse(const AdCallback& onUserEarnedReward, const AdCallback& onAdClosed);
    bool ShowVideoAdsInHouse(const AdCallback& onUserEarnedReward, const AdCallback& onAdClosed);
    bool ShowInterstitialOutHouse(const AdCallback& onShowCompleted, const AdCallback& onAdClosed);
    bool ShowInterstitialInHouse(const AdCallback& onShowCompleted, const AdCallback& onAdClosed);

private:
    using ReadyTest = bool (IAdsInterface::*)() const;

    void CollectSources();
    bool IsReady(ReadyTest isReady) const { return ReadyOutHouse(isReady) || ReadyInHouse(isReady); }
    IAdsInterface* ReadyOutHouse(ReadyTest isReady) const;
    IAdsInterface* ReadyInHouse(ReadyTest isReady) const;
    void Choose(ZelkAdsType type, std::function<bool()> showInHouse, std::function<bool()> showOutHouse, bool warns);

    engine::Handle<AdInhouseController> adInhouseController;             ///< May be empty.
    std::vector<engine::Handle<engine::Component>> adOutHouseController; ///< Each is an IAdsInterface.
};

} // namespace zelk
