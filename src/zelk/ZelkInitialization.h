/// The start-up hooks through which the SDK comes to life without any game code.
#pragma once

#include "zelk/ZelkSettings.h"

namespace zelk {

class ZelkInitialization {
public:
    /// Before the first scene: creates the core, unless the settings are missing or name no app.
    static void LoadSettings();
    /// After the first scene.
    static void OnRuntimeInitialized() { GetZelkConfig(); }
    /// With `autoInit`, fetches the config and starts a session in its environment.
    static void GetZelkConfig();

    /// Before LoadSettings: serves every Zelk service from one base URL, whatever the settings say.
    static void UseOneHost(const std::string& url);

    /// Null when the app has none.
    static const zelk::ZelkSettings* ZelkSettings();
};

} // namespace zelk
