/*
 * Runs the page of skill cards: its tiles, its equipment slots and the hooks that steer the card
 * popup from outside. A slot stores a card id in the preferences and looks the card up on demand,
 * so there is no cached pointer to keep in step. The screen does not follow that data by itself:
 * after a slot, level or star changes, UpdateUI has to run to redraw the slots, tiles, count and
 * button.
 */
#include "game/cards/SkillCardsState.h"

#include "game/cards/SkillCardController.h"
#include "game/cards/UpgradeSkillCardPopup.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIStatus.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {

// Null when no card popup is showing, which the callers take as nothing to do.
UpgradeSkillCardPopup* OpenCardPopup() {
    for (BigPopup* popup : POPUP->listPopupShowing)
        if (auto* cardPopup = dynamic_cast<UpgradeSkillCardPopup*>(popup)) return cardPopup;
    return nullptr;
}

} // namespace

void SkillCardSlot::Describe(Fields& fields) {
    fields.Free().Required(NAMED(slotId));
    fields.Required(NAMED(unlockCondition, lightObjectOn, lightObjectOff, equipHand));
    fields.Required(NAMED(backgroundImage, emptySprite, lockSprite));
    fields.Action("OnOpenUpgradeSkillCardPopup", &SkillCardSlot::OnOpenUpgradeSkillCardPopup);
}

void SkillCardSlot::Init(bool activeEquipHand) {
    // Goes by the stored id alone; a filled slot whose id matches no card keeps the sprite it had.
    const bool filled = IsUnlocked() && !SkillCardIsEquipped().empty();
    equipHand->SetActive(activeEquipHand && IsUnlocked());
    lightObjectOn->SetActive(filled);
    lightObjectOff->SetActive(!filled);
    if (!filled)
        backgroundImage->sprite = IsUnlocked() ? emptySprite : lockSprite;
    else if (const SkillCard* card = EquippedCard())
        backgroundImage->sprite = card->iconSprite;
}

void SkillCardSlot::OnOpenUpgradeSkillCardPopup() {
    // A tap on a locked slot ends in the condition's notification and opens nothing.
    if (!IsUnlocked()) return unlockCondition->ShowNotification();
    // The popup is built on a tile, so without one for the slot's card it is not opened.
    if (const CardTile* tile = GAME_STATE->skillCardsState->TileOf(EquippedCard()))
        POPUP->ShowPopup(POPUP->upgradeSkillCardPopup).Init(*tile);
}

SkillCard* SkillCardSlot::EquippedCard() const {
    return SKILL_CONTROLLER->FindCard(SkillCardIsEquipped());
}

bool SkillCardSlot::IsUnlocked() const {
    return unlockCondition->Unlocked();
}

void UpgradeSkillCardButton::Describe(Fields& fields) {
    CardTile::Describe(fields);
    marks.Describe(fields);
    fields.Required(NAMED(equippedText));
    fields.Action("OnOpenUpgradeSkillCardPopup", &UpgradeSkillCardButton::OnOpenUpgradeSkillCardPopup);
}

void UpgradeSkillCardButton::Refresh() {
    CardTile::Refresh();
    marks.Show(dynamic_cast<SkillCard&>(*card));
    equippedText->SetActive(GAME_STATE->skillCardsState->IsEquipped(*card));
}

bool UpgradeSkillCardButton::CanUpgrade() const {
    const auto& skillCard = dynamic_cast<SkillCard&>(*card);
    // Either way up is enough. The level condition tests Opened itself; the test here covers the
    // star as well.
    return skillCard.Opened() && (skillCard.CanUpgradeStar() || skillCard.UpgradeLevelCondition());
}

void UpgradeSkillCardButton::OnOpenUpgradeSkillCardPopup() {
    POPUP->ShowPopup(POPUP->upgradeSkillCardPopup).Init(*this);
}

void SkillCardsState::Describe(Fields& fields) {
    CardPage::Describe(fields);
    fields.Required(NAMED(upgradeSkillCardButtonParentTransform, upgradeSkillCardButtonTemplate));
    fields.Required(NAMED(skillCardSlots, upgradeStarAllCardsButton));
    fields.Action("OnShowSummonUI", &CardPage::ShowSummonUI);
    fields.Action("OnUpgradeStarAllCards", &SkillCardsState::OnUpgradeStarAllCards);
    fields.Action("BeforeEquipSkill", &SkillCardsState::BeforeEquipSkill);
    fields.Action("AfterEquipSkill", &SkillCardsState::AfterEquipSkill);
    fields.Action("OnEquipSkill", &SkillCardsState::OnEquipSkill);
}

void SkillCardsState::Init() {
    for (SkillCard* card : SKILL_CONTROLLER->cards)
        AddTile(*upgradeSkillCardButtonTemplate, *upgradeSkillCardButtonParentTransform, *card);
    // Comes after the loop, since it refreshes the tiles just added.
    UpdateUI();
}

void SkillCardsState::UpdateUI() {
    const std::vector<SkillCard*>& cards = SKILL_CONTROLLER->cards;
    for (SkillCardSlot* slot : skillCardSlots) slot->Init(false);
    // A purchase for one card changes what the others can afford, and an equipped card may have replaced another.
    for (CardTile* tile : tiles) tile->Refresh();
    ShowCount(std::ranges::count_if(cards, &Card::Opened), std::ssize(cards));
    upgradeStarAllCardsButton->Init(std::ranges::any_of(cards, &SkillCard::CanUpgradeStar));
}

void SkillCardsState::OnUpgradeStarAllCards() {
    // A card may gain several stars in one press, as the condition is asked again after each; the
    // page is redrawn once at the end.
    for (SkillCard* card : SKILL_CONTROLLER->cards)
        while (card->CanUpgradeStar()) card->OnUpgradeStar();
    UpdateUI();
}

bool SkillCardsState::IsEquipped(const Card& card) const {
    // An empty slot resolves to null, which never equals the address of a card.
    return std::ranges::any_of(skillCardSlots, [&](SkillCardSlot* slot) { return slot->EquippedCard() == &card; });
}

// Hides both buttons until the popup's next UpdateUI, which sets them again from the slots.
void SkillCardsState::BeforeEquipSkill() {
    if (UpgradeSkillCardPopup* popup = OpenCardPopup()) popup->ShowEquipButtons(false, false);
}

void SkillCardsState::AfterEquipSkill() {
    // Shows the unequip button without asking whether a slot holds the card.
    if (UpgradeSkillCardPopup* popup = OpenCardPopup()) popup->ShowEquipButtons(false, true);
}

void SkillCardsState::OnEquipSkill() {
    if (UpgradeSkillCardPopup* popup = OpenCardPopup()) popup->OnEquipCard();
}

} // namespace game
