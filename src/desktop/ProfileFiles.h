/// The files of a profile folder. A path that is absolute or has ".." in it is refused.
#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <mutex>

namespace desktop {

class ProfileFiles final : public platform::Files {
public:
    explicit ProfileFiles(std::filesystem::path profile) : profile(std::move(profile)) {}

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    Contents ReadAtMost(std::string_view path, std::size_t largest) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    bool Write(std::string_view path, std::string_view contents) override;
    bool Append(std::string_view path, std::string_view contents) override;
    bool CreateFolder(std::string_view path) override;
    /// A file or an empty folder. False when there was none.
    bool Remove(std::string_view path) override;

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path profile;
    std::mutex writing;
};

} // namespace desktop
