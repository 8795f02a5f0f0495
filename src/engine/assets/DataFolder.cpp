#include "engine/assets/DataFolder.h"

#include "platform/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

/// The profile's settings.yaml holds a few overrides; the shipped one is 3 KB.
constexpr std::size_t LARGEST_OWN_SETTINGS = 64 * 1024;

/// Finite, as every reader of a setting expects.
bool IsNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number);
}

bool IsTruth(const std::string& text) {
    return text == "true" || text == "false";
}

/// A value is read where it is used, which may be long after start-up, so it must be of the kind that it replaces.
void CheckKind(const Data& override, const Data& known) {
    if (known.IsNull()) return;
    if (known.IsScalar()) {
        if (!override.IsScalar()) override.Fail("expected a single value");
        if (IsNumber(known.text) && !IsNumber(override.text)) override.Fail("expected a number");
        if (IsTruth(known.text) && !IsTruth(override.text)) override.Fail("expected true or false");
    } else if (known.IsList() && !override.IsList() && !override.IsNull()) {
        override.Fail("expected a list");
    }
}

void CheckKnown(const Data& overrides, const Data& known) {
    CheckKind(overrides, known);
    if (!known.IsMap() || known.items.empty()) return;
    if (overrides.IsNull()) overrides.Fail("expected keys with values");
    for (const Data& entry : overrides.Entries()) {
        const Data* setting = known.Find(entry.key);
        if (!setting) entry.Fail("no such setting");
        CheckKnown(entry, *setting);
    }
}

} // namespace

void DataFolder::Open(const std::filesystem::path& folder) {
    root = folder;
    settings = Yaml("settings.yaml");
    const std::string source = "the profile's settings.yaml";
    const auto own = Platform().files->Read("settings.yaml");
    if (!own) return;
    if (own->size() > LARGEST_OWN_SETTINGS)
        throw DataError(fmt::format("{}: {} KB is more than the {} KB that a file of overrides may hold", source,
                                    (own->size() + 1023) / 1024, LARGEST_OWN_SETTINGS / 1024));
    OverrideSettings(*own, source);
}

void DataFolder::OverrideSettings(const std::string& yaml, const std::string& source) {
    const Data overrides = Data::ParsePlain(yaml, source);
    if (overrides.IsNull()) return;
    CheckKnown(overrides, settings);
    settings.Merge(overrides);
}

bool DataFolder::Exists(const std::string& path) const {
    std::error_code ignored;
    return provided.contains(path) || std::filesystem::is_regular_file(root / path, ignored);
}

std::optional<std::string> DataFolder::ReadText(const std::string& path) const {
    if (const auto text = provided.find(path); text != provided.end()) return text->second;
    if (!Exists(path)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(root / path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

const Data* DataFolder::FindYaml(const std::string& path) {
    if (const auto known = parsed.find(path); known != parsed.end()) return &known->second;
    const auto text = ReadText(path);
    return text ? &parsed.emplace(path, Data::Parse(*text, path)).first->second : nullptr;
}

const Data& DataFolder::Yaml(const std::string& path) {
    const Data* data = FindYaml(path);
    if (!data) throw DataError((root / path).string() + ": no such file");
    return *data;
}

std::vector<std::string> DataFolder::List(const std::string& subfolder, std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / subfolder, ignored))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(root / subfolder).replace_extension().generic_string());
    std::ranges::sort(names);
    return names;
}

const Data& Setting(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? GameData().AllSettings().At(path)
                              : Setting(path.substr(0, slash)).At(path.substr(slash + 1));
}

} // namespace engine
