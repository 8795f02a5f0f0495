/*
 * Shows rewarded ads and interstitials through the mediation service and keeps the next of each
 * kind loading. Start leads through a short delay to Init, which installs the handlers of a kind
 * and then asks for its first ad. From there the events drive the loop: a hidden ad or a failed
 * display loads again at once, a failed load after a growing delay. A show call leaves its
 * callbacks and placement in fields, which the handlers read when the events arrive.
 */
#include "game/ads/MaxAdsController.h"

#include "engine/assets/DataFolder.h"
#include "game/analytics/ZelkController.h"
#include "game/core/GameSettings.h"
#include "platform/AdMediation.h"

namespace game {

using platform::AdKind;
using zelk::AdActionType;

namespace {

constexpr float INIT_DELAY_SECONDS = 0.2f;
/// The delay before a new load stops growing at this many failures.
constexpr int LONGEST_BACK_OFF = 6;

platform::AdMediation& Mediation() {
    return *Platform().adMediation;
}

/// Takes a copy, since the callback may ask for another ad and so replace itself.
void Run(Callback callback) {
    if (callback) callback();
}

} // namespace

MaxAdsController::MaxAdsController()
    : rewardAdUnitId(Settings<GameSettings>().mediation.rewardedAdUnitId),
      interstitalAdUnitId(Settings<GameSettings>().mediation.interstitialAdUnitId) {}

void MaxAdsController::OnDestroyed() {
    // The copy in a reloaded scene destroys itself, and must leave the handlers of the first alone.
    if (!Instance() || Instance() == this) Mediation().SetHandlers(AdKind::Rewarded, {});
}

bool MaxAdsController::IsRewardedAdReady() const {
    return Mediation().IsReady(AdKind::Rewarded, rewardAdUnitId);
}

bool MaxAdsController::IsInterstitialReady() const {
    return Mediation().IsReady(AdKind::Interstitial, interstitalAdUnitId);
}

void MaxAdsController::ShowRewardedAd(Callback onEarned, Callback onClosed, const std::string& placement) {
    if (!IsRewardedAdReady()) return;
    // Stored before Show, since the handlers read these fields once the ad's events come in. The
    // check above keeps a refused call from replacing what an earlier ad still needs.
    onUserEarnedReward = std::move(onEarned);
    onRewardedAdClosed = std::move(onClosed);
    rewardPlacement = placement;
    Mediation().Show(AdKind::Rewarded, rewardAdUnitId, placement);
}

void MaxAdsController::ShowInterstitial(Callback onClosed, const std::string& placement) {
    if (!IsInterstitialReady()) return;
    onInterstitialClosed = std::move(onClosed);
    interstitalPlacement = placement;
    Mediation().Show(AdKind::Interstitial, interstitalAdUnitId, placement);
}

void MaxAdsController::DelayedInit() {
    After(INIT_DELAY_SECONDS, [this] { Init(); });
}

void MaxAdsController::Init() {
    Mediation().Initialize(Guard(this, [this] {
        Mediation().SetDoNotSell(false);
        InitializeRewardedAds();
        InitializeInterstitialAds();
    }));
}

void MaxAdsController::InitializeRewardedAds() {
    platform::AdHandlers on;
    on.loaded = [this] { rewardRetryAttempt = 0; };
    on.loadFailed = [this] {
        // Grows by two seconds a failure: 2, 4, 6 and so on up to 12 at the sixth, where it stays.
        // The count itself runs on until a load succeeds.
        After(2.0f * float(std::min(LONGEST_BACK_OFF, ++rewardRetryAttempt)), [this] { LoadRewardedAd(); });
    };
    on.displayFailed = [this] { LoadRewardedAd(); };
    on.clicked = [this] {
        if (!rewardPlacement.empty()) ZELK_CONTROLLER->AdsLogReward(AdActionType::click, rewardPlacement);
    };
    on.hidden = [this] {
        LogInfo("On Ad Closed");
        LoadRewardedAd();
    };
    on.rewardReceived = [this] {
        // The closed callback runs here and not in `hidden`, so an ad that earns no reward runs
        // neither. Clearing the placement afterwards ends the click reports until the next show.
        Run(onRewardedAdClosed);
        Run(onUserEarnedReward);
        rewardPlacement.clear();
        LogInfo("On User Earned Reward");
    };
    on.revenuePaid = [](const platform::AdImpression& impression) {
        LogError("log revenue");
        ZELK_CONTROLLER->AdImpressionLog(&impression);
    };
    Mediation().SetHandlers(AdKind::Rewarded, std::move(on));
    LoadRewardedAd();
}

void MaxAdsController::InitializeInterstitialAds() {
    // Copied into the handlers, which outlive this function. With an empty placement nothing is
    // reported.
    const auto report = [this](AdActionType action) {
        if (!interstitalPlacement.empty()) ZELK_CONTROLLER->AdsLogInterstitial(action, interstitalPlacement);
    };
    platform::AdHandlers on;
    on.loaded = [this] { interstitalRetryAttempt = 0; };
    on.loadFailed = [this] {
        // Doubles with each failure, unlike the rewarded delay: 2, 4, 8, 16, 32, then 64 seconds
        // from the sixth on.
        After(float(1 << std::min(LONGEST_BACK_OFF, ++interstitalRetryAttempt)), [this] { LoadInterstitial(); });
    };
    on.displayed = [report] { report(AdActionType::show); };
    on.displayFailed = [this] { LoadInterstitial(); };
    on.clicked = [report] { report(AdActionType::click); };
    on.hidden = [this, report] {
        Run(onInterstitialClosed);
        // Reads the placement, so the clearing has to come after it.
        report(AdActionType::view);
        LoadInterstitial();
        interstitalPlacement.clear();
    };
    Mediation().SetHandlers(AdKind::Interstitial, std::move(on));
    LoadInterstitial();
}

void MaxAdsController::LoadRewardedAd() {
    Mediation().Load(AdKind::Rewarded, rewardAdUnitId);
}

void MaxAdsController::LoadInterstitial() {
    Mediation().Load(AdKind::Interstitial, interstitalAdUnitId);
}

} // namespace game
