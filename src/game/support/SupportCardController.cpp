/*
 * Draws a support card for a battle, shows it in a small display and opens a panel that reveals
 * it. That display remembers the card, and each new panel is filled from it. A panel ignores
 * attempts to close it until its opening delay is over, then plays its hiding animation and
 * destroys its node.
 */
#include "game/support/SupportCardController.h"

#include "game/support/SupportCard.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
constexpr float PANEL_SECONDS = 0.583f;
}

void SupportCardUI::Init(const SupportCard& card) {
    supportCard = &card;
    iconImage->sprite = card.iconSprite;
    cardNameText->SetTerm(card.cardNameLocalizedString);
    cardInforText->SetTerm(card.cardInforLocalizedString);
}

void SupportCardPanel::Describe(Fields& fields) {
    fields.Required(NAMED(animator, supportCardUI));
    fields.Action("HidePanel", &SupportCardPanel::HidePanel);
}

void SupportCardPanel::Show() {
    animator->SetTrigger("OnShow");
    AfterRealtime(PANEL_SECONDS, [this] { panelShowing = true; });
}

void SupportCardPanel::HidePanel() {
    // The exchange clears the flag as it tests it, so a second press while the panel hides neither
    // triggers the animation again nor schedules another destruction.
    if (!std::exchange(panelShowing, false)) return;
    animator->SetTrigger("OnHide");
    AfterRealtime(PANEL_SECONDS, [this] { GetNode().Destroy(); });
}

void SupportCardController::Describe(Fields& fields) {
    fields.Required(NAMED(unlockCondition, supportCards, supportCardPanelTemplate, supportCardUI));
    fields.Action("ShowSupportCardPanel", &SupportCardController::ShowSupportCardPanel);
}

void SupportCardController::RandomSupportCard(Node& spawnPanelTransform, Node& backgroundUITransform) {
    // While this is locked there is no draw, and no panel opens either.
    if (!unlockCondition->Unlocked()) return;
    // With 4 cards the roll is one of five values, -1 to 3, and -1 draws none.
    if (const int drawn = Rng().Range(-1, int(supportCards.size())); drawn >= 0) {
        currentSupportCard = supportCards[drawn];
        supportCardUI->Init(*currentSupportCard);
        supportCardUI->SetActive(true);
        Instantiate(*currentSupportCard->backgroundUI, backgroundUITransform);
    }
    // The panel opens after a draw of none too, with its authored content left as it is.
    ShowSupportCardPanel(spawnPanelTransform);
}

void SupportCardController::ShowSupportCardPanel(Node& spawnPanelTransform) {
    SupportCardPanel& panel = Instantiate(*supportCardPanelTemplate, spawnPanelTransform);
    if (supportCardUI->supportCard) panel.supportCardUI->Init(*supportCardUI->supportCard);
    panel.Show();
}

} // namespace game
