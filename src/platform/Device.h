/// The device the game runs on and the small services of its system.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct DeviceInfo {
    std::string uniqueId; ///< The same on every run.
    std::string name;
    std::string model;
    std::string type; ///< Such as "Handheld" or "Desktop".
    std::string operatingSystem;
    std::string operatingSystemFamily;
    std::string processor;
    std::string graphics;
    std::string language; ///< Two letters, such as "en".
    int processorCount = 0;
    int memoryMegabytes = 0;
    std::string signingDigest; ///< Of the app's certificate; empty where apps are not signed.
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
    /// Opens an http, https or market link outside the game; any other is logged and ignored.
    virtual void OpenLink(std::string_view url) = 0;

    virtual void FillSecureRandom(std::span<std::uint8_t> bytes) = 0;
    /// Digests as lower-case hexadecimal.
    virtual std::string Sha256(std::string_view bytes) const = 0;
    virtual std::string Md5(std::string_view bytes) const = 0;
};

} // namespace platform
