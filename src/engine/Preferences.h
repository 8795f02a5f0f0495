/// The key-value save. It is read from memory; a frame's writes reach the store as one transaction.
#pragma once

#include "engine/AppLocal.h"
#include "platform/PreferenceStore.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    Preferences();

    /// A missing key reads as `fallback`, and so does a value of another kind, which is reported.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const platform::PreferenceMap& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, double(value)); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, platform::PreferenceValue value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Logs, once for each key, that its stored value cannot be used as it stands.
    void ReportDamaged(std::string_view key) const;

    /// Stores the pending writes. After a failure they are kept and tried again a second later. Once a second the
    /// store is also looked after, so that a file removed while nothing is written is put back.
    void Commit();
    /// Looks after the store and commits, without those waits.
    void Flush();
    /// From a commit that failed until one goes through; for good once another game has taken the profile.
    bool Failing() const { return failing; }
    /// The store has given the profile up (to another game, or to a file that it did not write), and nothing more is
    /// saved in this run.
    bool Taken() const;
    std::optional<platform::Takeover> TakenBy() const;
    /// Where the damaged save that the store found was kept, until the player has been told.
    const std::optional<std::string>& DamagedCopy() const { return damagedCopy; }
    /// Where a played profile's save was missing when a new one began, until the player has been told.
    const std::optional<std::string>& MissingSave() const { return missingSave; }
    /// The player has been told of the damaged or missing save; stored with the frame's other writes.
    void ForgetSaveNotices();

private:
    template <class T>
    const T* Find(std::string_view key) const;

    platform::PreferenceMap values;
    platform::PreferenceChanges pending;
    mutable std::set<std::string, std::less<>> reported;
    double retryTime = 0;
    double lookTime = 0; ///< When the store is next looked after, in unscaled seconds.
    bool failing = false;
    std::optional<std::string> damagedCopy, missingSave;
};

inline Preferences& Prefs() {
    return AppLocal<Preferences>();
}

} // namespace engine
