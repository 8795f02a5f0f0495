/*
 * Keeps a single owed payout in three preferences: currency, amount and source. Owe fills them,
 * Owed reads them, and Pay empties them before it credits the currency.
 */
#include "game/items/OwedPayout.h"

#include "game/items/Item.h"

namespace game {

void OwedPayout::Owe(const Item& currency, std::int64_t amount, const std::string& placement) {
    currencyId.Set(currency.id);
    owed.Set(amount);
    source.Set(placement);
}

std::int64_t OwedPayout::Owed(const Item& currency) {
    return currencyId.Get() == currency.id ? std::max<std::int64_t>(owed.Get(), 0) : 0;
}

void OwedPayout::Pay(Item& currency, Node* startPos) {
    const std::int64_t amount = owed.Get();
    // A payout in another currency stays stored until Pay is called with that one.
    if (currencyId.Get() != currency.id || amount <= 0) return;
    const std::string placement = source.Get();
    // Cleared with the credit, in one frame's writes, so that it is paid once.
    currencyId.Set("");
    owed.Set(0);
    source.Set("");
    currency.Add(amount, startPos, nullptr, {}, placement);
}

void OwedPayout::PayLeftOver(const std::vector<Item*>& currencies) {
    // Without a start point, a Resource is credited with no flying icon.
    for (Item* currency : currencies) Pay(*currency, nullptr);
}

} // namespace game
