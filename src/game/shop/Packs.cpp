/*
 * Hands out the daily gems and trades gems for coins. GemPackFree keeps its remaining claims in
 * preferences, and activation, a claim and the end of the midnight countdown all lead back to
 * Init, which refills the counts if the day has turned and redraws the card.
 * ExchangeGemsForCoinsPack redraws whenever the gem quantity changes while it is active, and both
 * its paid and its tutorial path end in PayCoins.
 */
#include "game/shop/Packs.h"

#include "game/ads/AdsController.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/items/Resource.h"
#include "game/ui/UIStatus.h"
#include "game/units/Ally.h"

namespace game {
namespace {
constexpr int PRICED_ALLY = 1;
constexpr const char* GEM_PACK_PLACEMENT = "gem_pack_free";
constexpr const char* EXCHANGE_PLACEMENT = "exchange_gems_for_coins";
} // namespace

void GemPack::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(gem));
    fields.Required(NAMED(gemIcon));
}

void GemPackFree::Describe(Fields& fields) {
    GemPack::Describe(fields);
    fields.Required(NAMED(notificationIcon, freeObject, adsObject, counterTimeObject, timeText, numberAdsText, button));
    fields.AtLeast(0).Required(NAMED(dailyFreeClaims, dailyAdClaims));
    fields.Action("OnRecieve", &GemPackFree::OnRecieve);
}

void GemPackFree::Init(bool canReset) {
    if (canReset) {
        freeClaims.Set(dailyFreeClaims);
        adClaims.Set(dailyAdClaims);
    }
    // With one free and two ad claims a day, the card first offers the free one, then the ad with
    // 2/2 and 1/2, and with both counts at 0 the countdown.
    const bool free = freeClaims.Get() > 0;
    const bool available = free || adClaims.Get() > 0;
    notificationIcon->SetActive(available);
    button->SetInteractable(available);
    freeObject->SetActive(free);
    adsObject->SetActive(available && !free);
    counterTimeObject->SetActive(!available);
    numberAdsText->SetText(fmt::format("{}/{}", adClaims.Get(), dailyAdClaims));
    // Stopped first, so that repeated calls never leave two countdowns running.
    countdown.Stop();
    if (!available) countdown = StartRoutine(CounterTimeToNextTimeReceive());
}

Routine GemPackFree::CounterTimeToNextTimeReceive() {
    co_await CountDownOn(*timeText, TIME_CONTROLLER->NextMidnight());
    // Init stops the handle of this very routine, so it stays the last step.
    Init(timeReset.Renew());
}

// The free claim goes first. An ad claim is taken off in the reward callback, not when the ad is
// requested.
void GemPackFree::OnRecieve() {
    if (freeClaims.Get() > 0)
        Claim(freeClaims);
    else if (adClaims.Get() > 0)
        ADS->ShowRewardedAd({}, Guard(this, [this] { Claim(adClaims); }), GEM_PACK_PLACEMENT);
}

void GemPackFree::Claim(const Pref<int>& claims) {
    DATA->gem->Add(gem, gemIcon, nullptr, {}, GEM_PACK_PLACEMENT);
    // Comes before Init, so that a refill on a new day overwrites the lowered count instead of
    // being lowered itself.
    claims.Add(-1);
    // Midnight may have passed with the pack on screen, and the countdown would then skip the new day.
    Init(timeReset.Renew());
}

void ExchangeGemsForCoinsPack::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(gemAmount));
    fields.Required(NAMED(coinAmountTransform, exchangeButton, gemAmountText, coinAmountText));
    fields.Action("OnExchange", &ExchangeGemsForCoinsPack::OnExchange);
    fields.Action("OnExchangeTutorial", &ExchangeGemsForCoinsPack::OnExchangeTutorial);
}

void ExchangeGemsForCoinsPack::OnActivated() {
    // The event reports only later changes, so the first drawing is done here.
    Init();
    gemEvent = DATA->gem->OnQuantityChangeString();
    EventBus::StartListening(gemEvent, this, &ExchangeGemsForCoinsPack::Init);
}

void ExchangeGemsForCoinsPack::OnDeactivated() {
    EventBus::StopListening(gemEvent, this, &ExchangeGemsForCoinsPack::Init);
}

void ExchangeGemsForCoinsPack::Init() {
    // Read anew on each call, since the price follows the age in use; an age with fewer than two
    // allies makes at() throw.
    coinAmount = DATA->AgeInUse().allies.at(PRICED_ALLY)->price.Amount();
    exchangeButton->Init(DATA->gem->Quantity() >= gemAmount);
    Utilities::ShowQuantity(*gemAmountText, gemAmount);
    Utilities::ShowQuantity(*coinAmountText, coinAmount);
}

void ExchangeGemsForCoinsPack::OnExchange() {
    if (DATA->gem->Quantity() < gemAmount) return;
    DATA->gem->Spend(gemAmount, nullptr, EXCHANGE_PLACEMENT);
    PayCoins(EXCHANGE_PLACEMENT);
}

// Pays the coinAmount that Init last read, which is also the figure on the card.
void ExchangeGemsForCoinsPack::PayCoins(const std::string& placement) {
    DATA->coin->Add(coinAmount, coinAmountTransform, nullptr, {}, placement);
    Init();
}

} // namespace game
