/// Durable storage behind the preferences.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
/// New values by key; a key without a value is deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// Keys that a store keeps for itself begin with a control character, as no key of the game does.
/// Load leaves them out.
constexpr char STORE_KEY_MARK = '\x01';
/// Where a damaged store found at opening was set aside, kept until the player has been told. A commit that deletes
/// it says that they have been.
constexpr std::string_view DAMAGED_COPY_KEY = "\x01"
                                              "damaged copy";

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceMap Load() = 0;
    /// Stores all of the changes, or none of them and throws std::runtime_error.
    virtual void Commit(const PreferenceChanges& changes) = 0;
    /// Called about once a second while nothing is written, and before the game leaves; a commit does the same. A
    /// store whose file or lock has gone from its place puts it back with everything it holds, or throws
    /// std::runtime_error.
    virtual void LookAfter() {}
    /// Once another game has taken the profile, this one writes nothing more to it, and every commit throws.
    virtual bool Taken() const { return false; }
    /// Where a damaged store was kept when a new one was begun, until a commit deletes DAMAGED_COPY_KEY.
    virtual std::optional<std::string> DamagedCopy() const { return std::nullopt; }
};

} // namespace platform
