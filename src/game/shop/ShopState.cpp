/*
 * Switches the shop's tabs by sliding the old panel out, the new one in and the marker along.
 * OnActivated opens the first tab without a slide, while OnChangePanel animates and keeps the tabs
 * off until the marker arrives. Both go through Select, which records the open tab, sets the
 * captions and shows the panel; hiding is left to the end of a slide or to OnDeactivated.
 */
#include "game/shop/ShopState.h"

#include "game/shop/Packs.h"
#include "game/summons/SummonUI.h"

namespace game {
namespace {

constexpr float SLIDE_SECONDS = 0.3f;

/// Counts in widths of the panel, from the place where it is in view.
void Place(Node& panel, float offset) {
    // An offset of 0 centres the panel, and 1 puts it a full width to the right, at 1.5.
    panel.anchor.x = 0.5f + offset;
}

Tween Slide(Node& panel, float from, float to) {
    // An older slide would keep writing the same anchor.
    tween::KillAll(panel);
    Place(panel, from);
    return tween::Value(panel, from, to, SLIDE_SECONDS, [&panel](float offset) { Place(panel, offset); }).Unscaled();
}

} // namespace

void ShopNavigationElement::Describe(Fields& fields) {
    fields.Required(NAMED(elementNameLocalizedString, elementRectTransform, panel));
}

void ShopNavigationBar::Describe(Fields& fields) {
    fields.Required(NAMED(handleObject, handleText, titleText, shopNavigationElements));
    // OnActivated takes the front element without a test of its own.
    fields.Check(!shopNavigationElements.empty(), "shopNavigationElements", "at least one is needed");
    fields.Action("OnChangePanel", &ShopNavigationBar::OnChangePanel);
}

void ShopNavigationBar::OnActivated() {
    // The page may have been left in the middle of a slide.
    for (const ShopNavigationElement& element : shopNavigationElements) tween::KillAll(*element.panel);
    tween::KillAll(*handleObject);
    // A slide that was cut off never ran the callback that turns the tabs back on.
    EnableTabs(true);

    const ShopNavigationElement& first = shopNavigationElements.front();
    handleObject->at = first.elementRectTransform->GetNode().at;
    Place(*first.panel, 0);
    Select(0);
}

void ShopNavigationBar::OnDeactivated() {
    for (const ShopNavigationElement& element : shopNavigationElements)
        if (element.panel) element.panel->SetActive(false);
}

void ShopNavigationBar::OnChangePanel(int id) {
    // Otherwise the old and the next panel would be one node, sliding both ways and then hidden.
    if (id == currentId) return;
    const ShopNavigationElement& next = shopNavigationElements.at(id);
    // Taken before Select overwrites currentId.
    Node& old = *shopNavigationElements[currentId].panel;
    // From tab 0 to tab 2 the side is 1: the old panel goes from 0 to -1 and the next comes from 1
    // to 0.
    const float side = id > currentId ? 1 : -1;
    Select(id);
    Slide(old, 0, -side).ThenCall(&old, [&old] { old.SetActive(false); });
    Slide(*next.panel, side, 0);

    EnableTabs(false);
    tween::MoveLocal(*handleObject, {next.elementRectTransform->GetNode().at.x, handleObject->at.y}, SLIDE_SECONDS)
        .ThenCall(this, [this] { EnableTabs(true); })
        .Unscaled();
}

// Leaves the previous panel showing and does not check the index: callers pass 0 or an id that
// at() has accepted.
void ShopNavigationBar::Select(int id) {
    currentId = id;
    const ShopNavigationElement& element = shopNavigationElements[id];
    handleText->SetTerm(element.elementNameLocalizedString);
    titleText->SetTerm(element.elementNameLocalizedString);
    element.panel->SetActive(true);
}

void ShopNavigationBar::EnableTabs(bool on) {
    for (const ShopNavigationElement& element : shopNavigationElements)
        element.elementRectTransform->SetInteractable(on);
}

void ShopState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Required(NAMED(summonUI, exchangeGemsForCoinsPack, shopNavigationBar));
}

void ShopState::OnShown() {
    summonUI->Init();
    exchangeGemsForCoinsPack->Init();
}

} // namespace game
