/*
 * Holds an exclusive lock on a file in the profile folder, so that one game at a time uses it. The
 * constructor and Keep both obtain the lock from Take, which makes the folder, opens the file,
 * locks it without waiting and turns a failure into a message for the player. The lock belongs to
 * the open descriptor, so closing that gives it up, and -1 means that none is held.
 */
#include "desktop/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace desktop {

std::filesystem::path DefaultProfileFolder() {
    // A relative XDG_DATA_HOME is ignored, as its meaning would change with the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "eonfront";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/eonfront";
    throw std::runtime_error("HOME is not set: name a folder for the saved game with --profile.");
}

// Take reads `folder`, so that member must stay declared before `descriptor`.
ProfileLock::ProfileLock(const std::filesystem::path& profile) : folder(profile), descriptor(Take()) {}

ProfileLock::~ProfileLock() {
    Release();
}

void ProfileLock::Release() {
    // Setting -1 lets the destructor run after an earlier Release without closing a number that
    // may be in use again.
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

void ProfileLock::Keep() {
    struct stat held {
    }, named{};
    // Device and inode together identify a file, so this asks whether the name still leads to the
    // one held. After Release the fstat fails, and Keep takes the lock anew.
    if (fstat(descriptor, &held) == 0 && lstat((folder / "lock").c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        return;
    // Taken before the old one is released: if Take throws, `descriptor` is unchanged and still
    // locked.
    const int taken = Take();
    Release();
    descriptor = taken;
}

int ProfileLock::Take() const {
    std::error_code notCreated;
    std::filesystem::create_directories(folder, notCreated);
    int taken = -1;
    // A link would lock another profile's file, or none.
    if (!notCreated) taken = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (taken >= 0 && flock(taken, LOCK_EX | LOCK_NB) == 0) return taken;

    // Read before close, which may change errno. When the folder could not be made, open was not
    // tried and errno says nothing about it.
    const int reason = notCreated ? notCreated.value() : errno;
    if (taken >= 0) close(taken);
    const std::string place = folder.string();
    if (reason == ENAMETOOLONG)
        throw std::runtime_error(fmt::format(
            "The profile folder {} has too long a path. Choose a folder with a shorter one with --profile.", place));
    // A folder that cannot be made, where making it found no folder above it to make it in, is under one that takes
    // no new folders.
    if (notCreated && reason == ENOENT)
        throw std::runtime_error(fmt::format("The profile folder {} cannot be made: {} takes no new folders. Choose "
                                             "another folder with --profile.",
                                             place, folder.parent_path().string()));
    // This comes from flock, which with LOCK_NB fails at once instead of waiting for the holder.
    if (reason == EWOULDBLOCK)
        throw ProfileTaken(fmt::format(
            "Another game is already running on the profile {}. Close it, or choose another with --profile.", place));
    if (reason == EEXIST || reason == ENOTDIR)
        throw std::runtime_error(fmt::format(
            "The profile {} is not a folder. Move what is there away, or choose another folder with --profile.",
            place));
    // What open reports when the name "lock" is a folder, a link or a socket.
    if (reason == EISDIR || reason == ELOOP || reason == ENXIO)
        throw std::runtime_error(
            fmt::format("The game cannot be saved in {}: it is not a file. Move what is there away, "
                        "or choose another folder with --profile.",
                        (folder / "lock").string()));
    if (reason == EACCES || reason == EPERM || reason == EROFS)
        throw std::runtime_error(fmt::format("The profile folder {} cannot be written. Make it writable, or choose "
                                             "another folder with --profile.",
                                             place));
    if (reason == ENOSPC || reason == EDQUOT)
        throw std::runtime_error(fmt::format(
            "The disk of the profile {} is full. Free some room on it, or choose another folder with --profile.",
            place));
    // Making the folder worked, or the earlier ENOENT case would have thrown, so it vanished
    // before open.
    if (reason == ENOENT)
        throw std::runtime_error(fmt::format("The profile folder {} was removed as the game made it again. The game "
                                             "tries again, or choose another folder with --profile.",
                                             place));
    throw std::runtime_error(fmt::format("Cannot use the profile {}: {}", place, std::strerror(reason)));
}

} // namespace desktop
