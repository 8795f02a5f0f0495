/*
 * Collects the facts about this computer once, in the constructor, and afterwards serves requests
 * for the clipboard, links, random bytes and digests. The id is read from the profile, and made
 * from secure random bytes only when none is stored there. OpenSSL failures throw, while failures
 * of the desktop or of storing the id are only logged.
 */
#include "desktop/LinuxDevice.h"

#include "platform/Log.h"

#include <SDL.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/utsname.h>

#include <fstream>

namespace desktop {
namespace {

constexpr const char* ID_FILE = "device_id";

// Each byte becomes two lowercase digits, zero padded: 0x0a, 0xff gives "0aff".
std::string Hex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // OpenSSL sets `size` to the real length, 32 for SHA-256 and 16 for MD5, and only that part of
    // the buffer is read.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr) != 1)
        throw std::runtime_error("OpenSSL cannot compute a digest");
    return Hex({digest, size});
}

/// What follows `label` on the first line of a system file that starts with it.
std::string SystemValue(const char* file, std::string_view label, std::string fallback) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Skips blanks and the colon after the label: "model name\t: X1" gives "X1". A line with
        // nothing after the label is passed over, and an empty label accepts the first line that
        // is not blank.
        const auto start = line.find_first_not_of(" \t:", label.size());
        if (line.starts_with(label) && start != std::string::npos) return line.substr(start);
    }
    return fallback;
}

std::string Language() {
    // The first variable that is set and not empty decides. "pt_BR.UTF-8" gives "pt", while "C" is
    // not two letters long and gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        return std::string(language.size() == 2 ? language : "en");
    }
    return "en";
}

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

LinuxDevice::LinuxDevice(platform::Files& files) {
    // Zeroed, so the fields are empty strings should uname fail.
    utsname system{};
    uname(&system);
    info = {.uniqueId = LoadOrCreateId(files),
            .name = system.nodename,
            .model = SystemValue("/sys/class/dmi/id/product_name", "", "PC"),
            .type = "Desktop",
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .operatingSystemFamily = system.sysname,
            .processor = SystemValue("/proc/cpuinfo", "model name", system.machine),
            .graphics = SystemValue("/sys/class/drm/card0/device/uevent", "DRIVER=", "software"),
            .language = Language(),
            .processorCount = SDL_GetCPUCount(),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

std::string LinuxDevice::LoadOrCreateId(platform::Files& files) {
    std::string id = files.Read(ID_FILE).value_or("");
    // Drops the newline that the write below adds. A file that is empty or starts with a blank
    // counts as having no id.
    id = id.substr(0, id.find_first_of(" \r\n"));
    if (!id.empty()) return id;

    std::array<std::uint8_t, 16> bytes;
    FillSecureRandom(bytes);
    id = Hex(bytes);
    // An id that cannot be stored still serves this run, but the next start makes another.
    if (!files.Write(ID_FILE, id + "\n")) platform::LogError("Cannot store the device id in the profile");
    return id;
}

void LinuxDevice::CopyToClipboard(std::string_view text) {
    // SDL needs a terminating null, which a string_view does not promise, hence the copy.
    if (!HasWindow())
        platform::LogInfo("Nothing was copied: there is no window");
    else if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        platform::LogWarning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void LinuxDevice::OpenLink(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("market://"))
        platform::LogWarning("Ignored the link \"{}\": it is not an http, https or market link", url);
    else if (!HasWindow())
        platform::LogInfo("Did not open {}: there is no window", url);
    else if (SDL_OpenURL(std::string(url).c_str()) != 0)
        platform::LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

void LinuxDevice::FillSecureRandom(std::span<std::uint8_t> bytes) {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("The system has no secure random source");
}

std::string LinuxDevice::Sha256(std::string_view bytes) const {
    return Digest(EVP_sha256(), bytes);
}

std::string LinuxDevice::Md5(std::string_view bytes) const {
    return Digest(EVP_md5(), bytes);
}

} // namespace desktop
