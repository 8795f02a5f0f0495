/// This computer as the game's device. Its id is random and kept in the profile, so it tells nothing of the machine.
#pragma once

#include "platform/Device.h"
#include "platform/Files.h"

namespace desktop {

class LinuxDevice : public platform::Device {
public:
    explicit LinuxDevice(platform::Files& files);

    const platform::DeviceInfo& Info() const override { return info; }
    /// The clipboard and links belong to the desktop: without a window these only log.
    void CopyToClipboard(std::string_view text) override;
    void OpenLink(std::string_view url) override;

    void FillSecureRandom(std::span<std::uint8_t> bytes) final;
    std::string Sha256(std::string_view bytes) const override;
    std::string Md5(std::string_view bytes) const override;

private:
    std::string LoadOrCreateId(platform::Files& files);

    platform::DeviceInfo info;
};

} // namespace desktop
