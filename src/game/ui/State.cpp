/*
 * Binds a page's counters and unlock condition, and asks that condition afresh on each IsUnlocked
 * call, caching nothing.
 */
#include "game/ui/State.h"

#include "game/ui/ItemQuantityBar.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {

void State::Describe(Fields& fields) {
    fields.Required(NAMED(unlockCondition));
    fields.Optional(NAMED(itemQuantityBars));
}

bool State::IsUnlocked() const {
    return unlockCondition->Unlocked();
}

} // namespace game
