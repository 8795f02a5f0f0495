/*
 * Registers the menu's popups and controls with the type registry that the caller hands in.
 */
#include "engine/Types.h"
#include "game/menu/CheatPopup.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/SettingControls.h"
#include "game/menu/SettingPopup.h"

namespace game {

void RegisterMenuTypes(TypeRegistry& types) {
    types.Add<CheatPopup, LanguageButton, MenuPopup, SettingComponent, SettingPopup>();
}

} // namespace game
