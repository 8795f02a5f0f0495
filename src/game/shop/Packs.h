/// What the shop offers besides summons: the daily gems, and coins for gems.
#pragma once

#include "game/core/DailyReset.h"

namespace game {

class ButtonStatus;

class GemPack : public GameComponent {
public:
    void Describe(Fields& fields) override;

protected:
    int gem = 0; ///< For each claim.
    Handle<Node> gemIcon;
};

/// The daily gems: one free claim, then two for an ad each.
class GemPackFree : public GemPack {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { Init(timeReset.Renew()); }

    void OnRecieve();

private:
    void Init(bool canReset);
    void Claim(const Pref<int>& claims);
    Routine CounterTimeToNextTimeReceive();

    int dailyFreeClaims = 0; ///< Given back at each midnight, then as many for an ad each.
    int dailyAdClaims = 0;
    DailyReset timeReset{"Gem_Free_Button_Time_Reset"};
    Pref<int> freeClaims{"Number_Of_Times_Received_Gem_Free"}; ///< Those left today.
    Pref<int> adClaims{"Number_Of_Times_Received_Gem_Ads"};
    Handle<Node> notificationIcon, freeObject, adsObject, counterTimeObject;
    Handle<Text> timeText, numberAdsText;
    Handle<Button> button;
    RoutineHandle countdown;
};

/// Pays the price of the age's second ally, so that it keeps its worth from age to age.
class ExchangeGemsForCoinsPack : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Init();
    void OnExchange();
    /// The same coins, for nothing.
    void OnExchangeTutorial() { PayCoins("exchange_gems_for_coins_tutorial"); }

private:
    void PayCoins(const std::string& placement);

    int gemAmount = 0;
    std::int64_t coinAmount = 0;
    Handle<Node> coinAmountTransform;
    Handle<ButtonStatus> exchangeButton;
    Handle<Text> gemAmountText, coinAmountText;
    std::string gemEvent; ///< Kept, since the save's controller may be gone before the page when the game quits.
};

} // namespace game
