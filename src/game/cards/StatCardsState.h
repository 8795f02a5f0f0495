/// The page of the opened stat cards with what they add up to, its tiles, and the popup of one card.
#pragma once

#include "game/cards/CardPage.h"
#include "game/cards/StatCard.h"

namespace game {

class ButtonStatus;

class UpgradeStatCardButton : public CardTile {
public:
    void Describe(Fields& fields) override;
    bool CanUpgrade() const override { return card->CanTakeStep(); }

    void OnOpenUpgradeCardPopup();
};

class StatCardsState : public CardPage {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Reset() override;

    /// Also shows the bars of the stats that have risen.
    void UpdateUI();
    void OnUpgradeAllCards();

    /// For a tutorial, which shows a tile of its own in place of the first.
    void InitUpgradeCardButton0(UpgradeStatCardButton& tile);
    void ActiveUpgradeCardButton0(bool shown);

private:
    void ResetOwnedEffectText();

    Handle<Node> upgradeCardButtonParentTransform;
    Template<UpgradeStatCardButton> upgradeStatCardButtonTemplate;
    Handle<Node> ownedEffectTextParentTransform;
    Template<Text> ownedEffectTextTemplate;
    std::vector<Life<Text>> ownedEffectTexts;
    Handle<ButtonStatus> upgradeAllButton;
};

class UpgradeStatCardPopup : public CardPopup {
public:
    void Describe(Fields& fields) override;

    void OnUpgradeCard();

private:
    StatCardsState& Page() const override;
    void UpdateUI() override;

    Handle<Text> cardValueText;
    Handle<Text> descriptionText;
    Handle<ButtonStatus> upgradeButton;
};

} // namespace game
