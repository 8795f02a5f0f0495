#include "game/ads/AdsController.h"

#include "game/ads/AdWidgets.h"
#include "game/ads/MaxAdsController.h"
#include "game/analytics/ZelkController.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/core/DataController.h"
#include "game/core/RemoteDocument.h"
#include "game/core/TimeController.h"
#include "game/core/Utilities.h"
#include "game/missions/DailyMissionController.h"
#include "game/ui/PopupController.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

const std::string INTERSTITIAL_KEY = "interstitial_info";

InterstitialInfo ReadInterstitialInfo(const Json& document) {
    return {.show = JsonFlag(document, "show"),
            .interval = float(NumberAtLeast(document, "interval", 0)),
            .numberBattlePlayRequire = int(NumberAtLeast(document, "numberBattlePlayRequire", 0)),
            .battlesNeeded = int(NumberAtLeast(document, "battlesNeeded", 0)),
            .timelineShow = int(NumberAtLeast(document, "timelineShow", 0)),
            .ageShow = int(NumberAtLeast(document, "ageShow", 0))};
}

} // namespace

void AdsController::Describe(Fields& fields) {
    fields.Action("LoadRemoteConfig", &AdsController::LoadRemoteConfig);
}

void AdsController::ShowRewardedAd(Callback onUserEarnedReward, Callback onRewardedAdClosed,
                                   const std::string& placement) {
    if (!MAX_ADS->IsRewardedAdReady() || !Utilities::IsOnline()) {
        POPUP->ShowPopup(POPUP->adNotReadyYetPopup);
        return;
    }
    const auto closed = [this, placement, onRewardedAdClosed = std::move(onRewardedAdClosed)] {
        FIREBASE_SERVICE->LogViewedAdsReward(placement);
        if (!placement.empty()) ZELK_CONTROLLER->AdsLogReward(zelk::AdActionType::view, placement);
        if (DailyMissionController* missions = DAILY_MISSION.Find())
            missions->ChangeProgressValue(DailyMission::WatchAds, 1);
        DATA->SetNumberRewardedAdsViewed(DATA->NumberRewardedAdsViewed() + 1);
        ZELK_CONTROLLER->AdjustLogNumberRewardedAdsShowed(DATA->NumberRewardedAdsViewed());
        if (onRewardedAdClosed) onRewardedAdClosed();
        SetTimeResetInterstitial(TIME_CONTROLLER->GetDateTimeNow());
    };
    const auto earned = [placement, onUserEarnedReward = std::move(onUserEarnedReward)] {
        FIREBASE_SERVICE->LogShowAdsReward(placement);
        if (!placement.empty()) ZELK_CONTROLLER->AdsLogReward(zelk::AdActionType::show, placement);
        if (onUserEarnedReward) onUserEarnedReward();
    };
    MAX_ADS->ShowRewardedAd(earned, closed, placement);
}

void AdsController::ShowInterstitial(Callback onInterstitialClosed, const std::string& placement) {
    if (!IsInterstitialDue()) {
        if (onInterstitialClosed) onInterstitialClosed();
        return;
    }
    MAX_ADS->ShowInterstitial(std::move(onInterstitialClosed), placement);
    SetTimeResetInterstitial(TIME_CONTROLLER->GetDateTimeNow());
    SetBattlesNeededToShowInterstitial(0);
}

bool AdsController::IsInterstitialDue() const {
    if (!interstitialInfo) return false;
    const InterstitialInfo& rules = *interstitialInfo;
    const std::chrono::duration<double> sinceLastAd{timeResetInterstitial.SecondsElapsed()};
    return DATA->TimelineAndAgeCondition(rules.timelineShow, rules.ageShow) && MAX_ADS->IsInterstitialReady() &&
           rules.show && sinceLastAd.count() >= rules.interval &&
           BattlesNeededToShowInterstitial() >= rules.battlesNeeded &&
           DATA->NumberOfTimePlayBattle() >= rules.numberBattlePlayRequire;
}

void AdsController::Start() {
    // The fetch may come late or never, and its fallback is this text: a shipped one that does not fit stops the start.
    LoadLocalDocument(INTERSTITIAL_KEY, ReadInterstitialInfo);
}

void AdsController::LoadRemoteConfig() {
    const auto read = [this](const Json& document) { interstitialInfo = ReadInterstitialInfo(document); };
    if (!LoadDocument(INTERSTITIAL_KEY, FIREBASE_SERVICE->GetInterstitialInfoData(), read) &&
        !LoadDocument(INTERSTITIAL_KEY, LocalDocument(INTERSTITIAL_KEY), read))
        return;
    SetTimeResetInterstitial(MIN_DATE_TIME);
    SetBattlesNeededToShowInterstitial(interstitialInfo->battlesNeeded);
}

} // namespace game
