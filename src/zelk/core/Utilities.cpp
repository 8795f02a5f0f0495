/*
 * The app's name and version come from the settings record that Describe fills and checks, and
 * both certificate digests from the platform's device object.
 */
#include "zelk/core/Utilities.h"

#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"
#include "platform/Device.h"

namespace zelk::Utilities {

// A key that is present but empty is refused as well as a missing one.
void AppIdentity::Describe(engine::Fields& fields) {
    fields.Required(NAMED(appVersion, packageName));
    fields.Check(!appVersion.empty(), "appVersion", "expected a version such as 1.0.0");
    fields.Check(!packageName.empty(), "packageName", "expected a name such as com.example.game");
}

const std::string& Utils::GetPackageName() {
    return engine::Settings<AppIdentity>().packageName;
}
const std::string& Utils::GetAppVersion() {
    return engine::Settings<AppIdentity>().appVersion;
}
std::string Utils::GetKeyhash() {
    return engine::Platform().device->Info().signingDigest;
}
std::string Utils::GetSignValidString(std::string_view bytes) {
    return engine::Platform().device->Md5(bytes);
}

std::string Utils::ToHexString(std::string_view bytes) {
    std::string text;
    // The unsigned type matters: a plain char can be negative, while here byte 10 gives "0a" and
    // byte 255 "ff".
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace zelk::Utilities
