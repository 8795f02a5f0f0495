/// The game, wired together on one profile. What faces the player is given to it, so a window and playtest run the
/// same.
#pragma once

#include "app/Options.h"
#include "desktop/CurlHttp.h"
#include "desktop/FfmpegVideo.h"
#include "desktop/LinuxDevice.h"
#include "desktop/ProfileFiles.h"
#include "desktop/ProfileLock.h"
#include "desktop/SdlImages.h"
#include "desktop/SqlitePreferenceStore.h"
#include "engine/App.h"
#include "standins/StandInAccounts.h"
#include "standins/StandInAdMediation.h"
#include "standins/StandInAttribution.h"
#include "standins/StandInBackend.h"
#include "standins/StandInNotifications.h"

#include <optional>

namespace app {

class Eonfront {
public:
    /// `frontEnd` has the display, the input, the audio and the clock. No scene is loaded yet.
    Eonfront(const Options& options, const platform::Services& frontEnd);

    /// Starts the SDK and loads the first scene.
    void Start();

    engine::App& Engine() { return *app; }
    /// Ends the game's run, for a front end that closes before the store: the store, kept to the last, then looks at
    /// the save once more as it goes.
    void EndRun() { app.reset(); }
    desktop::CurlHttp& Http() { return http; }

private:
    platform::Services Wire(platform::Services services);

    desktop::ProfileLock lock;
    desktop::ProfileFiles files;
    desktop::SqlitePreferenceStore preferences;
    desktop::LinuxDevice device;
    desktop::SdlImages images;
    desktop::CurlHttp http;
    desktop::FfmpegVideo video;
    standins::StandInAdMediation adMediation;
    standins::StandInAttribution attribution;
    standins::StandInBackend backend;
    standins::StandInAccounts accounts;
    standins::StandInNotifications notifications;
    std::optional<engine::App> app; ///< Last, so that it goes first.
};

} // namespace app
