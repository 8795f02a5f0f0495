#include "game/ui/PopupController.h"

#include "game/ads/AdWidgets.h"
#include "game/battle/BattlePopups.h"
#include "game/cards/StatCardsState.h"
#include "game/cards/UpgradeSkillCardPopup.h"
#include "game/chests/BattleChestsProgressBar.h"
#include "game/evolution/AgeInformationUI.h"
#include "game/summons/SummonUI.h"
#include "game/summons/SummonedPopup.h"

namespace game {

void PopupController::Describe(Fields& fields) {
    fields.Required(NAMED(popupCanvas));
    fields.Required(NAMED(upgradeSkillCardPopup, changeSkillSlotPopup, upgradeStatCardPopup));
    fields.Required(NAMED(summonedPopup, summonProbabilityPopup, summonInsurancePopup));
    fields.Required(NAMED(winPopup, losePopup, pauseBattlePopup, battleChestInforPopup, ageInformationPopup));
    fields.Required(NAMED(adNotReadyYetPopup));
}

void PopupController::DisableAllPopup() {
    for (const Handle<BigPopup>& popup : std::exchange(listPopupShowing, {}))
        if (popup) popup->GetNode().Destroy();
}

BigPopup* PopupController::Top() {
    std::erase(listPopupShowing, nullptr);
    return listPopupShowing.empty() ? nullptr : listPopupShowing.back().Get();
}

} // namespace game
