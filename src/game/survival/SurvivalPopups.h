/// The survival event's entry, its level-up choice and its results.
#pragma once

#include "game/battle/BattlePopups.h"

namespace game {

class SurvivalUpgradeOption;

/// Sells the lasting upgrades and starts a run.
class SurvivalEventPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowCoins();
    void StartBattle();

    Handle<Text> quantityText;
    Item* coinResource = nullptr;
};

/// One card of a choice. It shows what taking it would bring.
class SurvivalUpgradeOptionObject : public GameComponent {
public:
    void Describe(Fields& fields) override;
    /// A choice that waited below another may have been overtaken by it.
    void OnActivated() override { UpdateUI(); }

    void Init(SurvivalUpgradeOption& option);
    void OnUpgrade();

    Handle<Button> button;

private:
    void UpdateUI();

    SurvivalUpgradeOption* survivalUpgradeOption = nullptr;
    Handle<Node> canUpgradeIcon;
    Handle<Node> maxLevelLabel;
    Handle<Node> starsParentTransform;
    Template<Image> starObjectTemplate; ///< Its first child covers it while it is unearned.
    Handle<Image> backgroundImage;
    Handle<Image> optionIconImage;
    Handle<Text> optionDescriptionText;
    Sprite normalBackground, maxLevelBackground;
};

/// Its template's PauseWhileShown does the pausing.
class ChooseSurvivalUpgradeOptionsPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void Init();

private:
    int upgradeOptionsAmount = 0;
    Template<SurvivalUpgradeOptionObject> optionObjectTemplate;
    Handle<Node> optionObjectsTransform;
};

class SurvivalEventResultPopup : public PayoutPopup {
public:
    void Open() override;

protected:
    explicit SurvivalEventResultPopup(std::string adAndSource) : placement(std::move(adAndSource)) {}

private:
    std::string placement;
};

class SurvivalEventWinPopup : public SurvivalEventResultPopup {
public:
    SurvivalEventWinPopup() : SurvivalEventResultPopup("x2_coin_win_survival_event") {}
};

class SurvivalEventLosePopup : public SurvivalEventResultPopup {
public:
    SurvivalEventLosePopup() : SurvivalEventResultPopup("x2_coin_lose_survival_event") {}
};

} // namespace game
