/*
 * Switches between a panel's pages: a button's click goes up to the enclosing panel, which
 * activates the page with that index and slides a marker to the button. currentStateId indexes
 * both states and navigationButtons, so the two lists must keep the same order. The panel also
 * copies the page it picks into GAME_STATE, where item counters are looked up.
 */
#include "game/ui/MainGamePanel.h"

#include "engine/ui/Layout.h"
#include "game/core/AudioController.h"
#include "game/ui/GameStateController.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
constexpr float SLIDE_SECONDS = 0.2f;
} // namespace

void NavigationButton::Describe(Fields& fields) {
    fields.IndexElsewhere().Required(NAMED(id));
    fields.Required(NAMED(nameLocalizedString, stateNameText, lockImage, unlockedColor, lockedColor));
    fields.Action("OnClick", &NavigationButton::OnClick);
}

void NavigationButton::OnClick() {
    GetNode().GetComponentInParents<MainGamePanel>()->OnClickNavigationButton(id);
}

void NavigationButton::ShowUnlocked(bool unlocked) {
    stateNameText->color = unlocked ? unlockedColor : lockedColor;
    lockImage->SetActive(!unlocked);
}

void MainGamePanel::Describe(Fields& fields) {
    fields.Required(NAMED(states));
    fields.Check(!states.empty(), "states", "at least one is needed");
    // A panel with a single page leaves its buttons, marker and sound unbound, which is why the
    // handlers below return at the same test before touching them.
    if (states.size() < 2) return;
    fields.Unique().Required(NAMED(navigationButtons));
    fields.Required(NAMED(currentStateImage, currentStateText, navigationButtonClickSound));
    fields.Check(navigationButtons.size() == states.size(), "navigationButtons", "one is needed for each page");
    if (fields.IsBinding())
        for (const NavigationButton* button : navigationButtons)
            button->id.CheckIn(states.size(), "states", fields.Source().At("states"));
}

void MainGamePanel::OnUpdateNavigationBar() {
    GAME_STATE->currentState = CurrentState();
    if (states.size() < 2) return;
    for (int i = 0; i < std::ssize(states); ++i) {
        const bool unlocked = states[i]->IsUnlocked();
        navigationButtons[i]->ShowUnlocked(unlocked);
        // A locked page's active flag is left as it was. With pages 0 and 1 open and
        // currentStateId 1, page 0 is deactivated and page 1 activated.
        if (unlocked) states[i]->SetActive(i == currentStateId);
    }
    // The buttons' positions are read just below, so the layout has to be settled first.
    ForceLayout();
    // A slide still running would go on moving the marker after it has been placed.
    tween::KillAll(currentStateImage->GetNode());
    currentStateImage->GetNode().SetPosition(MarkerPosition(currentStateId));
    currentStateText->SetTerm(navigationButtons[currentStateId]->nameLocalizedString);
}

void MainGamePanel::OnClickNavigationButton(int id) {
    if (states.size() < 2) return;
    AUDIO->PlaySfx(navigationButtonClickSound);
    if (id == currentStateId) return;
    // Returning here leaves currentStateId and the shown page untouched; only the sound has
    // played.
    if (!states.at(id)->IsUnlocked()) return states[id]->unlockCondition->ShowNotification();

    currentStateId = id;
    GAME_STATE->currentState = CurrentState();
    for (int i = 0; i < std::ssize(states); ++i) states[i]->SetActive(i == id);
    currentStateText->SetTerm(navigationButtons[id]->nameLocalizedString);
    tween::Move(currentStateImage->GetNode(), MarkerPosition(id), SLIDE_SECONDS).Unscaled();
}

Vec2 MainGamePanel::MarkerPosition(int id) const {
    // Only x follows the button; the marker keeps its own height.
    return {navigationButtons[id]->Position().x, currentStateImage->Position().y};
}

} // namespace game
