/*
 * Fills a page with pooled tiles, one for each card added, and drives the popup that shows one
 * tile's card and steps along the page. The order of the page's list is the order in which the
 * arrows move. The popup works on the page's own tile and refreshes it on each update and on
 * closing, so that the two show the same state.
 */
#include "game/cards/CardPage.h"

#include "game/cards/CardSystemController.h"
#include "game/core/AudioController.h"
#include "game/shop/ShopState.h"
#include "game/ui/GameStateController.h"

namespace game {
namespace {
constexpr int SHOP_TAB = 4;
}

void CardTile::Describe(Fields& fields) {
    face.Describe(fields);
    copies.Describe(fields);
}

void CardTile::Init(Card& shownCard) {
    card = &shownCard;
    Refresh();
}

void CardTile::Refresh() {
    face.Show(*card, !card->CheckedInformation());
    copies.Show(*card, CanUpgrade());
}

void CardPage::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Required(NAMED(cardAmountText));
}

void CardPage::Reset() {
    // The list is emptied before the first despawn, so code that runs during one finds a page
    // without tiles. Handles that no longer hold a tile are skipped.
    for (CardTile* tile : std::exchange(tiles, {}))
        if (tile) pool::Despawn(tile->GetNode());
}

void CardPage::ShowSummonUI() {
    GAME_STATE->OnClickNavigationButton(SHOP_TAB);
    GAME_STATE->shopState->FocusToSummon();
}

CardTile* CardPage::TileOf(const Card* card) const {
    const auto found = std::ranges::find_if(tiles, [&](const CardTile* tile) { return tile->card == card; });
    return found == tiles.end() ? nullptr : found->Get();
}

void CardPage::AddTile(const CardTile& tileTemplate, Node& parent, Card& card) {
    CardTile& tile = pool::Spawn(tileTemplate, parent);
    tile.GetNode().name = card.id;
    tile.Init(card);
    tiles.emplace_back(tile);
}

void CardPage::ShowCount(std::ptrdiff_t opened, std::ptrdiff_t all) {
    cardAmountText->SetText(Utilities::ConvertNumber(double(opened)) + "/" + Utilities::ConvertNumber(double(all)));
}

void CardPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    face.Describe(fields);
    copies.Describe(fields);
    fields.Required(NAMED(titleBar, cardNameText, cardTierText, nextCardButton, previousCardButton));
    arrowColors.Describe(fields);
    fields.Required(NAMED(portrait, upgradeSound));
}

void CardPopup::Close() {
    // The popup can close before Init has found a tile.
    if (tile) tile->Refresh();
    BigPopup::Close();
}

void CardPopup::Init(const CardTile& source) {
    // Looked up by card, not by address: a copy of a tile is not in the page's list, and TileIndex
    // needs one that is. When nothing is found, the popup keeps the tile it had.
    CardTile* own = Page().TileOf(source.card);
    if (!own) return;
    tile = own;
    UpdateUI();
}

void CardPopup::OnSwitchPopup(int amount) {
    const int target = TileIndex() + amount;
    // Steps past either end are ignored: among 5 tiles, -1 from tile 0 gives -1 and +1 from tile 4
    // gives 5.
    if (target >= 0 && target < std::ssize(Page().tiles)) Init(*Page().tiles[target]);
}

void CardPopup::UpdateUI() {
    Card& card = *tile->card;
    // Must come before the refresh, because the tile decides on its "new" mark from this flag.
    card.SetCheckedInformation(true);
    tile->Refresh();
    face.Show(card, false);
    copies.Show(card, tile->CanUpgrade());
    cardNameText->SetTerm(card.cardNameLocalizedString);
    if (const CardTierInfor* tier = CARD_SYSTEM->GetCardTierInfor(card)) {
        titleBar->sprite = tier->tierSprite;
        cardTierText->SetTerm(tier->tierLocalizedString);
        cardTierText->color = tier->tierColor;
    }
    EnableArrow(*previousCardButton, TileIndex() > 0, arrowColors);
    EnableArrow(*nextCardButton, TileIndex() + 1 < std::ssize(Page().tiles), arrowColors);
}

void CardPopup::Celebrate() {
    AUDIO->PlaySfx(upgradeSound);
    portrait->SetTrigger("Upgrade");
}

// Compares the pointers inside the handles. A tile that is not in the list gives the list's
// length, not -1.
int CardPopup::TileIndex() const {
    const auto& tiles = Page().tiles;
    return int(std::ranges::find(tiles, tile.Get(), &Life<CardTile>::Get) - tiles.begin());
}

} // namespace game
