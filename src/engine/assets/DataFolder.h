/// The game's data/ folder. Each YAML file is parsed once.
#pragma once

#include "engine/AppLocal.h"
#include "engine/assets/Data.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>

namespace engine {

class Fields;

namespace detail {

/// The values of one part of the settings, as its class describes them.
struct SettingsPart {
    virtual ~SettingsPart() = default;
    /// A new part of the same class, bound from the keys at the top of the settings.
    virtual std::unique_ptr<SettingsPart> Bind(Fields& settings) const = 0;
    /// Takes the values of a part of the same class, so that references to these stay good.
    virtual void Take(SettingsPart& bound) = 0;
    virtual const std::type_info& Type() const = 0;
};

template <class T>
struct SettingsPartOf final : SettingsPart {
    std::unique_ptr<SettingsPart> Bind(Fields& settings) const override {
        auto bound = std::make_unique<SettingsPartOf>();
        bound->values.Describe(settings);
        return bound;
    }
    void Take(SettingsPart& bound) override { values = std::move(static_cast<SettingsPartOf&>(bound).values); }
    const std::type_info& Type() const override { return typeid(T); }

    T values;
};

} // namespace detail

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
    /// Lays YAML over the settings. A key that they do not have, an anchor, an alias and a value that a part of the
    /// settings refuses are errors, which name `source`; the settings are then as they were.
    void OverrideSettings(const std::string& yaml, const std::string& source);
    /// Where each value was written, for a message; values are read through Settings<T>.
    const Data& AllSettings() const { return settings; }

    /// The part of the settings that T describes: a class whose Describe(Fields&) binds keys at the top of the
    /// settings, and checks their ranges. It is bound at its first use and again at each override.
    template <class T>
    const T& Settings() {
        const auto blank = []() -> std::unique_ptr<detail::SettingsPart> {
            return std::make_unique<detail::SettingsPartOf<T>>();
        };
        return static_cast<detail::SettingsPartOf<T>&>(Part(typeid(T), blank)).values;
    }
    /// Binds each of these parts now, so that the start refuses what a reader would refuse later, then refuses a
    /// key at the top of the settings that no part that has been bound describes.
    template <class... T>
    void CheckSettings() {
        (Settings<T>(), ...);
        RefuseUndescribedSettings();
    }

private:
    /// The bound part of that class; one from `blank` is bound and kept when there is none yet.
    detail::SettingsPart& Part(const std::type_info& type, std::unique_ptr<detail::SettingsPart> (*blank)());
    void RefuseUndescribedSettings() const;

    std::filesystem::path root;
    std::map<std::string, std::string> provided;
    std::map<std::string, Data> parsed;
    Data settings;
    std::vector<std::unique_ptr<detail::SettingsPart>> parts;
};

inline DataFolder& GameData() {
    return AppLocal<DataFolder>();
}

/// The part of the settings that T describes; see DataFolder::Settings.
template <class T>
const T& Settings() {
    return GameData().Settings<T>();
}

} // namespace engine
