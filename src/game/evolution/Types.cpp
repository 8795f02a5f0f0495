/*
 * Adds the age bubble, the ladder row and the evolution page to the registry.
 */
#include "engine/Types.h"
#include "game/evolution/AgeInformationUI.h"
#include "game/evolution/EvolutionState.h"

namespace game {

void RegisterEvolutionTypes(TypeRegistry& types) {
    types.Add<AgeInformationPopup, AgeInformationUI, EvolutionState>();
}

} // namespace game
