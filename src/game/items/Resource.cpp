/*
 * Changes currency balances and tells the rest of the game: analytics, the coin mission, listeners
 * on the event bus and the counter on screen. Add and Spend write the balance first and emit the
 * change event afterwards, so listeners read the new quantity. Add then either refreshes the
 * counter at once or sends icons to it.
 */
#include "game/items/Resource.h"

#include "game/analytics/ZelkController.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/core/AudioController.h"
#include "game/core/Utilities.h"
#include "game/missions/DailyMissionController.h"
#include "game/ui/GameStateController.h"
#include "game/ui/ItemQuantityBar.h"
#include "game/ui/UIController.h"

namespace game {

const char* NameOf(ResourceType type) {
    // In the order of ResourceType, whose value is the index: BlueGem is 2 and picks the third
    // name. at() throws for a value past the end.
    constexpr std::array NAMES{"Coin",
                               "Gem",
                               "BlueGem",
                               "EnhancementPotion",
                               "PurpleTicket",
                               "EventNinjaScroll",
                               "ScifiEventSerumTube",
                               "SurvivalEventCoin",
                               "SurvivalEventExp"};
    return NAMES.at(std::size_t(type));
}

void Resource::Describe(Fields& fields) {
    Item::Describe(fields);
    fields.Optional(NAMED(collectSfx));
}

void Resource::Add(std::int64_t amount, Node* startPos, Node* endPos, Callback iconMoveComplete,
                   const std::string& placement) {
    const Handle<ItemQuantityBar> counter = ItemQuantityBar::Find(*this, endPos);
    // An amount of 0 or less changes no balance and is not reported, but icons still fly if there
    // is a start point.
    if (amount > 0) {
        balance.Add(amount);
        if (IsReported(placement)) {
            FIREBASE_SERVICE->LogResourcesEarned(type, amount, placement);
            ZELK_CONTROLLER->LogResourcesEarned(type, amount, placement);
        }
        if (DailyMissionController* missions = DAILY_MISSION.Find(); missions && type == ResourceType::Coin)
            missions->ChangeProgressValue(DailyMission::EarnCoins, amount);
        EventBus::EmitEvent(OnQuantityChangeString());
    }
    // With no start point there is no sound and no icon, and iconMoveComplete is not called.
    if (!startPos) {
        if (counter) counter->UpdateText();
        return;
    }
    AUDIO->PlaySfx(collectSfx);
    // A currency with a tab flies to its counter or, without one, to that tab's icon: tab 2 for
    // coins. A currency without a tab keeps the caller's endPos.
    if (fallbackTab)
        endPos =
            counter ? &counter->GetNode() : &GAME_STATE->mainNavigationButtons.at(*fallbackTab)->iconImage->GetNode();
    UIC->SpawnResourceIcon(this, startPos, endPos, std::move(iconMoveComplete));
}

void Resource::Spend(std::int64_t amount, Text* quantityText, const std::string& placement) {
    balance.Add(Utilities::Multiply(amount, -1));
    // Spending 50 with 30 held gives -20, which becomes 0 before listeners hear of it; the full 50
    // is still reported.
    if (Quantity() < 0) SetQuantity(0);
    if (IsReported(placement)) {
        FIREBASE_SERVICE->LogResourcesSpent(type, amount, placement);
        ZELK_CONTROLLER->LogResourcesSpent(type, amount, placement);
    }
    EventBus::EmitEvent(OnQuantityChangeString());
    RefreshDisplay(quantityText);
}

// Unlike Spend, this emits no change event and reports nothing.
void Resource::ResetQuantity(Text* quantityText) {
    SetQuantity(0);
    RefreshDisplay(quantityText);
}

void Resource::RefreshDisplay(Text* quantityText) const {
    if (quantityText)
        Utilities::ShowQuantity(*quantityText, Quantity());
    else if (ItemQuantityBar* counter = ItemQuantityBar::Find(*this))
        counter->UpdateText();
}

} // namespace game
