/// The row that shows and sells one pre-battle upgrade.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class ButtonStatus;
class PreBattleUpgrade;

class PreBattleUpgradeUi : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnUpgrade();
    /// Without payment.
    void OnUpgradeFree();
    void OnUpgradePointerDown();
    void OnUpgradePointerUp() { ShowHeld(false); }

private:
    void UpdateUI();
    void ShowHeld(bool held);

    PreBattleUpgrade* preBattleUpgrade = nullptr;
    Handle<Image> resourceIconImage;
    Handle<Text> valueText;
    Handle<Text> costText;
    Term lastLevelLocalizedString; ///< In place of a cost.
    Handle<Text> levelText;
    Handle<ButtonStatus> upgradeButton;
    std::vector<Handle<Image>> onUpgradeImages; ///< Shown while the button is held.
};

} // namespace game
