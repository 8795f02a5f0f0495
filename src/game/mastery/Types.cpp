/*
 * Adds the mastery assets, page and buttons to the type registry.
 */
#include "engine/Types.h"
#include "game/mastery/MasteryButtons.h"
#include "game/mastery/MasteryNode.h"
#include "game/mastery/MasteryNodeObject.h"
#include "game/mastery/MasteryState.h"

namespace game {

void RegisterMasteryTypes(TypeRegistry& types) {
    // MasteryNode has pure virtual methods and cannot be instantiated, so its two concrete kinds
    // are listed instead.
    types.Add<MasteryModifier, MasteryNodeModifier, MasteryNodeUnlockFeature>();
    types.Add<MasteryNodeInfor, MasteryNodeObject, MasteryState>();
    types.Add<CompleteUpgradeMasteryNodeLevelButton, SkipTimeMasteryNodeButton, UpgradeMasteryNodeButton,
              UpgradeMasteryNodeLevelButton>();
}

} // namespace game
