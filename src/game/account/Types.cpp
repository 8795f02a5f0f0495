#include "engine/Types.h"
#include "game/account/AccountPopups.h"

namespace game {

void RegisterAccountTypes(TypeRegistry& types) {
    types.Add<SignInPopup, SignInPromptPopup, SignOutPopup>();
    types.Add<NoDataSavedPopup, RestoreSaveDataPopup, SaveDataPromptPopup>();
}

} // namespace game
