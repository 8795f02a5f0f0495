/*
 * Keeps the navigation bar and the visible page in step with one number, currentMainGamePanelId. A
 * click on an unlocked tab changes it, animates the tabs and swaps the panels; Start and the
 * "OnEvolve" event redraw everything without animation. The id is both compared with each tab's id
 * and used as a position in the list, so a tab's id must be its place there.
 */
#include "game/ui/GameStateController.h"

#include "engine/ui/Layout.h"
#include "game/battle/BattleState.h"
#include "game/cards/SkillCardsState.h"
#include "game/cards/StatCardsState.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/dungeons/DungeonState.h"
#include "game/evolution/EvolutionState.h"
#include "game/mastery/MasteryState.h"
#include "game/shop/ShopState.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {

constexpr float SWITCH_SECONDS = 0.15f;

} // namespace

void MainNavigationButton::TabLook::Describe(Fields& fields) {
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Required(NAMED(iconY));
    fields.Above(0, LARGEST_FACTOR).Required(NAMED(iconScale));
    fields.Within(0, LAYOUT_REACH).Required(NAMED(extraWidth));
}

void MainNavigationButton::Describe(Fields& fields) {
    // The range cannot be checked here, as the tab does not know how many there are;
    // GameStateController::Describe does it.
    fields.IndexElsewhere().Required(NAMED(id));
    fields.Required(NAMED(layoutElement, background, iconImage, lockImage, label, onSprite, panel));
    fields.Required(NAMED(selectedLook, unselectedLook));
    fields.Optional(NAMED(offSprite));
    fields.Action("OnClick", &MainNavigationButton::OnClick);
}

void MainNavigationButton::OnClick() {
    GAME_STATE->OnClickNavigationButton(id);
}

// Both branches end in the same look. A change to one, such as a new property, needs its match in
// the other, or a clicked tab will differ from a redrawn one.
void MainNavigationButton::ShowSelected(bool selected, bool animated) {
    const TabLook& look = selected ? selectedLook : unselectedLook;
    background->sprite = selected ? onSprite : offSprite;
    label->SetActive(selected);
    Node& icon = iconImage->GetNode();
    if (animated) {
        tween::MoveLocal(icon, {0, look.iconY}, SWITCH_SECONDS).Unscaled();
        tween::Scale(icon, look.iconScale, SWITCH_SECONDS).Unscaled();
        // The width moves together with the icon, over the same 0.15 s, so the neighbouring tabs
        // slide instead of jumping.
        tween::To(*layoutElement, layoutElement->preferredWidth, look.extraWidth, SWITCH_SECONDS).Unscaled();
    } else {
        icon.at = {0, look.iconY};
        icon.SetScale(look.iconScale);
        layoutElement->preferredWidth = look.extraWidth;
    }
}

void GameStateController::Describe(Fields& fields) {
    fields.Required(NAMED(skillCardsState, statCardsState, shopState));
    fields.Unique().Required(NAMED(mainNavigationButtons));
    fields.Into(NAMED(mainNavigationButtons)).Required(NAMED(currentMainGamePanelId));
    // These ids are later used with at() on the tab list, here and when a feature's icon flies to
    // its tab. Checking them at binding reports a bad one against the data instead of failing at a
    // click. With 5 tabs, the valid ids are 0 to 4.
    if (fields.IsBinding()) {
        const Data& tabs = fields.Source().At("mainNavigationButtons");
        for (const MainNavigationButton* tab : mainNavigationButtons)
            tab->id.CheckIn(mainNavigationButtons.size(), "mainNavigationButtons", tabs);
        // The conditions are checked only when a DataController is found.
        if (const DataController* data = DATA.Find())
            for (const UnlockCondition* condition : data->unlockConditionsShowPanel)
                condition->stateId.CheckIn(mainNavigationButtons.size(), "mainNavigationButtons", tabs);
    }
    fields.Required(NAMED(navigationButtonClickSound));
    fields.Required(NAMED(battleState, dungeonState, evolutionState, masteryState));
    fields.Action("OnClickNavigationButton", &GameStateController::OnClickNavigationButton);
}

void GameStateController::InitNavigation() {
    OnUpdateNavigationBar();
    // Evolving may open pages, so the locks are drawn again. OnDestroyed takes the listener away.
    EventBus::StartListening("OnEvolve", this, &GameStateController::OnUpdateNavigationBar);
}

void GameStateController::OnDestroyed() {
    EventBus::StopListening("OnEvolve", this, &GameStateController::OnUpdateNavigationBar);
}

// Takes the locks from each tab's first page and then shows the current panel again, which also
// sends that panel back to its first page.
void GameStateController::OnUpdateNavigationBar() {
    for (MainNavigationButton* tab : mainNavigationButtons) {
        const bool unlocked = tab->FirstPage().IsUnlocked();
        tab->iconImage->SetActive(unlocked);
        tab->lockImage->SetActive(!unlocked);
        tab->ShowSelected(tab->id == currentMainGamePanelId, false);
    }
    ShowCurrentPanel();
}

void GameStateController::OnClickNavigationButton(int id) {
    AUDIO->PlaySfx(navigationButtonClickSound);
    // A click on the current tab only makes the sound, so the page opened within it stays.
    if (id == currentMainGamePanelId) return;
    const State& page = mainNavigationButtons.at(id)->FirstPage();
    // Leaves before anything is changed: a locked tab explains itself and the current page
    // remains.
    if (!page.IsUnlocked()) return page.unlockCondition->ShowNotification();

    // Set before ShowCurrentPanel, which reads it to find the panel.
    currentMainGamePanelId = id;
    for (MainNavigationButton* tab : mainNavigationButtons) tab->ShowSelected(tab->id == id, true);
    ShowCurrentPanel();
}

void GameStateController::ShowCurrentPanel() {
    MainGamePanel& current = *mainNavigationButtons.at(currentMainGamePanelId)->panel;
    // The current panel is left out, so a redraw does not switch it off and on again.
    for (MainNavigationButton* tab : mainNavigationButtons)
        if (tab->panel != &current) tab->panel->SetActive(false);
    // The page is chosen before the panel is activated, so that the one shown last time is not shown again first.
    current.currentStateId = 0;
    currentState = current.CurrentState();
    // Leaves one page of the panel active, and does so before the panel itself is activated.
    for (State* page : current.states) page->SetActive(page == currentState);
    current.SetActive(true);
    current.OnUpdateNavigationBar();
}

} // namespace game
