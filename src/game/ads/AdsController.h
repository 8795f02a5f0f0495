/// The one place through which the game asks for an ad: the bookkeeping of a rewarded ad, and the rules that decide
/// whether an interstitial is due.
#pragma once

#include "game/core/DailyReset.h"
#include "game/core/Singleton.h"

namespace game {

struct InterstitialInfo {
    bool show = false;
    float interval = 0;              ///< Seconds since the last interstitial or rewarded ad.
    int numberBattlePlayRequire = 0; ///< Battles ever played.
    int battlesNeeded = 0;           ///< Battles since the last interstitial.
    int timelineShow = 0;
    int ageShow = 0;
};

class AdsController : public SingletonPersistent<AdsController> {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Grant the reward in `onRewardedAdClosed`, under a Guard. The callbacks run only for an ad watched through, so
    /// leave the button usable. With no ad or no network, the ad-not-ready popup opens.
    void ShowRewardedAd(Callback onUserEarnedReward, Callback onRewardedAdClosed, const std::string& placement);
    /// The callback runs at once when none is due, and never when the ad fails to display.
    void ShowInterstitial(Callback onInterstitialClosed, const std::string& placement);
    /// Also lets the next battle end with an interstitial, whatever the cooldown and the count were.
    void LoadRemoteConfig();

    /// The start of the cooldown.
    DateTime TimeResetInterstitial() const { return timeResetInterstitial.Get(); }
    void SetTimeResetInterstitial(DateTime time) { timeResetInterstitial.Set(time); }
    /// Battles counted since the last interstitial.
    int BattlesNeededToShowInterstitial() const { return battlesCounted.Get(0, std::numeric_limits<int>::max() - 1); }
    void SetBattlesNeededToShowInterstitial(int count) { battlesCounted.Set(count); }

private:
    bool IsInterstitialDue() const;

    std::optional<InterstitialInfo> interstitialInfo;
    TimerStart timeResetInterstitial{"Time_Reset_Interstitial"};
    Pref<int> battlesCounted{"Battles_Needed_To_Show_Interstitial"};
};

} // namespace game
