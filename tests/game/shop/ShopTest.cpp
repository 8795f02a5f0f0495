/*
 * Drives the shop's treasury and summon panels by scripted taps in a running game and reads the
 * outcome from labels, quantities and node positions. Saved values that a case needs are set
 * before the fixture's opening steps, since those steps start the game. The waits of 0.4 seconds
 * let a panel finish its slide.
 */
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/units/Ally.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ShopTest : public support::GameTest {
protected:
    void OpenTreasury() {
        Play("set Current_Age 1");
        StartGame();
        Play("tap ShopTab\ntap TreasurySubTab\nwait 0.4");
    }
    void ClaimForAd() {
        Play("tap ClaimGemsButton");
        WatchAd();
    }
};

TEST_F(ShopTest, TheDailyGemsAreOneFreeClaimAndTwoForAdsUntilMidnight) {
    OpenTreasury();
    Play("tap ClaimGemsButton\nexpect Gems \"20\"");
    EXPECT_EQ(TextOf("AdsObject/Label"), "2/2");
    ClaimForAd();
    // Twenty seconds before midnight, less the time the ad takes, leave between 10s and 19s on the
    // counter; the later wait of 20 crosses into the new day.
    SetClock("2027-03-09T23:59:40");
    ClaimForAd();
    Play("expect Gems \"60\"");
    EXPECT_THAT(TextOf("CounterTimeObject/Label"), testing::MatchesRegex("1[0-9]s"));
    Wait(20);
    EXPECT_TRUE(IsShown("FreeObject"));
    Play("expect Number_Of_Times_Received_Gem_Ads 2");
}

TEST_F(ShopTest, TheExchangePaysTheSecondAllysPriceAndFollowsTheGems) {
    Play("set Gems \"30\"");
    OpenTreasury();
    const Button& exchange = *NodeNamed("ExchangeButton").GetComponent<Button>();
    EXPECT_FALSE(exchange.IsInteractable());
    // 30 + 20 gems make the 50 that the exchange uses up.
    Play("tap ClaimGemsButton\ntap ExchangeButton\nexpect Gems \"0\"");
    EXPECT_GT(DATA->coin->Quantity(), 0);
    EXPECT_EQ(DATA->coin->Quantity(), DATA->AgeInUse().allies[1]->price.Amount());
    EXPECT_FALSE(exchange.IsInteractable());
}

TEST_F(ShopTest, LeavingInTheMiddleOfASlideComesBackToTheSummonPanel) {
    OpenTreasury();
    // No wait follows the second sub-tab, so leaving the page cuts its slide short.
    Play("tap SummonSubTab\nwait 0.4\ntap TreasurySubTab\ntap CardsTab\ntap GoSummonButton\nwait 1");
    EXPECT_EQ(NodeNamed("SummonUI").Position().x, 0);
    EXPECT_FALSE(IsShown("Treasury"));
    Play("tap TreasurySubTab\nwait 0.4");
    EXPECT_FALSE(IsShown("SummonUI"));
}

} // namespace
} // namespace game
