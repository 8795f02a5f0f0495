/*
 * Adds the battle's controllers, interface parts, popups and loot rules to the given TypeRegistry.
 * Add takes them as template arguments, so a class listed here needs its header included above.
 */
#include "engine/Types.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePopups.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUI.h"
#include "game/battle/CampaignRules.h"
#include "game/battle/FrameBuyCharacter.h"
#include "game/battle/X2Button.h"

namespace game {

void RegisterBattleTypes(TypeRegistry& types) {
    types.Add<BattleController, BattleState, FrameBuyCharacter>();
    types.Add<BattleUI, GetMoreFoodButton, SpawnAllyButton, X2Button>();
    types.Add<LosePopup, PauseBattlePopup, PayoutPopup, WinPopup>();
    types.Add<BaseEnemyHealthLoopTimelineModifier, LootCoin>();
}

} // namespace game
