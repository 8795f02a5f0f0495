/// Stops the game with the update popup when the remote configuration demands a newer version.
#pragma once

#include "game/core/Singleton.h"

namespace game {

struct AppUpdateInfo {
    bool force = false;
    std::string configVersion; ///< The newest published one.
};

class InAppUpdateController : public SingletonPersistent<InAppUpdateController> {
public:
    void Start() override;
    void CheckForUpdate();
    void ShowAppUpdatePopup();

    /// The first component that differs decides, among those that both have. A version that does not parse is logged
    /// and never newer or older.
    static bool HasNewerVersion(std::string_view configVersionString, std::string_view currentVersionString);

private:
    AppUpdateInfo appUpdateInfo;
};

} // namespace game
