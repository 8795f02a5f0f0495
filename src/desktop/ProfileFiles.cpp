#include "desktop/ProfileFiles.h"

#include "platform/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

enum class Mode { ReplaceAndSync, Append };

bool Put(const fs::path& file, std::string_view contents, Mode mode) {
    std::error_code failed;
    fs::create_directories(file.parent_path(), failed);
    std::FILE* stream = std::fopen(file.c_str(), mode == Mode::Append ? "abe" : "wbe");
    if (!stream) return false;
    const bool written = (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && (mode == Mode::Append || fsync(fileno(stream)) == 0);
    return std::fclose(stream) == 0 && written;
}

} // namespace

std::optional<fs::path> ProfileFiles::Resolve(std::string_view path) const {
    const fs::path relative(path);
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
    std::ifstream stream(*file, std::ios::binary);
    std::string contents;
    for (char block[1 << 14]; stream.read(block, sizeof block) || stream.gcount() > 0;)
        contents.append(block, stream.gcount());
    if (!stream.eof() || stream.bad()) return std::nullopt;
    return contents;
}

std::vector<std::string> ProfileFiles::List(std::string_view folder) const {
    std::vector<std::string> paths;
    const auto resolved = Resolve(folder);
    if (!resolved) return paths;
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(*resolved, failed))
        if (entry.is_regular_file(failed)) paths.push_back(fs::path(folder) / entry.path().filename());
    return paths;
}

bool ProfileFiles::Write(std::string_view path, std::string_view contents) {
    const auto file = Resolve(path);
    if (!file) return false;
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
    return folder && !failed;
}

bool ProfileFiles::Remove(std::string_view path) {
    const auto file = Resolve(path);
    std::error_code failed;
    return file && fs::remove(*file, failed);
}

} // namespace desktop
