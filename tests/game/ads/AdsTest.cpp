/*
 * Drives rewarded ads and interstitials through the ads controller with a test ad in place of a
 * real one. Rewarded ads are checked for stopping the game and for paying only when watched
 * through, interstitials for the rules that decide whether one appears. Both are checked for
 * recovering after a failed load. The rules come from a remote document or from local text, and
 * the tests move the clock, the counters and the served values to put each rule at its limit.
 */
#include "game/ads/AdsController.h"
#include "game/ads/MaxAdsController.h"
#include "game/core/DataController.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace game {
namespace {

using namespace testing;

class AdsTest : public support::GameTest {
protected:
    // Counts payments in the fixture, so a test can make several offers and still tell from the
    // total which of them paid.
    void Offer() {
        ADS->ShowRewardedAd(
            {}, [this] { ++paid; }, "x2_speed");
    }

    /// Asks for an interstitial and closes it. The callback must run once, either way.
    bool ShowsInterstitial() {
        int closed = 0;
        ADS->ShowInterstitial([&] { ++closed; }, "win_collect_x1_coin");
        const bool shown = IsShown("TestAd");
        // Without an ad the callback must already have run inside the call, so closed is 1 at
        // once; with an ad it must wait until the ad is closed. The callback refers to this local,
        // so the ad has to be over before the method returns.
        EXPECT_EQ(closed, !shown);
        if (shown) WatchAd();
        EXPECT_EQ(closed, 1);
        return shown;
    }

    int paid = 0;
};

TEST_F(AdsTest, ARewardedAdHoldsTheGameStillAndPaysOnlyWhenWatchedThrough) {
    StartGame();
    Offer();
    EXPECT_EQ(Time().scale, 0);
    // Closing after one second is too early for the reward. The game still has to run at its
    // normal speed again, whether or not the ad paid.
    Play("wait 1\ntap AdClickButton\ntap AdCloseButton\nwait 5");
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Time().scale, 1);

    Offer();
    WatchAd();
    EXPECT_EQ(paid, 1);
    Play("expect Number_Rewarded_Ads_Viewed 1");
    Offer(); // The game must also be able to quit under an ad.
}

TEST_F(AdsTest, AnOwnerDestroyedDuringTheAdIsLeftAlone) {
    StartGame();
    Node& owner = Scenes().SceneRoot().AddChild("Owner");
    ADS->ShowRewardedAd({}, Guard(&owner, [this] { ++paid; }), "summon");
    // The owner goes while the ad is still up. Guard ties the callback to the node, so the payment
    // is dropped, yet the ad counts as viewed.
    owner.Destroy();
    WatchAd();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(DATA->NumberRewardedAdsViewed(), 1);
}

TEST_F(AdsTest, WithoutAnAdNothingIsPaidAndTheNextOneStillComes) {
    StartGame();
    // Two different failures are tried: with no network a popup has to be dismissed, and with
    // display switched off the game has an ad that never appears. Neither may block the offer that
    // follows.
    Play("network off");
    Offer();
    Play("wait 1\ntap AdNotReadyYetPopup/OkButton\nnetwork on\nwait 1");

    Configure("standIns: {ads: {display: false}}");
    Offer();
    EXPECT_FALSE(IsShown("TestAd"));
    Configure("standIns: {ads: {display: true}}");
    Wait(1);
    EXPECT_EQ(paid, 0);
    Offer();
    WatchAd();
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterGrowingDelays) {
    Configure("standIns: {latency: 0, ads: {fill: false}}");
    SkipIntroductions();
    // Loads fail at 0.2 s, then rewarded ones 2, 6, 12, 20, 30 and 42 s later and interstitials 2, 6, 14, 30 and 62.
    Wait(63);
    Configure("standIns: {ads: {fill: true}}");
    // Measured from the first failure at 0.2 s, so the results can be compared with sums of
    // delays. Rewarded ads are asked for first because they are ready first.
    const auto secondsUntil = [&](const std::function<bool()>& ready) {
        player->WaitUntil(ready, 100);
        return Time().now - 0.2;
    };
    // The rewarded delay grows by 2 s a failure up to 12 s and stays there: 42, 54, 66.
    EXPECT_NEAR(secondsUntil([] { return MAX_ADS->IsRewardedAdReady(); }), 42 + 12 + 12, 0.5);
    // The interstitial delay doubles each time: 2, 4, 8, 16, 32 and then 64, which makes 126 s.
    EXPECT_NEAR(secondsUntil([] { return MAX_ADS->IsInterstitialReady(); }), 62 + 64, 0.5);
}

TEST_F(AdsTest, AnInterstitialNeedsEveryRuleToHold) {
    support::ServeRemoteConfig({{"interstitial_info", R"({"show": true, "interval": 60, "numberBattlePlayRequire": 5,
                                                          "battlesNeeded": 3, "timelineShow": 1, "ageShow": 2})"}});
    StartGame();
    EXPECT_EQ(ADS->BattlesNeededToShowInterstitial(), 3);
    // The first case has each value exactly at its limit. Timeline and age count as a pair:
    // timeline 2 passes even with age 0, while timeline 0 fails even with age 6. Every later case
    // is one short in a single value.
    const struct {
        int timeline, age, played, counted, secondsAgo;
        bool shows;
    } cases[] = {
        {1, 2, 5, 3, 60, true},  {2, 0, 5, 3, 60, true},  {0, 6, 5, 3, 60, false}, {1, 1, 5, 3, 60, false},
        {1, 2, 4, 3, 60, false}, {1, 2, 5, 2, 60, false}, {1, 2, 5, 3, 59, false},
    };
    for (const auto& c : cases) {
        DATA->SetCurrentTimeline(c.timeline);
        DATA->SetCurrentAge(c.age);
        DATA->SetNumberOfTimePlayBattle(c.played);
        ADS->SetBattlesNeededToShowInterstitial(c.counted);
        ADS->SetTimeResetInterstitial(DeviceNow() - std::chrono::seconds(c.secondsAgo));
        EXPECT_EQ(ShowsInterstitial(), c.shows) << "case " << &c - cases;
        // Showing an interstitial uses up the counted battles, while a refusal leaves the count as
        // it was.
        EXPECT_EQ(ADS->BattlesNeededToShowInterstitial(), c.shows ? 0 : c.counted);
    }

    // The last case left the cooldown at 59 s, so without the rewarded ad it would be over now.
    // The refusal 55 s after that ad shows that a rewarded ad starts the cooldown again.
    Wait(5);
    Offer();
    WatchAd();
    Wait(55);
    EXPECT_FALSE(ShowsInterstitial());
    Wait(5);
    EXPECT_TRUE(ShowsInterstitial());
    // The interstitial just shown set the count to 0. Putting it back leaves the cooldown as the
    // only reason for the next refusal.
    ADS->SetBattlesNeededToShowInterstitial(3);
    EXPECT_FALSE(ShowsInterstitial());

    // A cooldown started while the clock ran far ahead lasts its own length once the clock is right.
    ADS->SetTimeResetInterstitial(DeviceNow() + std::chrono::days(70 * 365));
    EXPECT_FALSE(ShowsInterstitial());
    Wait(61);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdsTest, TheLocalRulesServeForAnEmptyOrBrokenRemoteValue) {
    Play("set Current_Timeline 1\nset Number_Of_Time_Play_Battle 99");
    // An empty, unreadable or wrongly typed value falls back to the local rules, which timeline 1
    // and 99 battles satisfy. An empty object is a readable document, so it is used, and it shows
    // nothing.
    for (const auto& [remote, shows] :
         {std::pair("", true), {"{nonsense", true}, {R"({"show": 7})", true}, {"{}", false}}) {
        support::ServeRemoteConfig({{"interstitial_info", remote}});
        Restart();
        EXPECT_EQ(ShowsInterstitial(), shows) << remote;
    }
    EXPECT_TRUE(log.Contains("interstitial_info is not used"));
}

} // namespace
} // namespace game
