/*
 * Fills the shop's summon panel with the level, the progress and the insurance counter, and builds
 * the popup that lists the chances. The panel listens for no changes itself;
 * SummonButton::OnSummon calls its Init after a summon. The popup opens at the current summon
 * level and rebuilds its rows at each step to another level: one per tier with its chance at that
 * level, then one per group of the first tier.
 */
#include "game/summons/SummonUI.h"

#include "game/cards/CardSystemController.h"
#include "game/cards/CardWidgets.h"
#include "game/ui/PopupController.h"

namespace game {

void SummonUI::Describe(Fields& fields) {
    fields.Required(NAMED(levelText, cardRequireSlider, cardAmountToUpgradeText, maxLevelLocalizedString));
    fields.Required(NAMED(summonInsuranceAmountObject, summonInsuranceAmountText));
    fields.Action("ShowSummonProbabilityPopup", &SummonUI::ShowSummonProbabilityPopup);
    fields.Action("ShowSummonInsurancePopup", &SummonUI::ShowSummonInsurancePopup);
}

void SummonUI::Init() {
    const CardSystemController& system = *CARD_SYSTEM;
    ShowLevel(*levelText, system.SummonLevel());
    ShowProgress(*cardAmountToUpgradeText, *cardRequireSlider, system.SummonLevelProgress(), maxLevelLocalizedString,
                 1);
    // The counter shows if at least one tier is insured; a paid draw from any other tier leaves it
    // unmoved.
    summonInsuranceAmountObject->SetActive(std::ranges::any_of(system.cardTierInfors, &CardTierInfor::IsInsured));
    summonInsuranceAmountText->SetParameter("x", std::to_string(system.SummonInsuranceAmount()));
}

void SummonUI::ShowSummonProbabilityPopup() {
    POPUP->ShowPopup(POPUP->summonProbabilityPopup);
}

void SummonUI::ShowSummonInsurancePopup() {
    POPUP->ShowPopup(POPUP->summonInsurancePopup);
}

void SummonProbabilityElementUI::Describe(Fields& fields) {
    fields.Required(NAMED(iconImage, contentText, probabilityText));
}

// The percentage is on the same scale of 0 to 100 that the draw rolls against, so it is printed
// without conversion.
void SummonProbabilityElementUI::Init(const Sprite& icon, const Term& content, const Color& color, float percent) {
    iconImage->sprite = icon;
    contentText->color = color;
    contentText->SetTerm(content);
    probabilityText->SetText(Utilities::FloatText(percent) + "%");
}

void SummonProbabilityPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(summonProbabilityElementUITemplate, tierProbabilityTransform, itemProbabilityTransform));
    fields.Required(NAMED(levelText, nextLevelButton, previousLevelButton, kindColor));
    arrowColors.Describe(fields);
    fields.Action("OnChangeLevel", &SummonProbabilityPopup::OnChangeLevel);
}

void SummonProbabilityPopup::OnActivated() {
    Init(CARD_SYSTEM->SummonLevel());
}

void SummonProbabilityPopup::Init(int id) {
    const std::vector<CardTierInfor*>& tiers = CARD_SYSTEM->cardTierInfors;
    // The first tier's table sets the number of levels for them all. There must be at least one
    // tier, and the others need as many entries, since the same index reads each of them.
    const int lastLevel = int(tiers.front()->probabilityPerLevels.size()) - 1;
    // Storing the clamped level keeps steps past an end from adding up: with 10 levels, asking for
    // 12 shows 9, and one step back shows 8.
    tmpId = std::clamp(id, 0, lastLevel);
    ShowLevel(*levelText, tmpId);
    EnableArrow(*previousLevelButton, tmpId > 0, arrowColors);
    EnableArrow(*nextLevelButton, tmpId < lastLevel, arrowColors);

    // Init runs again at every change of level, so the old rows have to go before new ones are
    // added.
    tierProbabilityTransform->DestroyChildren();
    for (const CardTierInfor* tier : tiers)
        Instantiate(*summonProbabilityElementUITemplate, *tierProbabilityTransform)
            .Init(tier->tierSprite, tier->tierLocalizedString, tier->tierColor, tier->probabilityPerLevels[tmpId]);
    itemProbabilityTransform->DestroyChildren();
    // These are the authored chances of the first tier's groups. The draw itself counts a locked
    // group as 0 and an insured one as 100 when its turn is due, and neither adjustment appears
    // here.
    for (const CardsFollowTier& group : tiers.front()->cardsFollowTiers)
        Instantiate(*summonProbabilityElementUITemplate, *itemProbabilityTransform)
            .Init(group.sprite, group.localizedString, kindColor, group.probability);
}

} // namespace game
