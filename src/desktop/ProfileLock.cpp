#include "desktop/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace desktop {

std::filesystem::path DefaultProfileFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "eonfront";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/eonfront";
    throw std::runtime_error("HOME is not set: name a folder for the saved game with --profile.");
}

ProfileLock::ProfileLock(const std::filesystem::path& profile) {
    std::error_code notCreated;
    std::filesystem::create_directories(profile, notCreated);
    if (!notCreated) descriptor = open((profile / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    const int reason = notCreated ? notCreated.value() : errno;
    if (descriptor >= 0) close(descriptor);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(fmt::format(
            "Another game is already running on the profile {}. Close it, or choose another with --profile.",
            profile.string()));
    throw std::runtime_error(fmt::format("Cannot use the profile {}: {}", profile.string(), std::strerror(reason)));
}

ProfileLock::~ProfileLock() {
    close(descriptor);
}

} // namespace desktop
