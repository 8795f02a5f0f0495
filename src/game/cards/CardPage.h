/// The bases of the two collections' screens: a page of tiles, and the popup that a tile opens.
#pragma once

#include "game/cards/CardWidgets.h"
#include "game/ui/Popup.h"
#include "game/ui/State.h"

namespace game {

class CardTile : public GameComponent {
public:
    void Describe(Fields& fields) override;

    void Init(Card& shownCard);
    virtual void Refresh();
    virtual bool CanUpgrade() const = 0;

    Card* card = nullptr;

private:
    CardFace face;
    CopiesLine copies;
};

/// Its tiles come from the pool when it is shown and go back when it is hidden.
class CardPage : public State {
public:
    void Describe(Fields& fields) override;
    void OnShown() override { Init(); }
    void OnHidden() override { Reset(); }

    virtual void Init() = 0;
    virtual void Reset();
    /// Goes to the shop's summon panel.
    void ShowSummonUI();
    /// Null when the card has no tile.
    CardTile* TileOf(const Card* card) const;

    std::vector<Life<CardTile>> tiles;

protected:
    void AddTile(const CardTile& tileTemplate, Node& parent, Card& card);
    void ShowCount(std::ptrdiff_t opened, std::ptrdiff_t all);

private:
    Handle<Text> cardAmountText;
};

class CardPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void Close() override;

    /// Shows the card of `source`, which may be a tutorial's copy of a tile. Nothing happens unless the page has it.
    void Init(const CardTile& source);
    /// Goes that many tiles on.
    void OnSwitchPopup(int amount);

protected:
    virtual CardPage& Page() const = 0;
    /// Also marks the card as seen, and refreshes its tile.
    virtual void UpdateUI();
    /// Plays the sound and the animation of an upgrade.
    void Celebrate();

    Life<CardTile> tile; ///< The page's.

private:
    int TileIndex() const;

    CardFace face;
    CopiesLine copies;
    Handle<Image> titleBar;
    Handle<Text> cardNameText;
    Handle<Text> cardTierText;
    Handle<Button> nextCardButton;
    Handle<Button> previousCardButton;
    ArrowColors arrowColors;
    Handle<Animator> portrait; ///< Has the clip "Upgrade".
    Clip upgradeSound;
};

} // namespace game
