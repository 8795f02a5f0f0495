/*
 * Adds the unlock conditions to the type registry, except FixedTextUnlockCondition, which is a
 * base of others.
 */
#include "engine/Types.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {

void RegisterUnlockTypes(TypeRegistry& types) {
    types.Add<UnlockCondition, ComingSoonUnlockCondition, FreeUnlockCondition, MasteryUnlockCondition>();
    types.Add<EventUnlockCondition, PlayProgressUnlockCondition>();
}

} // namespace game
