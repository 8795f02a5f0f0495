/*
 * Decides whether the player must update by comparing a configured version with the app's own.
 * Start only tests that the local document can be read; CheckForUpdate fills appUpdateInfo and
 * shows the popup when the update is both forced and newer. Without the force flag the versions
 * are not compared at all.
 */
#include "game/notices/InAppUpdateController.h"

#include "game/backend/FirebaseServiceController.h"
#include "game/core/RemoteDocument.h"
#include "game/core/Utilities.h"
#include "game/notices/BlockingPopups.h"
#include "game/ui/PopupController.h"

#include <nlohmann/json.hpp>

#include "zelk/core/Utilities.h"
#include <ranges>

namespace game {
namespace {

const std::string UPDATE_KEY = "app_update_infor";

AppUpdateInfo ReadAppUpdateInfo(const Json& document) {
    return {JsonFlag(document, "force"), JsonText(document, "configVersion")};
}

/// Empty when it does not parse.
std::vector<unsigned> ComponentsOf(std::string_view version) {
    std::vector<unsigned> components;
    for (const auto piece : std::views::split(version, '.')) {
        const auto component = Utilities::TryParse<unsigned>({piece.begin(), piece.end()});
        // One bad piece empties the whole result: "1.x.3" gives no components, not 1 and 3.
        if (!component) return {};
        components.push_back(*component);
    }
    return components;
}

} // namespace

void InAppUpdateController::Start() {
    // The fetch may come late or never, and its fallback is this text: a shipped one that does not fit stops the start.
    LoadLocalDocument(UPDATE_KEY, ReadAppUpdateInfo);
}

void InAppUpdateController::CheckForUpdate() {
    LoadDocument(UPDATE_KEY, FIREBASE_SERVICE->GetAppUpdateInfor(),
                 [this](const Json& document) { appUpdateInfo = ReadAppUpdateInfo(document); });
    if (appUpdateInfo.force && HasNewerVersion(appUpdateInfo.configVersion, zelk::Utilities::Utils::GetAppVersion()))
        ShowAppUpdatePopup();
}

void InAppUpdateController::ShowAppUpdatePopup() {
    POPUP->ShowPopup(POPUP->updatePopup);
}

bool InAppUpdateController::HasNewerVersion(std::string_view configVersionString,
                                            std::string_view currentVersionString) {
    const std::vector<unsigned> config = ComponentsOf(configVersionString),
                                current = ComponentsOf(currentVersionString);
    if (config.empty() || current.empty())
        LogError("Cannot compare the versions \"{:.40}\" and \"{}\"", configVersionString, currentVersionString);
    // The first differing component decides, compared as a number: 1.10.0 is newer than 1.9.5
    // because 10 is above 9. When a list runs out before any difference the answer is false, which
    // covers equal versions and the empty list of a text that did not parse.
    const auto [inConfig, inCurrent] = std::ranges::mismatch(config, current);
    return inConfig != config.end() && inCurrent != current.end() && *inConfig > *inCurrent;
}

} // namespace game
