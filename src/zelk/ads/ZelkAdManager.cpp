/*
 * Chooses who plays a video or an interstitial: the in-house controller or another ad component at
 * or below this node. ShowVideoAds and ShowInterstitial wrap both attempts in functions for
 * Choose, which asks the service for the preferred source and tries the two in that order until
 * one returns true. The other sources must have been collected in Boot by then. Readiness is
 * tested when an attempt runs, not when the ad is requested, because the service's answer can come
 * later.
 */
#include "zelk/ads/ZelkAdManager.h"

#include "engine/assets/Fields.h"
#include "zelk/ZelkCore.h"
#include "zelk/ads/ZelkAds.h"

namespace zelk {
namespace {

// The result says whether there was a source to play, which is how Choose knows whether to try the
// other side.
bool PlayVideo(IAdsInterface* source, const AdCallback& onUserEarnedReward, const AdCallback& onAdClosed) {
    if (source) source->ShowVideoAds(onUserEarnedReward, onAdClosed);
    return source;
}

bool PlayInterstitial(IAdsInterface* source, const AdCallback& onShowCompleted, const AdCallback& onAdClosed) {
    if (!source) return false;
    source->ShowInterstitial(onAdClosed);
    // IAdsInterface::ShowInterstitial takes no such callback, so it is run here. Without a source
    // neither callback runs, which leaves them for the next attempt.
    if (onShowCompleted) onShowCompleted();
    return true;
}

} // namespace

void ZelkAdManager::Describe(engine::Fields& fields) {
    fields.Optional(NAMED(adInhouseController));
}

void ZelkAdManager::CollectSources() {
    for (Component* component : GetNode().GetComponentsInChildren<Component>()) {
        // The cast goes sideways from Component to an interface that the component may also
        // implement. The in-house controller implements it too, but is left out because it is
        // tried through its own handle.
        if (dynamic_cast<IAdsInterface*>(component) && !dynamic_cast<AdInhouseController*>(component)) {
            adOutHouseController.emplace_back(component);
        }
    }
}

IAdsInterface* ZelkAdManager::ReadyOutHouse(ReadyTest isReady) const {
    for (Component* component : adOutHouseController) {
        // A handle that yields null casts to null and is skipped. Among the rest, the first ready
        // one in collection order wins.
        auto* source = dynamic_cast<IAdsInterface*>(component);
        if (source && (source->*isReady)()) return source;
    }
    return nullptr;
}

IAdsInterface* ZelkAdManager::ReadyInHouse(ReadyTest isReady) const {
    IAdsInterface* source = adInhouseController.Get();
    return source && (source->*isReady)() ? source : nullptr;
}

void ZelkAdManager::ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) {
    // The lambdas copy the callbacks, since they may run after this method has returned.
    Choose(
        ZelkAdsStore::VideoType(), [=, this] { return ShowVideoAdsInHouse(onUserEarnedReward, onAdClosed); },
        [=, this] { return ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed); }, false);
}

void ZelkAdManager::ShowInterstitial(AdCallback onShowCompleted, AdCallback onAdClosed) {
    Choose(
        ZelkAdsStore::InterstitialType(), [=, this] { return ShowInterstitialInHouse(onShowCompleted, onAdClosed); },
        [=, this] { return ShowInterstitialOutHouse(onShowCompleted, onAdClosed); }, true);
}

void ZelkAdManager::Choose(ZelkAdsType type, std::function<bool()> showInHouse, std::function<bool()> showOutHouse,
                           bool warns) {
    // With no in-house controller there is nothing to choose between, so the service is not asked.
    if (!adInhouseController) {
        showOutHouse();
        return;
    }
    const auto warn = [warns](std::string_view message) {
        if (warns) ZelkCore::Instance().LogWarning(message);
    };
    const auto loadInHouse = [this, type] {
        // Tests the handle again, as the controller may have gone by the time the answer arrives.
        if (adInhouseController) adInhouseController->LoadAds(type);
    };
    // If the answer is InHouse but nothing in-house is ready, an in-house load is requested and
    // the other sources get this ad. If it is OutHouse, the in-house load is requested only after
    // both sides have failed. Without a core the answer never comes and neither side is tried.
    ZelkAds::GetAdSource(type, engine::Guard(this, [=](AdSourceType source) {
                             if (source == AdSourceType::InHouse) {
                                 if (showInHouse()) return;
                                 loadInHouse();
                                 showOutHouse();
                                 return;
                             }
                             if (showOutHouse()) return;
                             warn("No Ads OutHouse");
                             if (showInHouse()) return;
                             warn("No Ads Inhouse");
                             loadInHouse();
                         }));
}

bool ZelkAdManager::ShowVideoAdsOutHouse(const AdCallback& onUserEarnedReward, const AdCallback& onAdClosed) {
    return PlayVideo(ReadyOutHouse(&IAdsInterface::IsVideoRewardAdsReady), onUserEarnedReward, onAdClosed);
}

bool ZelkAdManager::ShowVideoAdsInHouse(const AdCallback& onUserEarnedReward, const AdCallback& onAdClosed) {
    return PlayVideo(ReadyInHouse(&IAdsInterface::IsVideoRewardAdsReady), onUserEarnedReward, onAdClosed);
}

bool ZelkAdManager::ShowInterstitialOutHouse(const AdCallback& onShowCompleted, const AdCallback& onAdClosed) {
    return PlayInterstitial(ReadyOutHouse(&IAdsInterface::IsInterstitialAdsReady), onShowCompleted, onAdClosed);
}

bool ZelkAdManager::ShowInterstitialInHouse(const AdCallback& onShowCompleted, const AdCallback& onAdClosed) {
    return PlayInterstitial(ReadyInHouse(&IAdsInterface::IsInterstitialAdsReady), onShowCompleted, onAdClosed);
}

} // namespace zelk
