#include "zelk/core/Utilities.h"

#include "engine/assets/DataFolder.h"
#include "platform/Device.h"

namespace zelk::Utilities {
namespace {

/// Read once, since every request names the package.
struct AppIdentity {
    std::string packageName = engine::Setting("packageName").Text();
    std::string version = engine::Setting("appVersion").Text();
};

} // namespace

const std::string& Utils::GetPackageName() {
    return engine::AppLocal<AppIdentity>().packageName;
}
const std::string& Utils::GetAppVersion() {
    return engine::AppLocal<AppIdentity>().version;
}
std::string Utils::GetKeyhash() {
    return engine::Platform().device->Info().signingDigest;
}
std::string Utils::GetSignValidString(std::string_view bytes) {
    return engine::Platform().device->Md5(bytes);
}

std::string Utils::ToHexString(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace zelk::Utilities
