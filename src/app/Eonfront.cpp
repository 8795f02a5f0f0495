/*
 * Brings the game up in two stages. The constructor takes the profile, builds the services on it,
 * hands their addresses to the engine through Wire, then registers the types and checks the
 * settings. Start checks the clips and sprites, loads templates and the SDK's settings, opens the
 * first scene, and then tells the SDK that the runtime is up.
 */
#include "app/Eonfront.h"

#include "app/GameTypes.h"
#include "engine/Types.h"
#include "engine/assets/DataFolder.h"
#include "engine/audio/Clip.h"
#include "engine/graphics/Sprite.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneTree.h"
#include "game/core/GameSettings.h"
#include "standins/AccountChooser.h"
#include "standins/Answers.h"
#include "standins/TestAd.h"
#include "zelk/ZelkCore.h"
#include "zelk/ZelkInitialization.h"
#include "zelk/ZelkSettings.h"
#include "zelk/core/Utilities.h"

namespace app {
namespace {

// The address goes into single-quoted YAML, which holds because the command line refuses one with
// a quote, a space or a line break.
void PointServicesAt(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    engine::GameData().OverrideSettings(fmt::format("worldTimeHost: '{}'", url), "--services");
    zelk::ZelkInitialization::UseOneHost(url);
}

standins::StandInStorage::FolderOpener FoldersOf(const std::filesystem::path& profile) {
    // The lambda keeps its own copy of the path, so it does not depend on the options staying
    // alive.
    return [profile](const std::string& folder) { return std::make_unique<desktop::ProfileFiles>(profile / folder); };
}

} // namespace

// Members are built in the order the class declares them: the lock before anything opens the
// profile, and the app last, since Wire hands it the addresses of the others.
Eonfront::Eonfront(const Options& options, const platform::Services& frontEnd)
    : lock(options.profile), files(options.profile), preferences(options.profile, &lock), device(files),
      backend(files, FoldersOf(options.profile)), notifications(files, *frontEnd.clock, options.notification),
      app(std::in_place, Wire(frontEnd), engine::AppOptions{options.data, options.seed}) {
    zelk::ZelkCore::Initialize();
    engine::Types().Add<standins::AccountChooser, standins::TestAd>();
    RegisterGameTypes();
    engine::GameData()
        .CheckSettings<engine::LanguageSettings, zelk::Utilities::AppIdentity, zelk::ZelkSettingsPart,
                       game::GameSettings, standins::StandInSettings>();
    if (!options.services.empty()) PointServicesAt(options.services);
}

void Eonfront::Start() {
    engine::Clip::CheckAll();
    engine::Sprite::CheckAll();
    engine::LoadNamedTemplates();
    zelk::ZelkInitialization::LoadSettings();
    engine::Scenes().LoadNow("Loading");
    zelk::ZelkInitialization::OnRuntimeInitialized();
}

// The front end's display, input, audio and clock pass through untouched; the rest is filled with
// addresses of members, so this object must stay where it is while the app lives.
platform::Services Eonfront::Wire(platform::Services services) {
    services.images = &images;
    services.preferences = &preferences;
    services.http = &http;
    services.files = &files;
    services.device = &device;
    services.video = &video;
    services.adMediation = &adMediation;
    services.attribution = &attribution;
    services.backend = &backend;
    services.accounts = &accounts;
    services.notifications = &notifications;
    return services;
}

} // namespace app
