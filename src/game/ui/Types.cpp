/*
 * Adds the interface's component types to the type registry, base classes such as Popup and State
 * along with classes derived from them.
 */
#include "engine/Types.h"
#include "game/ui/ButtonPress.h"
#include "game/ui/Decorations.h"
#include "game/ui/GameStateController.h"
#include "game/ui/ItemQuantityBar.h"
#include "game/ui/PopupController.h"
#include "game/ui/RewardObject.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStatus.h"

namespace game {

void RegisterInterfaceTypes(TypeRegistry& types) {
    // MainGamePanel and State have no include of their own here; they come in through the headers
    // above.
    types.Add<GameStateController, HeroesState, MainGamePanel, MainNavigationButton, NavigationButton, State>();
    types.Add<BigPopup, MiniPopup, Popup, PopupController>();
    types.Add<ButtonLongPress, ButtonPress, ButtonStatus, UIStatus>();
    types.Add<ItemQuantityBar, LoopImage, RewardObject, TweenScaleObjects, UIController>();
}

} // namespace game
