/// The game's data/ folder. Each YAML file is parsed once.
#pragma once

#include "engine/AppLocal.h"
#include "engine/assets/Data.h"

#include <filesystem>
#include <map>
#include <optional>

namespace engine {

class DataFolder {
public:
    /// Reads settings.yaml and lays the profile's file of that name over it.
    void Open(const std::filesystem::path& folder);

    /// Paths are relative to the folder.
    bool Exists(const std::string& path) const;
    std::optional<std::string> ReadText(const std::string& path) const;
    /// Null when there is no such file.
    const Data* FindYaml(const std::string& path);
    const Data& Yaml(const std::string& path);
    /// The files below `subfolder` with that extension, relative to it and without the extension, in order.
    std::vector<std::string> List(const std::string& subfolder, std::string_view extension) const;

    /// Serves `text` as that file, whatever is on disk. It must come before the file's first use.
    void Provide(const std::string& path, std::string text) { provided[path] = std::move(text); }
    /// Lays YAML over the settings. A key that they do not have, an anchor and an alias are errors, which name
    /// `source`.
    void OverrideSettings(const std::string& yaml, const std::string& source);
    const Data& AllSettings() const { return settings; }

private:
    std::filesystem::path root;
    std::map<std::string, std::string> provided;
    std::map<std::string, Data> parsed;
    Data settings;
};

inline DataFolder& GameData() {
    return AppLocal<DataFolder>();
}

/// One value or section of the settings, by a path such as "links/privacyPolicy". Use it with Read<T>.
const Data& Setting(std::string_view path);

} // namespace engine
