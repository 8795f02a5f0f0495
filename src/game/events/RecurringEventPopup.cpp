/*
 * Runs an event's shop, from the first explanation to the purchase. Each entry draws its price and
 * reward tiles once in Boot, and afterwards only its affordable state changes. The popup refreshes
 * that state on opening and whenever the currency's quantity changes, and it closes itself when
 * the event's countdown ends.
 */
#include "game/events/RecurringEventPopup.h"

#include "game/core/DailyReset.h"
#include "game/events/RecurringEvent.h"
#include "game/items/Resource.h"
#include "game/ui/ItemQuantityBar.h"
#include "game/ui/RewardObject.h"
#include "game/ui/UIStatus.h"

namespace game {

void BuyRecurringEventItemButton::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(resourceAmount));
    fields.Required(NAMED(rewards, rewardsTransform, rewardObjectTemplate, uiStatus, resourceAmountText));
}

void BuyRecurringEventItemButton::Boot() {
    Utilities::ShowQuantity(*resourceAmountText, resourceAmount);
    for (const ItemStack& reward : rewards)
        Instantiate(*rewardObjectTemplate, *rewardsTransform).Init(reward, false, false);
}

void BuyRecurringEventItemButton::ShowAffordable(std::int64_t stock) {
    uiStatus->Init(stock >= resourceAmount);
}

void RecurringEventPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(mainUi, howToPlayUi, resourceBar, timeText, buyItemButtons));
    fields.Action("BuyItem", &RecurringEventPopup::BuyItem);
    fields.Action("ShowItemInfor", &RecurringEventPopup::ShowItemInfor);
    fields.Action("ShowHowToPlayUi", &RecurringEventPopup::ShowHowToPlayUi);
    fields.Action("HideHowToPlayUi", &RecurringEventPopup::HideHowToPlayUi);
}

void RecurringEventPopup::OnDeactivated() {
    // Init listens through the event's resource and this stops through the bar's item, so the bar
    // has to show that same resource.
    EventBus::StopListening(resourceBar->item->OnQuantityChangeString(), this, &RecurringEventPopup::UpdateEntries);
}

void RecurringEventPopup::Init(const RecurringEvent& event) {
    recurringEvent = event;
    StartRoutine(CountDownTime());
    UpdateEntries();
    // Despite its name, the flag is true once the popup has been opened. It must be read before it
    // is set: false shows the explanation, true goes straight to the shop.
    ShowLayer(!event.FirstTimeOpenEventPopup().Get());
    event.FirstTimeOpenEventPopup().Set(true);
    EventBus::StartListening(event.resource->OnQuantityChangeString(), this, &RecurringEventPopup::UpdateEntries);
}

Routine RecurringEventPopup::CountDownTime() {
    co_await CountDownOn(*timeText, recurringEvent->End());
    Close();
}

void RecurringEventPopup::BuyItem(const BuyRecurringEventItemButton& entry) {
    Resource& currency = *recurringEvent->resource;
    // The stock is tested here as well, whatever state the entry shows; too little leaves currency
    // and rewards untouched.
    if (currency.Quantity() < entry.resourceAmount) return;
    currency.Spend(entry.resourceAmount, resourceBar->quantityText, recurringEvent->id);
    for (const ItemStack& reward : entry.rewards) reward.Grant(entry.rewardsTransform, recurringEvent->id);
}

void RecurringEventPopup::ShowLayer(bool howToPlay) {
    howToPlayUi->SetActive(howToPlay);
    // The two layers are opposites, so exactly one of them is switched on.
    mainUi->SetActive(!howToPlay);
}

void RecurringEventPopup::UpdateEntries() {
    for (BuyRecurringEventItemButton* entry : buyItemButtons) entry->ShowAffordable(resourceBar->item->Quantity());
}

} // namespace game
