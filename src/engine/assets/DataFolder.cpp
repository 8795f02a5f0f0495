/*
 * Reads files below one root folder, where texts given in advance win over the disk, and keeps
 * each YAML file it has parsed. Beside that cache stand one tree of settings and the typed parts
 * bound from it. Open comes before the other reads, since it sets the root and the tree. An
 * override is checked, merged into a copy and bound there before the tree or a part changes.
 */
#include "engine/assets/DataFolder.h"

#include "engine/assets/Fields.h"
#include "platform/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

/// The profile's settings.yaml holds a few overrides; the shipped one is 3 KB.
constexpr std::size_t LARGEST_OWN_SETTINGS = 64 * 1024;

/// Every key of the overrides must be one of the settings. What its value may be, the part of the settings that
/// describes it says.
void CheckKnown(const Data& overrides, const Data& known) {
    // A scalar, a list or an empty map names no keys to compare with, so the descent ends here and
    // binding judges the value.
    if (!known.IsMap() || known.items.empty()) return;
    // Entries() counts null as an empty map, so a bare key over a group of settings would
    // otherwise pass the loop unnoticed.
    if (overrides.IsNull()) overrides.Fail("expected keys with values");
    for (const Data& entry : overrides.Entries()) {
        const Data* setting = known.Find(entry.key);
        if (!setting) entry.Fail("no such setting");
        CheckKnown(entry, *setting);
    }
}

/// New values for each part, from `settings`; nothing is kept when one of them refuses its values.
std::vector<std::unique_ptr<detail::SettingsPart>> Bind(const std::vector<std::unique_ptr<detail::SettingsPart>>& parts,
                                                        const Data& settings) {
    Fields fields(settings, nullptr);
    std::vector<std::unique_ptr<detail::SettingsPart>> bound;
    // A value that is refused throws out of here, which drops the new parts and leaves the current
    // ones untouched.
    for (const auto& part : parts) bound.push_back(part->Bind(fields));
    return bound;
}

} // namespace

void DataFolder::Open(const std::filesystem::path& folder) {
    root = folder;
    // This is a copy, so overrides never reach the parsed file in the cache.
    settings = Yaml("settings.yaml");
    const std::string source = "the profile's settings.yaml";
    const platform::Files::Contents own = Platform().files->ReadAtMost("settings.yaml", LARGEST_OWN_SETTINGS);
    if (!own.found) return;
    if (!own.text) throw DataError(fmt::format("{}: {}, where a file of overrides may be", source, own.problem));
    // Exactly 65536 bytes still pass; one more fails.
    if (own.text->size() > LARGEST_OWN_SETTINGS)
        throw DataError(fmt::format("{}: more than the {} KB that a file of overrides may hold", source,
                                    LARGEST_OWN_SETTINGS / 1024));
    OverrideSettings(*own.text, source);
}

void DataFolder::OverrideSettings(const std::string& yaml, const std::string& source) {
    const Data overrides = Data::ParsePlain(yaml, source);
    if (overrides.IsNull()) return;
    // This comes before the merge, which would add an unknown key to the tree instead of refusing
    // it.
    CheckKnown(overrides, settings);
    Data merged = settings;
    merged.Merge(overrides);
    // Binding is the last step that can refuse a value, so it precedes both changes below.
    auto bound = Bind(parts, merged);
    settings = std::move(merged);
    // Bind makes one part for each old one in the same order, so both sides have the same class,
    // as the cast in Take requires.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->Take(*bound[i]);
}

detail::SettingsPart& DataFolder::Part(const std::type_info& type, std::unique_ptr<detail::SettingsPart> (*blank)()) {
    for (const auto& part : parts)
        if (part->Type() == type) return *part;
    Fields fields(settings, nullptr);
    // The blank serves only to reach the virtual Bind, which returns the part to keep. The vector
    // holds pointers, so references to a part outlast its growth.
    return *parts.emplace_back(blank()->Bind(fields));
}

void DataFolder::RefuseUndescribedSettings() const {
    Fields fields(settings, nullptr);
    // The bound values are dropped; the calls only mark keys as taken. All parts share one Fields,
    // so a key passes when at least one of them describes it.
    for (const auto& part : parts) part->Bind(fields);
    fields.RejectUnknownKeys();
}

bool DataFolder::Exists(const std::string& path) const {
    std::error_code ignored;
    return provided.contains(path) || std::filesystem::exists(root / path, ignored);
}

std::optional<std::string> DataFolder::ReadText(const std::string& path) const {
    if (const auto text = provided.find(path); text != provided.end()) return text->second;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(root / path, error);
    if (!std::filesystem::exists(status)) return std::nullopt;
    if (std::filesystem::is_directory(status)) throw DataError(path + ": a folder, where a file goes");
    if (!std::filesystem::is_regular_file(status)) throw DataError(path + ": not a plain file, where one goes");
    // Binary mode keeps the line ends as they are on disk, for CheckText to judge.
    std::ifstream file(root / path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // The test is on `file`, since an empty file sets the fail bit of `text` although nothing went
    // wrong.
    if (!file) throw DataError(path + ": cannot be read");
    Data::CheckText(text.view(), path);
    return std::move(text).str();
}

const Data* DataFolder::FindYaml(const std::string& path) {
    if (const auto known = parsed.find(path); known != parsed.end()) return &known->second;
    const auto text = ReadText(path);
    // Map entries stay in place as others are added, so the pointer stays good. A missing file is
    // not remembered and is looked for again next time.
    return text ? &parsed.emplace(path, Data::Parse(*text, path)).first->second : nullptr;
}

const Data& DataFolder::Yaml(const std::string& path) {
    const Data* data = FindYaml(path);
    if (!data) throw DataError((root / path).string() + ": no such file");
    return *data;
}

// Only the disk is searched, so provided texts do not appear. With "levels" and ".yaml",
// levels/a/b.yaml gives "a/b"; the extension includes its dot.
std::vector<std::string> DataFolder::List(const std::string& subfolder, std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / subfolder, ignored))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(root / subfolder).replace_extension().generic_string());
    // Directory iteration has no set order.
    std::ranges::sort(names);
    return names;
}

} // namespace engine
