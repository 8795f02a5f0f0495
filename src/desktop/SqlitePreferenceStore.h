/// The preferences in the profile's prefs.db. A commit is one synced transaction.
#pragma once

#include "platform/PreferenceStore.h"

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace SQLite {
class Database;
} // namespace SQLite

namespace desktop {

class ProfileLock;

class SqlitePreferenceStore final : public platform::PreferenceStore {
public:
    /// A damaged file, or one whose table has another shape, is set aside and a new one begun that records where
    /// (DamagedCopy). Any other failure, and a file that takes no writes, throws std::runtime_error in plain words.
    /// `lock`, when given, is kept at each commit.
    explicit SqlitePreferenceStore(const std::filesystem::path& profile, ProfileLock* lock = nullptr);
    ~SqlitePreferenceStore() override;

    platform::PreferenceMap Load() override;
    /// When the file or its log has gone from its path, everything held is written to a new one there first. A
    /// commit that finds the disk full folds the log back into the file and tries once more.
    void Commit(const platform::PreferenceChanges& changes) override;
    /// Makes the lock and the file again where they have gone, as a commit does.
    void LookAfter() override;
    std::optional<std::string> DamagedCopy() const override { return damagedCopy; }

private:
    using Identity = std::optional<std::pair<dev_t, ino_t>>;

    /// Returns what is wrong with the file's contents, if anything.
    std::optional<std::string> Open();
    std::optional<std::string> WrongShape();
    /// Throws std::runtime_error unless a commit goes through.
    void CheckWritable();
    void SetAside(const std::string& damage);
    /// A file that a game killed while it made one has left is put in place when finished, or else dropped.
    void FinishReplacing();
    /// Writes `values`, with the keys of the store among them, to a new file beside the path.
    void MakeReplacement(const platform::PreferenceMap& values);
    void PutReplacementInPlace();
    /// Writes everything held, and the changes, to a new file at the path.
    void WriteAgain(const platform::PreferenceChanges& changes);
    /// Whether the file and its log are still the ones open.
    bool InPlace() const;
    /// Everything held, the keys of the store with it.
    platform::PreferenceMap Everything();
    void Write(const platform::PreferenceChanges& changes);
    /// Keeps the lock and the file in place, and writes the changes, if any.
    void Store(const platform::PreferenceChanges& changes);
    /// Why the game cannot be saved and what to do, as a sentence.
    std::string Refusal(const std::string& words) const;

    std::filesystem::path file;
    std::filesystem::path replacement; ///< Where a file is made before it takes the place of `file`.
    ProfileLock* lock;
    std::unique_ptr<SQLite::Database> database;
    Identity fileIdentity, logIdentity;
    std::optional<std::string> damagedCopy;
};

} // namespace desktop
