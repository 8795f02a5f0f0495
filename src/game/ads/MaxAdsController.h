/// The game's only contact with the ad mediation service: keeps one rewarded ad and one interstitial loaded, and turns
/// the service's events into callbacks and reports. Only AdsController asks it for ads.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class MaxAdsController : public SingletonPersistent<MaxAdsController> {
public:
    MaxAdsController();
    void Start() override { DelayedInit(); }
    void OnDestroyed() override;

    bool IsRewardedAdReady() const;
    bool IsInterstitialReady() const;
    /// Without a loaded ad these do nothing at all.
    void ShowRewardedAd(Callback onEarned, Callback onClosed, const std::string& placement);
    void ShowInterstitial(Callback onClosed, const std::string& placement);

    const std::string rewardAdUnitId;
    const std::string interstitalAdUnitId;

private:
    void DelayedInit();
    void Init();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void LoadRewardedAd();
    void LoadInterstitial();

    int rewardRetryAttempt = 0; ///< Failed loads since the last good one.
    int interstitalRetryAttempt = 0;
    std::string rewardPlacement; ///< Of the ad that is showing.
    std::string interstitalPlacement;
    Callback onUserEarnedReward;
    Callback onRewardedAdClosed;
    Callback onInterstitialClosed;
};

} // namespace game
