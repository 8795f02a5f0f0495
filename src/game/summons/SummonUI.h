/// The shop's summon panel, and the popups that explain its chances and its insurance.
#pragma once

#include "game/cards/CardWidgets.h"
#include "game/ui/Popup.h"

namespace game {

class SummonUI : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init();
    void ShowSummonProbabilityPopup();
    void ShowSummonInsurancePopup();

private:
    Handle<Text> levelText;
    Handle<Slider> cardRequireSlider;
    Handle<Text> cardAmountToUpgradeText;
    Term maxLevelLocalizedString;
    Handle<Node> summonInsuranceAmountObject;
    Handle<Text> summonInsuranceAmountText;
};

class SummonProbabilityElementUI : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(const Sprite& icon, const Term& content, const Color& color, float percent);

private:
    Handle<Image> iconImage;
    Handle<Text> contentText;
    Handle<Text> probabilityText;
};

class SummonProbabilityPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

    /// Shows the chances at that summon level, or at the nearest there is.
    void Init(int id);
    void OnChangeLevel(int amount) { Init(tmpId + amount); }

private:
    Template<SummonProbabilityElementUI> summonProbabilityElementUITemplate;
    Handle<Text> levelText;
    Handle<Node> tierProbabilityTransform, itemProbabilityTransform;
    Handle<Button> nextLevelButton, previousLevelButton;
    ArrowColors arrowColors;
    Color kindColor; ///< Of the rows by kind of card.
    int tmpId = 0;   ///< The level shown.
};

class SummonInsurancePopup : public BigPopup {};

} // namespace game
