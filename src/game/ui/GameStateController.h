/// The navigation bar at the bottom of the main screen, and the page on screen.
#pragma once

#include "game/core/Singleton.h"
#include "game/ui/MainGamePanel.h"

namespace engine {
class LayoutElement;
}

namespace game {

/// A main tab. It is unlocked when its first page is.
class MainNavigationButton : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnClick();

    State& FirstPage() const { return *panel->states.front(); }
    /// Takes the look of the selected tab or of another, at once or animated.
    void ShowSelected(bool selected, bool animated);

    Index id; ///< Its place among the controller's tabs.
    Handle<Image> iconImage;
    Handle<Image> lockImage;
    Handle<MainGamePanel> panel;

private:
    /// Where the icon stands, its scale, and the width that the tab takes before the rest of the bar is shared.
    struct TabLook {
        void Describe(Fields& fields);

        float iconY = 0, iconScale = 1, extraWidth = 0;
    };

    Handle<LayoutElement> layoutElement;
    Handle<Image> background;
    Handle<Node> label; ///< Shown on the selected tab.
    Sprite onSprite, offSprite;
    TabLook selectedLook, unselectedLook;
};

class GameStateController : public Singleton<GameStateController> {
public:
    void Describe(Fields& fields) override;
    void Start() override { InitNavigation(); }
    void OnDestroyed() override;

    void OnClickNavigationButton(int id);
    /// Redraws the bar and shows the current tab's first page.
    void OnUpdateNavigationBar();

    Index currentMainGamePanelId;
    Handle<State> currentState;
    std::vector<Handle<MainNavigationButton>> mainNavigationButtons;
    Handle<class SkillCardsState> skillCardsState;
    Handle<class StatCardsState> statCardsState;
    Handle<class ShopState> shopState;

    Handle<class DungeonState> dungeonState;
    Handle<class BattleState> battleState;
    Handle<class MasteryState> masteryState;
    Handle<class EvolutionState> evolutionState;

private:
    void InitNavigation();
    void ShowCurrentPanel();

    Clip navigationButtonClickSound;
};

} // namespace game
