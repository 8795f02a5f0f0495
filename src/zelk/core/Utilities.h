/// What the SDK asks the platform about the app.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Fields;
}

namespace zelk::Utilities {

/// The keys at the top of the settings that name this build of the app.
struct AppIdentity {
    void Describe(engine::Fields& fields);

    std::string appVersion;
    std::string packageName;
};

class Utils {
public:
    static const std::string& GetPackageName();
    static const std::string& GetAppVersion();
    /// The MD5 digest of the app's signing certificate; "" where apps are not signed.
    static std::string GetKeyhash();
    /// The MD5 digest of a certificate, in lower-case hexadecimal.
    static std::string GetSignValidString(std::string_view bytes);
    static std::string ToHexString(std::string_view bytes);
};

} // namespace zelk::Utilities
