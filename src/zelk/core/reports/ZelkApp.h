/// The two reports about the app itself, which the core sends after a login.
#pragma once

#include "zelk/core/model/AppInfo.h"
#include "zelk/core/model/SDKVersion.h"
#include "zelk/core/net/RequestInfo.h"

namespace zelk {

class ZelkApp {
public:
    /// A reply other than "1" is reported as an error with the code 200.
    static void SetSDKVersion(const SDKVersion& sdkVersion, std::function<void()> onSuccess = {},
                              ErrorCallback errorCallback = {});
    static std::string SetSDKVersionUrl();
};

/// For installs that the server has marked as testers.
class ZelkTester {
public:
    /// Fills in the package name and the key hash.
    static void SendAppInfo(AppInfo appInfo);
    static std::string CheckAppInfoUrl();
};

} // namespace zelk
