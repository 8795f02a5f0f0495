#include "game/ads/AdsController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using AdsTest = support::GameTest;

TEST_F(AdsTest, ARewardedAdHoldsTheGameStillAndPaysOnlyWhenWatchedThrough) {
    StartGame();
    int paid = 0;
    ADS->ShowRewardedAd(
        {}, [&] { ++paid; }, "x2_speed");
    EXPECT_EQ(Time().scale, 0);
    Play("wait 1\ntap AdClickButton\ntap AdCloseButton\nwait 5");
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Time().scale, 1);

    ADS->ShowRewardedAd(
        {}, [&] { ++paid; }, "x2_speed");
    WatchAd();
    EXPECT_EQ(paid, 1);
    Play("expect Number_Rewarded_Ads_Viewed 1");
}

} // namespace
} // namespace game
