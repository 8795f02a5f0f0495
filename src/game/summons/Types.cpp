/*
 * Adds the summon buttons, result tiles, panel and popups to the type registry. CardObject itself
 * is not added, only its skill and stat kinds.
 */
#include "engine/Types.h"
#include "game/summons/CardObject.h"
#include "game/summons/SummonButton.h"
#include "game/summons/SummonUI.h"
#include "game/summons/SummonedPopup.h"

namespace game {

void RegisterSummonTypes(TypeRegistry& types) {
    types.Add<SummonButton, SummonFreeButton, SummonWithAdsButton, SummonWithGemButton>();
    types.Add<SkillCardObject, StatCardObject, SummonedPopup>();
    types.Add<SummonInsurancePopup, SummonProbabilityElementUI, SummonProbabilityPopup, SummonUI>();
}

} // namespace game
