/// What the SDK asks the platform about the app.
#pragma once

#include <string>
#include <string_view>

namespace zelk::Utilities {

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
