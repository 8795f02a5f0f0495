/*
 * Adds the stat modifiers, their change bar and controller, and the loop and recurring-event kinds
 * to the type registry it is given.
 */
#include "engine/Types.h"
#include "game/stats/LoopModifiers.h"
#include "game/stats/ModifierController.h"

namespace game {

void RegisterStatTypes(TypeRegistry& types) {
    types.Add<Modifier, ModifierChangeBar, ModifierController>();
    types.Add<AllyPriceLoopTimelineModifier, EnemyStatLoopTimelineModifier, EvolutionCostLoopTimelineModifier,
              RecurringEventEnemyStatModifier>();
}

} // namespace game
