/// Durable storage behind the preferences.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
/// New values by key; a key without a value is deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceMap Load() = 0;
    /// Stores all of the changes, or none of them and throws std::runtime_error.
    virtual void Commit(const PreferenceChanges& changes) = 0;
    /// Where a damaged store found at opening was kept when a new one was begun, if that happened.
    virtual std::optional<std::string> DamagedCopy() const { return std::nullopt; }
};

} // namespace platform
