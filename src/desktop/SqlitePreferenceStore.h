/// The preferences in the profile's prefs.db. A commit is one synced transaction.
#pragma once

#include "platform/PreferenceStore.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace desktop {

class SqlitePreferenceStore final : public platform::PreferenceStore {
public:
    /// A damaged file is moved aside and an empty one begun. Any other failure, and a file that takes no writes,
    /// throws std::runtime_error.
    explicit SqlitePreferenceStore(const std::filesystem::path& profile);
    ~SqlitePreferenceStore() override;

    platform::PreferenceMap Load() override;
    void Commit(const platform::PreferenceChanges& changes) override;
    std::optional<std::string> DamagedCopy() const override { return damagedCopy; }

private:
    /// Returns what is wrong with the file's contents, if anything.
    std::optional<std::string> Open();
    void MoveAside(const std::string& damage);
    /// Throws std::runtime_error unless a commit goes through.
    void CheckWritable();

    std::filesystem::path file;
    std::unique_ptr<SQLite::Database> database;
    std::optional<std::string> damagedCopy;
};

} // namespace desktop
