/// One main tab's pages and, when it has several, its row of sub-tabs.
#pragma once

#include "game/ui/State.h"

namespace game {

/// A sub-tab.
class NavigationButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Boot() override { stateNameText->SetTerm(nameLocalizedString); }
    void OnClick();
    /// Colours the label as a page that is open or locked, and shows the lock.
    void ShowUnlocked(bool unlocked);

    Index id; ///< The place of its page among the panel's.
    Term nameLocalizedString;
    Handle<Text> stateNameText;
    Handle<Image> lockImage;

private:
    Color unlockedColor, lockedColor; ///< Of the label.
};

class MainGamePanel : public GameComponent {
public:
    void Describe(Fields& fields) override;

    State& CurrentState() const { return *states.at(currentStateId); }
    void OnUpdateNavigationBar();
    void OnClickNavigationButton(int id);

    int currentStateId = 0;
    std::vector<Handle<State>> states;

private:
    /// Where the marker stands under a sub-tab.
    Vec2 MarkerPosition(int id) const;

    std::vector<Handle<NavigationButton>> navigationButtons; ///< One for each page.
    Handle<Image> currentStateImage;
    Handle<Text> currentStateText;
    Clip navigationButtonClickSound;
};

} // namespace game
