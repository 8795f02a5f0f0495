/// The shop page: a row of tabs over panels that slide. The first is the summon panel.
#pragma once

#include "game/ui/State.h"

namespace game {

class ExchangeGemsForCoinsPack;
class SummonUI;

struct ShopNavigationElement {
    void Describe(Fields& fields);

    Term elementNameLocalizedString;
    Handle<Button> elementRectTransform; ///< The tab; a sibling of the marker.
    Handle<Node> panel;                  ///< As large as its parent.
};

class ShopNavigationBar : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnChangePanel(int id);

private:
    void Select(int id);
    void EnableTabs(bool on);

    int currentId = 0;
    Handle<Node> handleObject; ///< The marker of the open tab.
    Handle<Text> handleText, titleText;
    std::vector<ShopNavigationElement> shopNavigationElements;
};

class ShopState : public State {
public:
    void Describe(Fields& fields) override;
    void OnShown() override;

    void FocusToSummon() { shopNavigationBar->OnChangePanel(0); }

    Handle<SummonUI> summonUI;
    Handle<ExchangeGemsForCoinsPack> exchangeGemsForCoinsPack;

private:
    Handle<ShopNavigationBar> shopNavigationBar;
};

} // namespace game
