/// The preferences in the profile's prefs.db. A commit is one synced transaction.
///
/// The store holds in memory everything it has committed, and that is the save: the file at the path is where it is
/// kept. A file that is no longer the one open (removed, replaced, its folder gone) is made again from memory, and the
/// open one is let go only once the new one is in place, so that a rewrite that fails is tried again whole.
///
/// Each commit also reads and writes a mark of this run in the save. A save that another game has written since, or a
/// lock that another game holds, means that the profile is no longer this game's: it stops saving for the rest of the
/// run (Taken) rather than mix two games.
#pragma once

#include "platform/PreferenceStore.h"

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
} // namespace SQLite

namespace desktop {

class ProfileLock;

class SqlitePreferenceStore final : public platform::PreferenceStore {
public:
    /// A damaged file, or one whose table has another shape, is set aside and a new one begun that records where
    /// (DamagedCopy). A file of the store that is a link or not a file, any other failure, and a file that takes no
    /// writes throw std::runtime_error in plain words. `lock`, when given, is kept at each commit.
    explicit SqlitePreferenceStore(const std::filesystem::path& profile, ProfileLock* lock = nullptr);
    /// Looks after the file once more, so that a save removed as the game leaves is put back.
    ~SqlitePreferenceStore() override;

    platform::PreferenceMap Load() override;
    /// When the file or its log has gone from its path, everything held is written to a new one there first. A
    /// commit that finds the disk full folds the log back into the file and tries once more.
    void Commit(const platform::PreferenceChanges& changes) override;
    /// Makes the lock and the file again where they have gone, as a commit does.
    void LookAfter() override;
    std::optional<std::string> DamagedCopy() const override;
    bool Taken() const override { return taken; }

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        bool operator==(const Identity&) const = default;
    };

    /// Opens the file at the path, or begins it where there is none and `begin` allows; returns what is wrong with its
    /// contents, if anything.
    std::optional<std::string> Open(bool begin = true);
    std::optional<std::string> WrongShape(SQLite::Database& database) const;
    /// The first write of this run: checks that every kind of value is taken, and puts this run's mark in the save.
    void Claim();
    void SetAside(const std::string& damage);
    /// A file that a game killed while it made one has left is put in place when finished, or else dropped.
    void FinishReplacing();
    /// Writes `values` to a new file beside the path, with nothing else in it.
    void MakeReplacement(const platform::PreferenceMap& values);
    void PutReplacementInPlace();
    /// Makes a new file at the path from what is held and `changes`, and opens it in place of the one open.
    void WriteAgain(const platform::PreferenceChanges& changes);
    /// Whether the file and its log at the path are still the ones open.
    bool InPlace() const;
    /// Whether the file at the path is a save that another game has written.
    bool HoldsAnotherGame() const;
    /// Whether the save open was last written by this run.
    bool MarkIsOwn() const;
    void Write(const platform::PreferenceChanges& changes);
    /// Keeps the lock and the file in place, and writes the changes, if any.
    void Store(const platform::PreferenceChanges& changes);
    /// From now on nothing is written to the profile; throws the reason.
    [[noreturn]] void GiveUp(const std::string& reason);
    /// Why the game cannot be saved in `place` and what to do, as a sentence.
    std::string Refusal(const std::filesystem::path& place, const std::string& words) const;
    std::string Refusal(const std::string& words) const { return Refusal(file, words); }
    /// Throws when one of the store's files is there as a link, a folder or anything but a regular file.
    void RefuseStrangers() const;

    std::filesystem::path file;
    std::filesystem::path replacement; ///< Where a file is made before it takes the place of `file`.
    ProfileLock* lock;
    std::string mark;             ///< This run's, in the save under WRITER_KEY.
    platform::PreferenceMap held; ///< Everything committed, the keys of the store among them.
    std::unique_ptr<SQLite::Database> database;
    std::optional<Identity> fileIdentity, logIdentity; ///< Of what is open; none until it has been seen at the path.
    bool taken = false;
};

} // namespace desktop
