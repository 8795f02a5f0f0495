/// Holds the dialogs' templates and the stack of open big popups. Popups outlive a reload of the scene.
#pragma once

#include "game/core/Singleton.h"
#include "game/ui/Popup.h"

namespace game {

class PopupController : public SingletonPersistent<PopupController> {
public:
    void Describe(Fields& fields) override;

    /// Opens a new copy, which the caller then initialises.
    template <class T>
    T& ShowPopup(const Template<T>& popupTemplate) {
        T& popup = Instantiate(*popupTemplate, *popupCanvas);
        popup.Open();
        return popup;
    }

    /// Destroys every popup of the stack at once.
    void DisableAllPopup();
    /// Null when no big popup is open.
    BigPopup* Top();

    Handle<Node> popupCanvas;
    std::vector<Handle<BigPopup>> listPopupShowing; ///< The top last.

    // Battle
    Template<class WinPopup> winPopup;
    Template<class LosePopup> losePopup;
    Template<class PauseBattlePopup> pauseBattlePopup;

    // Campaign
    Template<class BattleChestInforPopup> battleChestInforPopup;
    Template<class AgeInformationPopup> ageInformationPopup;

    // Cards and summons
    Template<class UpgradeSkillCardPopup> upgradeSkillCardPopup;
    Template<class ChangeSkillSlotPopup> changeSkillSlotPopup;
    Template<class UpgradeStatCardPopup> upgradeStatCardPopup;
    Template<class SummonedPopup> summonedPopup;
    Template<class SummonProbabilityPopup> summonProbabilityPopup;
    Template<class SummonInsurancePopup> summonInsurancePopup;

    // Dungeons

    // Events

    // Ads
    Template<class AdNotReadyYetPopup> adNotReadyYetPopup;

    // Account

    // Menu, mail, rewards and notices
};

} // namespace game
