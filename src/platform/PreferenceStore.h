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
/// Where a save was missing from a profile that had been played, kept until the player has been told, as
/// DAMAGED_COPY_KEY is.
constexpr std::string_view MISSING_SAVE_KEY = "\x01"
                                              "missing save";

/// What a store found that made it give up the profile.
enum class Takeover {
    AnotherGame,    ///< another game holds the profile, or has written to the save this one has open
    SaveReplaced,   ///< a save that this game did not write was put in the place of its own
    FolderReplaced, ///< the profile's folder was replaced by another that holds a file this game did not write
};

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
    /// Once the store has given the profile up, it writes nothing more to it, and every commit throws; this says why.
    virtual std::optional<Takeover> TakenBy() const { return std::nullopt; }
    bool Taken() const { return TakenBy().has_value(); }
    /// Where a damaged store was kept when a new one was begun, until a commit deletes DAMAGED_COPY_KEY.
    virtual std::optional<std::string> DamagedCopy() const { return std::nullopt; }
    /// Where a played profile's save was missing when a new one was begun, until a commit deletes MISSING_SAVE_KEY.
    virtual std::optional<std::string> MissingSave() const { return std::nullopt; }
};

} // namespace platform
