/// Keeps a second game off a profile. The system releases the lock however the process ends.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace desktop {

/// Another game holds the profile.
struct ProfileTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's folder in the user's data folder.
std::filesystem::path DefaultProfileFolder();

class ProfileLock {
public:
    /// Creates the folder. Throws std::runtime_error when it cannot, and ProfileTaken when another game holds it.
    explicit ProfileLock(const std::filesystem::path& profile);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// Makes the lock file again, and takes it, when it is no longer the one held: a lock file that was removed
    /// would let a second game in. Throws std::runtime_error when that cannot be done, and ProfileTaken when another
    /// game took the profile meanwhile; the lock held so far is kept then.
    void Keep();
    /// Lets another game have the profile, for a game that no longer saves.
    void Release();

private:
    /// A descriptor of the lock file, locked, or throws.
    int Take() const;

    std::filesystem::path folder;
    int descriptor = -1;
};

} // namespace desktop
