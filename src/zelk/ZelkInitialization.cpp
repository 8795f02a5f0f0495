/*
 * Brings the core up from the settings in two steps that share one StartUp state. LoadSettings
 * sets the hosts, then creates and configures the core; GetZelkConfig later fetches the config and
 * starts the session, provided that the first step ran to its end.
 */
#include "zelk/ZelkInitialization.h"

#include "engine/assets/DataFolder.h"
#include "engine/scene/SceneTree.h"
#include "zelk/ZelkCore.h"

namespace zelk {
namespace {

struct StartUp {
    // Takes a copy of the section on first use, so UseOneHost changes this copy and not the app's
    // own settings.
    StartUp() : settings(engine::Settings<ZelkSettingsPart>().section) {}

    std::optional<ZelkSettings> settings;
    bool initialized = false; ///< The core was made from valid settings.
};

} // namespace

const ZelkSettings* ZelkInitialization::ZelkSettings() {
    const auto& settings = engine::AppLocal<StartUp>().settings;
    return settings ? &*settings : nullptr;
}

void ZelkInitialization::UseOneHost(const std::string& url) {
    if (auto& settings = engine::AppLocal<StartUp>().settings)
        settings->hosts = {url, url, url, url, url, url, url, url};
}

void ZelkInitialization::LoadSettings() {
    const zelk::ZelkSettings* settings = ZelkSettings();
    if (!settings) return engine::LogError("Zelk Setting is not created");
    // Done before the appId check, so the hosts are set even when no core is made.
    DomainHelper::SetHosts(settings->hosts);
    if (settings->appId.empty()) return engine::LogError("Zelk AppId is null or empty");

    auto& core = engine::Scenes().PersistentRoot().AddChild("ZelkObject").AddComponent<ZelkCore>();
    core.SetAppId(settings->appId);
    core.SetLoginRetry(settings->loginRetry);
    core.SetLogRuntime(settings->logRuntime);
    core.SetRequestTimeOut(settings->requestTimeOut);
    engine::AppLocal<StartUp>().initialized = true;
}

void ZelkInitialization::GetZelkConfig() {
    // `initialized` is set only after the settings were found, so the pointer needs no null check
    // here.
    if (!engine::AppLocal<StartUp>().initialized || !ZelkSettings()->autoInit) return;
    ZelkCore::Instance().GetConfig([](const ConfigResponse& config) {
        // The environment has to be in place before Init starts the session in it.
        ZelkCore::Instance().SetEnvironment(config.environment);
        ZelkCore::Instance().Init();
    });
}

} // namespace zelk
