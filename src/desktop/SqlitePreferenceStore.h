/// The preferences in the profile's prefs.db. A commit is one synced transaction.
///
/// The store holds in memory everything it has committed, and that is the save: the file at the path is where it is
/// kept. A file that is no longer the one open (removed, replaced, its folder gone) is made again from memory, and the
/// open one is let go only once the new one is in place, so that a rewrite that fails is tried again whole.
///
/// Each commit also reads and writes a mark of this run in the save. A save that another game has written since, a lock
/// that another game holds, or a save with another mark put at the path (or any file this game did not write, in a
/// folder put in the place of its own) means that the profile is no longer this game's: it stops saving for the rest
/// of the run (TakenBy) rather than write over what it did not write. A file is only ever read with a log that it
/// reads whole with, and a log is never left beside a file that it does not belong to.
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
    /// (DamagedCopy); a log that does not belong to a file that is whole alone is kept aside, and the file played. A
    /// file of the store that is a link, has a second name or is not a file, any other failure, and a file that takes
    /// no writes throw std::runtime_error in plain words. `lock`, when given, is kept at each commit.
    explicit SqlitePreferenceStore(const std::filesystem::path& profile, ProfileLock* lock = nullptr);
    /// Folds the log into the file and lets it go, then looks after the file once more, so that a save removed as
    /// the game leaves is put back.
    ~SqlitePreferenceStore() override;

    platform::PreferenceMap Load() override;
    /// When the file or its log has gone from its path, everything held is written to a new one there first. A
    /// commit that finds the disk full folds the log back into the file and tries once more.
    void Commit(const platform::PreferenceChanges& changes) override;
    /// Makes the lock and the file again where they have gone, as a commit does.
    void LookAfter() override;
    std::optional<std::string> DamagedCopy() const override { return Notice(platform::DAMAGED_COPY_KEY); }
    std::optional<std::string> MissingSave() const override { return Notice(platform::MISSING_SAVE_KEY); }
    std::optional<platform::Takeover> TakenBy() const override { return takenBy; }

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        bool operator==(const Identity&) const = default;
    };

    /// A file made beside the path, held open so that no other file can take its number until it is checked.
    class Made {
    public:
        Made(int descriptor, Identity identity) : descriptor(descriptor), identity(identity) {}
        Made(Made&& other) noexcept;
        Made& operator=(Made&&) = delete;
        ~Made();

        int descriptor;
        Identity identity;
        std::string fingerprint; ///< Of the bytes written.
    };

    /// Opens the file at the path, or begins it where there is none and `begin` allows; returns what is wrong with its
    /// contents, if anything. With `made`, the file opened must be that one and hold this run's mark, or nothing is
    /// written to it.
    std::optional<std::string> Open(bool begin = true, const Made* made = nullptr);
    /// Opens the save at start, or writes the one open again from what it holds where it was taken away meanwhile;
    /// adds to `notices` what the player is to be told.
    void Begin(platform::PreferenceChanges& notices);
    /// Holds what the file open at start holds, if any, as this run's.
    void HoldWhatWasRead();
    /// At start: keeps aside a log that was begun on another file (or that the file does not read whole with, where it
    /// is `damaged`) where the file is whole alone, and says whether it did.
    bool KeepAsideStrayLog(bool damaged);
    /// The first write of this run and of each file: checks that every kind of value is taken, and puts this run's
    /// mark, the fingerprint `base` of the file that the log is begun on and `notices` in the save.
    void Claim(const std::string& base, const platform::PreferenceChanges& notices = {});
    void SetAside(const std::string& damage);
    /// A file that a game killed while it made one has left is put in place when finished, or else dropped.
    void FinishReplacing();
    /// Writes `values` to a new file beside the path, with nothing else in it.
    Made MakeReplacement(const platform::PreferenceMap& values);
    void PutReplacementInPlace();
    /// Makes a new file at the path from what is held and `changes`, and opens it in place of the one open.
    void WriteAgain(const platform::PreferenceChanges& changes);
    /// Whether the file and its log at the path are still the ones open, each with no other name.
    bool InPlace() const;
    /// What a file at the path that is not the one open says of who has the profile: none where the store may write
    /// over it.
    std::optional<platform::Takeover> Intruder() const;
    /// Whether the file at `path` is the one of `identity`, with no other name.
    static bool At(const std::filesystem::path& path, const std::optional<Identity>& identity);
    /// The path that a notice the store keeps for the player names, until a commit deletes `key`.
    std::optional<std::string> Notice(std::string_view key) const;
    /// Whether the save open was last written by this run.
    bool MarkIsOwn() const;
    /// Writes the changes in one commit, which says that the log is `folding` into the file next, where it is.
    void Write(const platform::PreferenceChanges& changes, bool folding = false);
    /// Says in the log that it is folding, and folds it into the file, in place. A game killed as the log goes into the
    /// file leaves both, which read whole together and not apart.
    void Fold();
    void Checkpoint();
    /// Keeps the lock and the file in place, and writes the changes, if any.
    void Store(const platform::PreferenceChanges& changes);
    /// Folds the log into the file and lets the connection go; then makes the file again from what is held where it is
    /// no longer at the path, alone.
    void Close();
    /// Lets the connection go without folding its log into any file, and takes that log away from a path where
    /// another file now is.
    void LetGo();
    /// From now on nothing is written to the profile; throws the reason.
    [[noreturn]] void GiveUp(platform::Takeover cause, const std::string& reason);
    /// Why the game cannot be saved in `place` and what to do, as a sentence.
    std::string Refusal(const std::filesystem::path& place, const std::string& words) const;
    std::string Refusal(const std::string& words) const { return Refusal(file, words); }
    /// Throws when one of the store's files is there as a link, with a second name, or as anything but a file.
    void RefuseStrangers() const;
    /// Whether the profile holds what a game leaves as it plays, beyond the save, its lock and the settings.
    bool Played() const;

    std::filesystem::path file;
    std::filesystem::path replacement; ///< Where a file is made before it takes the place of `file`.
    ProfileLock* lock;
    std::string mark; ///< This run's, in the save under WRITER_KEY.
    /// The mark of the save as this run opened it, until this run's own is in a save: that file, still at the path
    /// where the start could not write to it, is no other game's.
    std::string openedMark;
    platform::PreferenceMap held; ///< Everything committed, the keys of the store among them.
    std::unique_ptr<SQLite::Database> database;
    std::optional<Identity> fileIdentity, logIdentity; ///< Of what is open; none until it has been seen at the path.
    std::optional<Identity> folder; ///< Of the folder that holds the file open, as followed from its path.
    std::optional<platform::Takeover> takenBy;
    bool baseDue = false; ///< The log has been folded, and the next commit says what file it is begun on.
};

} // namespace desktop
