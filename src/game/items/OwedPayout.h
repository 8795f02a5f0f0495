/// A payout that the player has earned but that is shown only later, after the screen has faded.
/// It is stored in the frame in which it is earned and paid once: when it is shown, or at the next start if the
/// game was left before.
#pragma once

#include "game/core/Pref.h"

namespace game {

class Item;

class OwedPayout {
public:
    /// Replaces any payout still owed, which the caller has paid already.
    static void Owe(const Item& currency, std::int64_t amount, const std::string& placement);
    /// What is owed in `currency` and not yet paid; 0 for none.
    static std::int64_t Owed(const Item& currency);
    /// Pays what is owed in `currency`, if anything, with icons that fly from `startPos`.
    static void Pay(Item& currency, Node* startPos);
    /// At start-up: what a payout of one of these currencies left owed.
    static void PayLeftOver(const std::vector<Item*>& currencies);

private:
    inline static const Pref<std::string> currencyId{"Owed_Payout_Currency"};
    inline static const Pref<std::int64_t> owed{"Owed_Payout_Amount"};
    inline static const Pref<std::string> source{"Owed_Payout_Placement"};
};

} // namespace game
