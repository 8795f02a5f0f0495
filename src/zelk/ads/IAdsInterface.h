/// A source of rewarded videos and interstitials.
#pragma once

#include <functional>

namespace zelk {

using AdCallback = std::function<void()>;

// Lets the ad manager treat the in-house controller and other ad components alike: it tests
// readiness first, then calls the matching Show method with the caller's callbacks.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() const = 0;
    virtual bool IsInterstitialAdsReady() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) = 0;
    virtual void ShowInterstitial(AdCallback onAdClosed) = 0;
};

} // namespace zelk
