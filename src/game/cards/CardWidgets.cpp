/*
 * Puts a card's state on the widgets that the card screens share. The Show methods store nothing
 * and do not watch the card: they read it afresh at each call, so a screen has to call them again
 * after the card changes. Whether to show the "new" mark or the upgrade icon is decided by the
 * caller and passed in.
 */
#include "game/cards/CardWidgets.h"

#include "game/cards/CardSystemController.h"
#include "game/cards/SkillCard.h"

namespace game {
void ShowLevel(Text& text, int level) {
    text.SetParameter("x", std::to_string(level + 1));
}

void ShowProgress(Text& text, Slider& bar, std::optional<CardProgress> progress, const Term& topTerm, float topFill) {
    if (progress) {
        text.SetText(fmt::format("{}/{}", progress->leftover, progress->required));
        // Surplus copies would overfill the bar: 7 of 5 would give 1.4, so a complete step is set
        // to 1 while the text still reads 7/5. Testing first also keeps 0 of 0 from dividing by
        // zero.
        bar.SetValue(progress->IsComplete() ? 1 : float(progress->leftover) / float(progress->required));
    } else {
        text.SetTerm(topTerm);
        bar.SetValue(topFill);
    }
}

void ArrowColors::Describe(Fields& fields) {
    fields.Required(NAMED(arrowColor, closedArrowColor));
}

void EnableArrow(Button& arrow, bool enabled, const ArrowColors& colors) {
    arrow.SetInteractable(enabled);
    for (Image* image : arrow.GetNode().GetComponentsInChildren<Image>())
        image->color = enabled ? colors.arrowColor : colors.closedArrowColor;
}

void CardFace::Describe(Fields& fields) {
    fields.Required(NAMED(iconImage, tierImage, isNewCardImage, levelText, openedColor, unopenedColor));
}

void CardFace::Show(const Card& card, bool isNew) const {
    iconImage->sprite = card.iconSprite;
    iconImage->color = tierImage->color = card.Opened() ? openedColor : unopenedColor;
    if (const CardTierInfor* tier = CARD_SYSTEM->GetCardTierInfor(card)) tierImage->sprite = tier->tierSprite;
    // Callers may pass true for a card that has never been opened, since its information is
    // unchecked too; the mark waits until it is opened.
    isNewCardImage->SetActive(isNew && card.Opened());
    ShowLevel(*levelText, card.Level());
}

void SkillCardMarks::Describe(Fields& fields) {
    fields.Required(NAMED(lockImage));
    fields.Optional(NAMED(openedOnlyObjects, starImages));
}

void SkillCardMarks::Show(const SkillCard& card) const {
    lockImage->SetActive(!card.Opened());
    for (Node* object : openedOnlyObjects) object->SetActive(card.Opened());
    // Sets all the images, not just the lit ones, because the same widgets may have shown another
    // card before. With 2 stars, images 0 and 1 are on and the rest off.
    for (int i = 0; i < std::ssize(starImages); ++i) starImages[i]->SetActive(i < card.Star());
}

void CopiesLine::Describe(Fields& fields) {
    fields.Required(NAMED(cardAmountText, cardAmountFillSlider, canUpgradeIcon, maxLevelLocalizedString));
}

void CopiesLine::Show(const Card& card, bool canUpgrade) const {
    // At the last step there is no progress, so the maximum level term stands on an empty bar.
    ShowProgress(*cardAmountText, *cardAmountFillSlider, card.Progress(), maxLevelLocalizedString, 0);
    canUpgradeIcon->SetActive(canUpgrade);
}

} // namespace game
