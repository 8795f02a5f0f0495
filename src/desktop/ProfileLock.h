/// Keeps a second game off a profile. The system releases the lock however the process ends.
#pragma once

#include <filesystem>

namespace desktop {

/// The game's folder in the user's data folder.
std::filesystem::path DefaultProfileFolder();

class ProfileLock {
public:
    /// Creates the folder. Throws std::runtime_error when it cannot, or when another game holds it.
    explicit ProfileLock(const std::filesystem::path& profile);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace desktop
