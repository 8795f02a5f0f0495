#include "zelk/core/model/LoginInfo.h"

#include "engine/AppLocal.h"
#include "platform/Device.h"
#include "zelk/core/Strings.h"
#include "zelk/core/Utilities.h"
#include "zelk/core/Version.h"

namespace zelk {

LoginInfo::LoginInfo(std::string_view appId, int os)
    : LoginInfo(appId, engine::Platform().device->Info().uniqueId, Utilities::Utils::GetAppVersion(), os,
                os == WEB ? "" : Utilities::Utils::GetPackageName()) {}

LoginInfo::LoginInfo(std::string_view appId, std::string deviceId, std::string version, int os, std::string pkName)
    : appId(Trim(appId)), deviceId(std::move(deviceId)), version(std::move(version)), os(os), pkName(std::move(pkName)),
      sdkVersion(SDK_VERSION) {
    const platform::DeviceInfo& device = engine::Platform().device->Info();
    deviceName = device.name;
    deviceModel = device.model;
    deviceType = device.type;
    operatingSystemFamily = device.operatingSystemFamily;
    processorType = device.processor;
    processorCount = device.processorCount;
    systemMemorySize = device.memoryMegabytes;
}

} // namespace zelk
