/*
 * Adds the notice components to the type registry: the update controller, the blocking popups and
 * the save mark in one call, the remaining popups with their notice item in another.
 */
#include "engine/Types.h"
#include "game/notices/AppRatingPopup.h"
#include "game/notices/BlockingPopups.h"
#include "game/notices/InAppUpdateController.h"
#include "game/notices/NewVersionPopup.h"
#include "game/notices/NotSavingMark.h"
#include "game/notices/SavePopups.h"

namespace game {

void RegisterNoticeTypes(TypeRegistry& types) {
    types.Add<InAppUpdateController, NoInternetPopup, UpdatePopup, NotSavingMark>();
    types.Add<AppRatingPopup, NewVersionNoticeItem, NewVersionPopup, SaveProblemPopup>();
}

} // namespace game
