/*
 * Turns names relative to the profile into paths and does the file work on them. Each public
 * method starts with Resolve, which refuses names that could lead outside by absolute path or
 * "..". Reads go through ReadRegular, and writes through Put under a mutex that keeps the threads
 * of this process apart. Write fills a draft and renames it over the target, so a failed write
 * leaves the old contents in place.
 */
#include "desktop/ProfileFiles.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace desktop {
namespace {

namespace fs = std::filesystem;

enum class Mode { ReplaceAndSync, Append };

bool Put(const fs::path& file, std::string_view contents, Mode mode) {
    std::error_code failed;
    // The error is not looked at, because fopen then fails too and reports it.
    fs::create_directories(file.parent_path(), failed);
    std::FILE* stream = std::fopen(file.c_str(), mode == Mode::Append ? "abe" : "wbe");
    if (!stream) return false;
    // The contents are written as one item, so 1 means all of it; empty contents would yield 0 and
    // are let through first. The flush must precede fsync, which only stores what the kernel
    // already has.
    const bool written = (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && (mode == Mode::Append || fsync(fileno(stream)) == 0);
    // Closes whether or not the write worked, and a failing close also counts as a failure.
    return std::fclose(stream) == 0 && written;
}

/// What a name that is not a regular file stands for.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

// The name is known to exist by now, so ENOENT can only be about the target of a link.
std::string OpenProblem(int error) {
    if (error == ELOOP) return "a link that leads back to itself";
    if (error == ENOENT) return "a link that leads nowhere";
    return fmt::format("cannot be opened: {}", std::strerror(error));
}

/// Opening does not wait, as it would on a pipe without a writer; a pipe or device is then refused unread.
platform::Files::Contents ReadRegular(const fs::path& file, std::size_t largest) {
    platform::Files::Contents contents;
    struct stat entry {};
    // Does not follow links, so a broken link counts as found and gets a problem, unlike a name
    // that does not exist.
    if (lstat(file.c_str(), &entry) != 0) return contents;
    contents.found = true;
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        contents.problem = OpenProblem(errno);
        return contents;
    }
    struct stat opened {};
    // The check is made on the open descriptor, so it concerns the very file that is read, even if
    // the name is replaced meanwhile.
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        contents.problem = KindOf(opened.st_mode);
        close(descriptor);
        return contents;
    }
    std::string text;
    // One byte more than allowed is read, so that a caller can tell a file that is too large: with
    // a limit of 100, a file of 500 bytes yields 101. The largest limit is kept as it is, since
    // adding 1 would wrap to 0.
    const std::size_t most = largest == std::numeric_limits<std::size_t>::max() ? largest : largest + 1;
    for (char block[1 << 14]; text.size() < most;) {
        const ssize_t read = ::read(descriptor, block, std::min(sizeof block, most - text.size()));
        // A signal interrupted the read before any data came, so it is tried again.
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) contents.problem = fmt::format("cannot be read: {}", std::strerror(errno));
        if (read <= 0) break;
        text.append(block, std::size_t(read));
    }
    close(descriptor);
    // After a read error the part read so far is dropped.
    if (contents.problem.empty()) contents.text = std::move(text);
    return contents;
}

} // namespace

std::optional<fs::path> ProfileFiles::Resolve(std::string_view path) const {
    const fs::path relative(path);
    // A null character would cut the name short in system calls. Only a whole element ".." is
    // refused, so "a..b" passes and "a/../b" does not.
    if (path.empty() || path.find('\0') != std::string_view::npos || relative.is_absolute() ||
        std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        platform::LogWarning("The path \"{}\" is not inside the profile", path);
        return std::nullopt;
    }
    return profile / relative;
}

bool ProfileFiles::Exists(std::string_view path) const {
    const auto file = Resolve(path);
    std::error_code failed;
    return file && fs::exists(*file, failed);
}

std::optional<std::string> ProfileFiles::Read(std::string_view path) const {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    return ReadRegular(*file, std::numeric_limits<std::size_t>::max()).text;
}

platform::Files::Contents ProfileFiles::ReadAtMost(std::string_view path, std::size_t largest) const {
    const auto file = Resolve(path);
    return file ? ReadRegular(*file, largest) : Contents{};
}

std::vector<std::string> ProfileFiles::List(std::string_view folder) const {
    std::vector<std::string> paths;
    const auto resolved = Resolve(folder);
    if (!resolved) return paths;
    std::error_code failed;
    // The paths include `folder`, so they can be given back to Read: "saves" yields "saves/a.txt".
    // Subfolders are left out, the order is whatever the system gives, and a missing folder yields
    // an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(*resolved, failed))
        if (entry.is_regular_file(failed)) paths.push_back(fs::path(folder) / entry.path().filename());
    return paths;
}

bool ProfileFiles::Write(std::string_view path, std::string_view contents) {
    const auto file = Resolve(path);
    if (!file) return false;
    // The draft lies beside its target because rename cannot cross file systems. The process id
    // keeps drafts of two processes apart.
    const std::string draft = fmt::format("{}.{}{}", file->string(), getpid(), DRAFT_SUFFIX);
    std::scoped_lock lock(writing);
    if (Put(draft, contents, Mode::ReplaceAndSync) && std::rename(draft.c_str(), file->c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool ProfileFiles::Append(std::string_view path, std::string_view contents) {
    const auto file = Resolve(path);
    std::scoped_lock lock(writing);
    return file && Put(*file, contents, Mode::Append);
}

bool ProfileFiles::CreateFolder(std::string_view path) {
    const auto folder = Resolve(path);
    std::error_code failed;
    if (folder) fs::create_directories(*folder, failed);
    // Judged by the error and not by the return value, which is false for a folder that already
    // exists.
    return folder && !failed;
}

bool ProfileFiles::Remove(std::string_view path) {
    const auto file = Resolve(path);
    std::error_code failed;
    return file && fs::remove(*file, failed);
}

} // namespace desktop
