/*
 * Runs a summon from a button: it opens the result popup, draws the cards into it, starts the
 * reveal, then refreshes the button and the summon panel. The kinds differ in how they draw and in
 * what comes first: the gem button checks and spends the price, and the ad button counts down its
 * remaining summons inside the ad's callback. Init redraws a button's labels and state, and being
 * virtual it does so for the actual kind after a summon.
 */
#include "game/summons/SummonButton.h"

#include "game/ads/AdsController.h"
#include "game/core/AudioController.h"
#include "game/items/Item.h"
#include "game/shop/ShopState.h"
#include "game/summons/SummonUI.h"
#include "game/summons/SummonedPopup.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIStatus.h"

namespace game {

void SummonButton::Describe(Fields& fields) {
    fields.Required(NAMED(button, summonAmountText, summonMusic));
    fields.AtLeast(0).Required(NAMED(summonAmount));
    fields.Action("OnSummon", &SummonButton::OnSummon);
}

void SummonButton::Init() {
    summonAmountText->SetParameter("x", std::to_string(summonAmount));
}

void SummonButton::OnSummon() {
    AUDIO->PlaySfx(summonMusic);
    // The popup has to exist before the draw, which hands it each card as it is added. ShowCards
    // waits until the draw is over, because the reveal walks the list of tiles.
    SummonedPopup& popup = POPUP->ShowPopup(POPUP->summonedPopup);
    DrawCards([&](Card& card) { popup.AddCardObject(card); });
    popup.ShowCards();
    Init();
    GAME_STATE->shopState->summonUI->Init();
}

void SummonFreeButton::Describe(Fields& fields) {
    SummonButton::Describe(fields);
    fields.IndexElsewhere().Required(NAMED(summonItemId));
}

void SummonWithGemButton::Describe(Fields& fields) {
    SummonButton::Describe(fields);
    fields.Required(NAMED(priceText, currency));
    fields.AtLeast(0).Required(NAMED(price));
    fields.Optional(NAMED(placement));
}

void SummonWithGemButton::OnActivated() {
    Init();
    // OnDeactivated passes the same event, object and method to end this, so the button follows
    // the currency only while it is active.
    EventBus::StartListening(currency->OnQuantityChangeString(), this, &SummonWithGemButton::Init);
}

void SummonWithGemButton::OnDeactivated() {
    EventBus::StopListening(currency->OnQuantityChangeString(), this, &SummonWithGemButton::Init);
}

void SummonWithGemButton::Init() {
    SummonButton::Init();
    priceText->SetText(std::to_string(price));
    button->Init(currency->Quantity() >= price);
}

void SummonWithGemButton::OnSummon() {
    // The spend has its own check and does not rely on the button's state. A quantity equal to the
    // price is enough.
    if (currency->Quantity() < price) return;
    currency->Spend(price, nullptr, placement);
    SummonButton::OnSummon();
}

void SummonWithAdsButton::Describe(Fields& fields) {
    SummonButton::Describe(fields);
    fields.Free().Required(NAMED(id));
    fields.Required(NAMED(numberOfSummonText));
    fields.AtLeast(0).Required(NAMED(maxNumberOfSummon));
}

void SummonWithAdsButton::Init() {
    SummonButton::Init();
    // The refill comes before the count is read, so the label and the button show the renewed
    // number.
    if (TimeReset().Renew()) NumberOfSummon().Set(maxNumberOfSummon);
    const int left = NumberOfSummon().Get();
    numberOfSummonText->SetText(fmt::format("{}/{}", left, maxNumberOfSummon));
    // The upper bound also disables the button when the stored count exceeds the maximum, such as
    // 5 stored against a maximum of 3.
    button->Init(left > 0 && left <= maxNumberOfSummon);
}

void SummonWithAdsButton::OnSummon() {
    const auto summon = [this] {
        // Counted down first, because the base OnSummon ends in Init, which reads this number for
        // the label.
        NumberOfSummon().Add(-1);
        SummonButton::OnSummon();
    };
    ADS->ShowRewardedAd({}, Guard(this, summon), "summon");
}

} // namespace game
