/*
 * Hands the survival mode's types to the registry it is given: the event with its phases, coins
 * and experience with their loot, the enemy waves and the upgrade before battle, the upgrade
 * options, and the popups. It keeps no state of its own.
 */
#include "engine/Types.h"
#include "game/survival/SurvivalEventController.h"
#include "game/survival/SurvivalEventPhaseProgressBar.h"
#include "game/survival/SurvivalPopups.h"
#include "game/survival/SurvivalRules.h"
#include "game/survival/SurvivalUpgradeOption.h"

namespace game {

void RegisterSurvivalTypes(TypeRegistry& types) {
    types.Add<SurvivalEventController, SurvivalEventPhaseNode, SurvivalEventPhaseProgressBar>();
    types.Add<SurvivalEventCoin, SurvivalEventExp, LootSurvivalEventCoin, LootSurvivalEventExp>();
    types.Add<SurvivalEventEnemyWaves, SurvivalEventPreBattleUpgrade, SurvivalEventPreBattleUpgradeUi>();
    types.Add<SurvivalCharacterUpgradeOption, SurvivalSkillUpgradeOption, SurvivalStatModifier,
              SurvivalStatUpgradeOption>();
    types.Add<ChooseSurvivalUpgradeOptionsPopup, SurvivalUpgradeOptionObject>();
    types.Add<SurvivalEventLosePopup, SurvivalEventPopup, SurvivalEventWinPopup>();
}

} // namespace game
