/*
 * Adds the card classes to the type registry. StatCardUpgradeValues and SkillCardStarCondition are
 * not among them: their owners hold them by value in lists, and they describe their own fields.
 */
#include "engine/Types.h"
#include "game/cards/CardSystemController.h"
#include "game/cards/SkillCardController.h"
#include "game/cards/StatCardsState.h"
#include "game/cards/UpgradeSkillCardPopup.h"

namespace game {

void RegisterCardTypes(TypeRegistry& types) {
    types.Add<CardSystemController, CardTierInfor>();
    types.Add<SkillCard, SkillCardController>();
    types.Add<SkillCardSlot, SkillCardsState, UpgradeSkillCardButton>();
    types.Add<ChangeSkillSlotPopup, SkillCardStarEffectElement, UpgradeSkillCardPopup>();
    types.Add<StatCard, StatCardController, StatCardModifier>();
    types.Add<StatCardsState, UpgradeStatCardButton, UpgradeStatCardPopup>();
}

} // namespace game
