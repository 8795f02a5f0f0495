/*
 * Handles the buttons of the update dialog and of the one shown without a network.
 */
#include "game/notices/BlockingPopups.h"

#include "engine/App.h"
#include "game/core/Utilities.h"
#include "zelk/core/Utilities.h"

namespace game {

void UpdatePopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Action("OnUpdate", &UpdatePopup::OnUpdate);
    fields.Action("OnCancel", &UpdatePopup::OnCancel);
}

void UpdatePopup::OnUpdate() {
    Utilities::OpenStorePage(zelk::Utilities::Utils::GetPackageName());
}

void UpdatePopup::OnCancel() {
    // Unlike OnUpdate, which leaves the dialog up, this closes it once the quit is requested.
    RequestQuit();
    Close();
}

void NoInternetPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Action("OnRetry", &NoInternetPopup::OnRetry);
}

void NoInternetPopup::OnRetry() {
    // A retry while still offline does nothing, so the dialog stays for another try.
    if (Utilities::IsOnline()) Close();
}

} // namespace game
