/*
 * Runs the popup of one skill card and the one that picks a slot for it. UpdateUI redraws the card
 * popup from the card and the slots, so the handlers change the data first and redraw afterwards,
 * the page included. Equipping spans two popups: OnEquipCard closes the first, and after
 * CLOSE_SECONDS the tile opens the second, whose ChangeSkill writes the slot.
 */
#include "game/cards/UpgradeSkillCardPopup.h"

#include "engine/ui/ScrollView.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIStatus.h"

namespace game {

void SkillCardStarEffectElement::Describe(Fields& fields) {
    fields.Required(NAMED(starImage, effectText, openedColor, closedColor));
}

void SkillCardStarEffectElement::Init(const LocalizedTextInfor& text, bool opened) {
    starImage->grey = !opened;
    effectText->color = opened ? openedColor : closedColor;
    Utilities::SetLocalizedText(*effectText, text);
}

void UpgradeSkillCardPopup::Describe(Fields& fields) {
    CardPopup::Describe(fields);
    marks.Describe(fields);
    fields.Required(NAMED(cardCooldownText, cardEffectText, starEffectScrollRect, starEffectElementTemplate));
    fields.Required(NAMED(equipButton, unequipButton, upgradeLevelButton, priceToUpgradeLevelObject));
    fields.Required(NAMED(resourceUseToUpgradeLevelImage, priceToLevelUpText, needEnhanceObject));
    fields.Required(NAMED(upgradeStarButton, enhanceIconImage, cardsRequiredToUpgradeStarText));
    fields.Action("OnSwitchPopup", &CardPopup::OnSwitchPopup);
    fields.Action("OnEquipCard", &UpgradeSkillCardPopup::OnEquipCard);
    fields.Action("OnUnequipCard", &UpgradeSkillCardPopup::OnUnequipCard);
    fields.Action("OnUpgradeCardLevel", &UpgradeSkillCardPopup::OnUpgradeCardLevel);
    fields.Action("OnUpgradeCardStar", &UpgradeSkillCardPopup::OnUpgradeCardStar);
}

void UpgradeSkillCardPopup::OnActivated() {
    // Activation may come before the popup has a tile, and then there is no card to show yet.
    if (tile) UpdateUI();
    // The star list cannot be scrolled until OPEN_SECONDS have passed.
    starEffectScrollRect->vertical = false;
    AfterRealtime(OPEN_SECONDS, [this] {
        starEffectScrollRect->vertical = true;
        // The popup may be closing by now. The equip tutorial also waits for the two tutorials
        // tested here.
        if (!IsClosing() && TUTORIAL->summonSkillCardTutorial->Completed() &&
            TUTORIAL->checkSkillCardInforTutorial->Completed())
            TUTORIAL->equipSkillCardTutorial->ShowTutorial();
    });
}

SkillCardsState& UpgradeSkillCardPopup::Page() const {
    return *GAME_STATE->skillCardsState;
}

void UpgradeSkillCardPopup::UpdateUI() {
    CardPopup::UpdateUI();
    const SkillCard& card = ShownCard();
    marks.Show(card);
    cardCooldownText->SetParameter("x", Utilities::FloatText(card.CooldownTime()));
    cardEffectText->SetText(card.GetEffectLocalizedText());

    Node& rows = starEffectScrollRect->Content();
    rows.DestroyChildren();
    // Row 0 is the effect of the first star: at star 2, rows 0 and 1 are shown as opened and row 2
    // as closed.
    for (int star = 0; const LocalizedTextInfor& effect : card.starEffectLocalizedTextInfors)
        Instantiate(*starEffectElementTemplate, rows).Init(effect, star++ < card.Star());

    const bool equipped = Page().IsEquipped(card);
    ShowEquipButtons(!equipped, equipped);
    equipButton->Init(card.Opened());
    unequipButton->Init(card.Opened());
    ShowUpgradeButtons(card);
}

void UpgradeSkillCardPopup::ShowEquipButtons(bool equip, bool unequip) {
    equipButton->SetActive(equip);
    unequipButton->SetActive(unequip);
}

void UpgradeSkillCardPopup::ShowUpgradeButtons(const SkillCard& card) {
    upgradeLevelButton->SetActive(card.Level() < card.MaxLevel());
    upgradeLevelButton->Init(card.UpgradeLevelCondition());
    resourceUseToUpgradeLevelImage->sprite = card.costToUpgradeLevel.item->iconSprite;
    Utilities::ShowQuantity(*priceToLevelUpText, card.ResourceAmountToUpgradeLevel());
    // Exactly one of the two objects shows. An unopened card gets `needEnhanceObject` as well,
    // since the condition includes Opened.
    priceToUpgradeLevelObject->SetActive(card.UpgradeLevelConditionByStar());
    needEnhanceObject->SetActive(!card.UpgradeLevelConditionByStar());

    const std::optional<CardProgress> nextStar = card.Progress();
    upgradeStarButton->SetActive(nextStar.has_value());
    // The lines below read `nextStar`, so they must not run without a value; the star button is
    // hidden by then.
    if (!nextStar) return;
    upgradeStarButton->Init(card.CanUpgradeStar());
    enhanceIconImage->sprite = card.iconSprite;
    Utilities::ShowQuantity(*cardsRequiredToUpgradeStarText, nextStar->required);
}

void UpgradeSkillCardPopup::OnEquipCard() {
    Close();
    // The popup is gone by then, so its tile keeps the appointment.
    tile->AfterRealtime(CLOSE_SECONDS,
                        [&chosen = *tile] { POPUP->ShowPopup(POPUP->changeSkillSlotPopup).Init(chosen); });
}

void UpgradeSkillCardPopup::OnUnequipCard() {
    for (SkillCardSlot* slot : Page().skillCardSlots) {
        // The first match ends the search. When no unlocked slot holds the card, nothing changes
        // and the popup stays open.
        if (!slot->IsUnlocked() || slot->EquippedCard() != tile->card) continue;
        // Cleared before the redraws, because IsEquipped reads the slots to choose which button
        // shows.
        slot->SetSkillCardIsEquipped("");
        UpdateUI();
        Page().UpdateUI();
        return Close();
    }
}

void UpgradeSkillCardPopup::OnUpgradeCardLevel() {
    // OnUpgradeLevel spends without checking, so the test belongs here.
    if (!ShownCard().UpgradeLevelCondition()) return;
    ShownCard().OnUpgradeLevel();
    OnUpgraded();
}

void UpgradeSkillCardPopup::OnUpgradeCardStar() {
    if (!ShownCard().CanUpgradeStar()) return;
    ShownCard().OnUpgradeStar();
    OnUpgraded();
}

void UpgradeSkillCardPopup::OnUpgraded() {
    Celebrate();
    UpdateUI();
    Page().UpdateUI();
}

void ChangeSkillSlotPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(upgradeSkillCardButton, skillCardSlots));
    fields.Action("ChangeSkill", &ChangeSkillSlotPopup::ChangeSkill);
}

void ChangeSkillSlotPopup::Init(const CardTile& tile) {
    upgradeSkillCardButton->Init(*tile.card);
    // Puts the hand on unlocked slots that do not hold this card already.
    for (SkillCardSlot* slot : skillCardSlots) slot->Init(slot->EquippedCard() != tile.card);
}

void ChangeSkillSlotPopup::ChangeSkill(int id) {
    // `id` is a position in this popup's list, not a `slotId`; `at` throws when it is out of
    // range.
    SkillCardSlot& slot = *skillCardSlots.at(id);
    if (!slot.IsUnlocked()) return;
    slot.SetSkillCardIsEquipped(upgradeSkillCardButton->card->id);
    // The page's slots read the same preferences by `slotId`, so a redraw is enough to show the
    // choice there.
    GAME_STATE->skillCardsState->UpdateUI();
    Close();
}

} // namespace game
