/// What a device tells the sign-in service about itself.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

struct LoginInfo {
    /// Platform codes. Every platform without one of its own counts as Android.
    static constexpr int ANDROID = 1, IOS = 2, WEB = 3;

    /// Collects everything else from the device.
    explicit LoginInfo(std::string_view appId, int os = ANDROID);
    LoginInfo(std::string_view appId, std::string deviceId, std::string version, int os, std::string pkName);

    bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }

    std::string appId;
    std::string deviceId;
    std::string version; ///< The app's.
    int os = ANDROID;
    std::string pkName;
    std::string sdkVersion;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0; ///< Megabytes.
};

} // namespace zelk
