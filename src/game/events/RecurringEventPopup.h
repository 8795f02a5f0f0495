/// An event's shop, with a second layer that explains the event.
#pragma once

#include "game/items/Item.h"
#include "game/ui/Popup.h"

namespace game {

class ItemQuantityBar;
class RecurringEvent;
class RewardObject;
class UIStatus;

/// One entry of the shop.
class BuyRecurringEventItemButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Boot() override;

    void ShowAffordable(std::int64_t stock);

    std::int64_t resourceAmount = 0; ///< The price.
    std::vector<ItemStack> rewards;
    // Holds the reward tiles, and is also the node handed to each reward when it is granted.
    Handle<Node> rewardsTransform;

private:
    Template<RewardObject> rewardObjectTemplate;
    Handle<UIStatus> uiStatus;
    Handle<Text> resourceAmountText;
};

class RecurringEventPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override;

    // Must come before BuyItem and the countdown, which both read the event stored here.
    void Init(const RecurringEvent& event);
    void BuyItem(const BuyRecurringEventItemButton& entry);
    // A toggle: the same action opens and closes the information. It goes by the node's own
    // switch, not by whether its parents are active.
    void ShowItemInfor(Node& information) { information.SetActive(!information.IsActiveSelf()); }
    void ShowHowToPlayUi() { ShowLayer(true); }
    void HideHowToPlayUi() { ShowLayer(false); }

private:
    void ShowLayer(bool howToPlay);
    void UpdateEntries();
    Routine CountDownTime();

    Handle<const RecurringEvent> recurringEvent;
    Handle<Node> mainUi, howToPlayUi;
    Handle<ItemQuantityBar> resourceBar;
    Handle<Text> timeText;
    std::vector<Handle<BuyRecurringEventItemButton>> buyItemButtons;
};

// Adds nothing to the shop but a type of its own, which is registered beside the general one.
class NinjaEventPopup : public RecurringEventPopup {};

} // namespace game
