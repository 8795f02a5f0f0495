/*
 * Tests what a profile folder keeps through kills, damage, full disks and interference from
 * outside. Most tests bring the folder into some state with plain file calls, open a
 * SqlitePreferenceStore or a ProfileLock on it, and then open another store to see what is really
 * on disk. Killed games are forked children that end by a signal or by _exit, so no destructor
 * tidies up after them. The last tests turn to the plain files of a profile and to the device id
 * kept among them.
 */
#include "desktop/LinuxDevice.h"
#include "desktop/Log.h"
#include "desktop/ProfileFiles.h"
#include "desktop/ProfileLock.h"
#include "desktop/SqlitePreferenceStore.h"
#include "support/Scratch.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace desktop {
namespace {

using namespace std::string_literals;
using platform::PreferenceChanges;
using platform::PreferenceMap;

// The order of the members matters: the profile's path is made from the scratch folder and the
// files from that path. A test gets a fresh fixture, so nothing carries over between tests, though
// many clear the profile themselves between cases.
class Profile : public testing::Test {
protected:
    support::ScratchFolder scratch;
    std::filesystem::path profile = scratch.path / "profile";
    ProfileFiles files{profile};
    LogCapture log;
};

// Gives all its keys one value, so a save that mixes two values shows a commit that was torn
// apart. A step of 1 changes 400 keys, 3 changes 134 and 20 changes 20.
PreferenceChanges ManyKeys(std::int64_t value, int step = 1) {
    PreferenceChanges changes;
    for (int key = 0; key < 400; key += step) changes[std::string(40, 'k') + std::to_string(key)] = value;
    return changes;
}

/// Runs `act` with no file growing past `bytes`, as on a disk with that much room.
void WithRoomFor(rlim_t bytes, const std::function<void()>& act) {
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Lowers the soft limit alone. With the hard limit left as it was, an ordinary user can raise
    // the soft one again afterwards.
    const rlimit full{bytes, room.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error, as
    // on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // An exception from here would skip the two restoring calls below, so `act` has to catch its
    // own.
    act();
    setrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, handler);
}

// The raw bytes, for comparing files exactly. A file that is not there gives "".
std::string Contents(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

TEST_F(Profile, PreferencesKeepTheirTypesAcrossARestart) {
    {
        SqlitePreferenceStore store(profile);
        // Values that a loose column or a careless query would change: 2.0 must not come back as
        // the integer 2, nor "007" as 7, and the quote and the zero byte must survive in a key and
        // in a value.
        store.Commit({{"big", INT64_MIN}, {"whole", 2.0}, {"digits", "007"}, {"odd'", "é\0b"s}, {"gone", 1}});
        // nullopt removes a key, and removing one that was not there is no error. An empty text is
        // a value and stays.
        store.Commit({{"gone", std::nullopt}, {"never", std::nullopt}, {"empty", ""}});
    }
    const PreferenceMap expected{
        {"big", INT64_MIN}, {"whole", 2.0}, {"digits", "007"}, {"odd'", "é\0b"s}, {"empty", ""}};
    EXPECT_EQ(SqlitePreferenceStore(profile).Load(), expected);
}

// The save is carried from round to round, and the child reports a frame through the pipe after
// its commit has returned. After the kill, the store must hold one whole frame, no older than the
// last one reported.
TEST_F(Profile, AKilledWriterLeavesWholeCommitsAndNoLock) {
    for (int round = 0; round < 12; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            ProfileLock lock(profile);
            SqlitePreferenceStore store(profile);
            // Each round starts 100,000 higher than the one before, so a frame left over from an
            // earlier round cannot pass for one of this round.
            for (std::int64_t frame = round * 100'000;; ++frame) {
                store.Commit(ManyKeys(frame));
                if (write(progress[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        // With this end still open here, the reads below would wait for ever once the writer is
        // dead.
        close(progress[1]);
        std::int64_t committed = -1;
        // Waits until one commit is known to be through, so the kill does not come before there is
        // anything to find.
        ASSERT_GT(read(progress[0], &committed, sizeof committed), 0);
        // From 0 to 8.47 ms across the twelve rounds, to hit different moments of a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 770));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Empties the pipe, which leaves the last reported frame in `committed`.
        while (read(progress[0], &committed, sizeof committed) > 0) {
        }
        close(progress[0]);

        // Can be taken although its former holder was killed without releasing it.
        ProfileLock lock(profile);
        const PreferenceMap stored = SqlitePreferenceStore(profile).Load();
        ASSERT_EQ(stored.size(), ManyKeys(0).size());
        const std::int64_t frame = std::get<std::int64_t>(stored.begin()->second);
        // Not an equality: the kill may fall between a commit and its report.
        EXPECT_GE(frame, committed);
        for (const auto& [key, value] : stored) ASSERT_EQ(std::get<std::int64_t>(value), frame);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Profile, EveryDamagedStoreIsKeptAside) {
    SqlitePreferenceStore(profile).Commit(ManyKeys(1));
    // Read after the store has closed, so the file alone holds the whole save.
    const std::string sound = *files.Read("prefs.db");
    // Makes a database elsewhere and returns its bytes, so that it can be put in the save's place
    // like the other contents.
    const auto withTable = [this](const char* table) {
        const std::filesystem::path made = scratch.path / "made.db";
        std::filesystem::remove(made);
        SQLite::Database(made.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(table);
        return Contents(made);
    };
    // The table that a store accepts. The last three cases add an index, a trigger or a second
    // table to it, and those before them change the table itself.
    const std::string own = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);";
    // First come bytes that are no sound database: garbage, half a file, 4096 bytes overwritten
    // from offset 16384, and nothing. The others are sound databases whose schema would change
    // what is kept. A TEXT column gives 5 back as "5", NOCASE takes "Coins" and "coins" for one
    // key, and without a primary key a name could stand twice.
    const std::string damaged[] = {
        std::string(5000, 'x'),
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096 * 4, 4096, 4096, '\x7f'),
        "", // cut to nothing, in a profile that has been played
        withTable("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', 5)"),
        withTable("CREATE TABLE prefs(name TEXT PRIMARY KEY, value)"),
        withTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value, kind TEXT)"),
        withTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"),
        withTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT"),
        withTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'real'))"),
        withTable("CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value)"),
        withTable((own + "CREATE UNIQUE INDEX byValue ON prefs(value)").c_str()),
        withTable((own + "CREATE TRIGGER empty AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END").c_str()),
        withTable((own + "CREATE TABLE other(x)").c_str())};
    // Marks the profile as played, which is what makes the empty file count as damage.
    files.Write("device_id", "played before");
    int number = 0;
    for (const std::string& contents : damaged) {
        files.Write("prefs.db", contents);
        SqlitePreferenceStore store(profile);
        EXPECT_TRUE(store.Load().empty());
        store.Commit({{"new", 1}});
        // Earlier copies stay in the folder, so the number rises by one with each case.
        const std::string aside = "prefs.db.damaged-" + std::to_string(++number);
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary.
        EXPECT_TRUE(files.Read(aside) == contents) << number;
        EXPECT_TRUE(log.Contains(aside)) << number;
        EXPECT_EQ(SqlitePreferenceStore(profile).Load(), (PreferenceMap{{"new", 1}})) << number;
    }

    // An empty file is where a game killed as it began its first save stopped, set up or not.
    std::filesystem::remove_all(profile);
    files.Write("prefs.db", "");
    files.Write("lock", "");
    files.Write("settings.yaml", "a profile's own settings\n");
    // Unlike in the loop above, there is no device_id, so the empty file is taken for a save just
    // begun.
    EXPECT_EQ(SqlitePreferenceStore(profile).DamagedCopy(), std::nullopt);
}

TEST_F(Profile, APlayedProfileWhoseSaveHasGoneIsToldUntilItIsGiven) {
    const std::string missing = (profile / "prefs.db").string();
    SqlitePreferenceStore(profile).Commit({{"coins", 5}});
    files.Write("device_id", "played before");
    files.Write("settings.yaml", "a profile's own settings\n");
    std::filesystem::remove(profile / "prefs.db");
    {
        SqlitePreferenceStore store(profile);
        EXPECT_TRUE(store.Load().empty());
        // The save is reported as missing, not as damaged: there is nothing to set aside. Load
        // stays empty meanwhile, so the notice does not show up among the preferences.
        EXPECT_EQ(store.MissingSave(), missing);
        EXPECT_EQ(store.DamagedCopy(), std::nullopt);
    }
    EXPECT_TRUE(log.Contains(missing));
    // A second start says it again, since opening the store and reading the notice do not count as
    // having told the player.
    EXPECT_EQ(SqlitePreferenceStore(profile).MissingSave(), missing) << "not told yet";
    // Removing this key is how the game says that the player has been told.
    SqlitePreferenceStore(profile).Commit({{std::string(platform::MISSING_SAVE_KEY), std::nullopt}});
    EXPECT_EQ(SqlitePreferenceStore(profile).MissingSave(), std::nullopt);

    // A new profile, set up before its first start, has not been played.
    std::filesystem::remove_all(profile);
    files.Write("settings.yaml", "a profile's own settings\n");
    // Settings alone do not make a profile a played one; above, device_id was there as well.
    EXPECT_EQ(SqlitePreferenceStore(profile).MissingSave(), std::nullopt);
}

/// Plays `frames` commits from `first` on, then ends as a game that is killed does, its log left beside its save.
void PlayAndDie(const std::filesystem::path& profile, std::int64_t first, std::int64_t frames) {
    const pid_t game = fork();
    if (game == 0) {
        SqlitePreferenceStore store(profile);
        // Changes every third key, so key 0 moves on with the frames while key 1 keeps its old
        // value. A log read with the wrong file would therefore show up as a mixture.
        for (std::int64_t frame = first; frame < first + frames; ++frame) store.Commit(ManyKeys(frame, 3));
        store.Commit({{"last", first + frames - 1}});
        // Leaves without running the store's destructor, which would close the save in good order.
        _exit(0);
    }
    waitpid(game, nullptr, 0);
}

// For changes that set values: a removal has no value to take here.
PreferenceMap Values(const PreferenceChanges& changes) {
    PreferenceMap values;
    for (const auto& [key, value] : changes) values.emplace(key, *value);
    return values;
}

TEST_F(Profile, ALogThatIsNotTheFilesOwnIsKeptAsideAndTheFileIsPlayedAlone) {
    const PreferenceMap backedUp = Values(ManyKeys(1));
    // A backup of a closed game put back by hand beside what a game killed since left: as a new file, or over the
    // one there. The killed game had folded its log into its file, and begun it again.
    const std::pair<const char*, std::function<void(const std::string&)>> putBack[] = {
        {"as a new file", [this](const std::string& backup) { files.Write("prefs.db", backup); }},
        {"over the file",
         [this](const std::string& backup) {
             // Truncating writes into the same file, so its inode stays the same and cannot be
             // what tells the store of the change.
             std::ofstream(profile / "prefs.db", std::ios::binary | std::ios::trunc) << backup;
         }},
    };
    for (const auto& [name, put] : putBack) {
        std::filesystem::remove_all(profile);
        SqlitePreferenceStore(profile).Commit(ManyKeys(1));
        // Taken from a closed store, so it is complete without a log: the 400 keys at 1.
        const std::string backup = Contents(profile / "prefs.db");
        // Commits the frames 2 to 13 and leaves a log that belongs to the newer file.
        PlayAndDie(profile, 2, 12);
        // Without something in the log, the rest of the case would prove nothing.
        ASSERT_GT(std::filesystem::file_size(profile / "prefs.db-wal"), 0u) << name;
        // Hides the fixture's `log` until the end of this loop body; the check for errors after
        // the loop uses the fixture's again.
        const std::string log = Contents(profile / "prefs.db-wal");
        put(backup);
        {
            SqlitePreferenceStore store(profile);
            // Values at 1 throughout: nothing from the frames of the killed game has been mixed
            // in.
            EXPECT_EQ(store.Load(), backedUp) << name;
            EXPECT_EQ(store.DamagedCopy(), std::nullopt) << name;
        }
        // The foreign log is moved aside byte for byte, so the frames it holds are not lost.
        EXPECT_TRUE(Contents(profile / "prefs.db-wal.stray-1") == log) << name;
        EXPECT_FALSE(std::filesystem::exists(profile / "prefs.db-wal")) << name;
        EXPECT_EQ(SqlitePreferenceStore(profile).Load(), backedUp) << name;
    }
    EXPECT_TRUE(log.Errors().empty());

    // The log of a killed game is the file's own, and is read with it.
    std::filesystem::remove_all(profile);
    SqlitePreferenceStore(profile).Commit(ManyKeys(1));
    PlayAndDie(profile, 2, 12);
    const PreferenceMap played = SqlitePreferenceStore(profile).Load();
    // Frames start at 2 and there are 12 of them, so the last is 2 + 12 - 1 = 13. It must be read
    // from the log, which here fits its file.
    EXPECT_EQ(played.at(std::string(40, 'k') + "0"), platform::PreferenceValue(std::int64_t(13)));
    EXPECT_EQ(played.at("last"), platform::PreferenceValue(std::int64_t(13)));
    EXPECT_FALSE(std::filesystem::exists(profile / "prefs.db-wal.stray-1"));
}

TEST_F(Profile, ACopyPutBackWhileTheGamePlaysIsNeitherWrittenOverNorReadWithTheGamesLog) {
    SqlitePreferenceStore(profile).Commit({{"coins", 5}});
    std::filesystem::copy_file(profile / "prefs.db", scratch.path / "backup.db");
    {
        SqlitePreferenceStore store(profile);
        store.Commit(ManyKeys(2));
        // The rename gives the name to another file, while the running store still has the old one
        // open.
        std::filesystem::rename(scratch.path / "backup.db", profile / "prefs.db");
        // Writing through the open file would succeed but reach a save that no longer has a name;
        // writing by name would change the copy. So the commit must fail, and TakenBy gives the
        // cause.
        EXPECT_THROW(store.Commit({{"coins", 6}}), std::runtime_error);
        EXPECT_EQ(store.TakenBy(), platform::Takeover::SaveReplaced);
    }
    EXPECT_FALSE(std::filesystem::exists(profile / "prefs.db-wal")) << "the game's log left beside the copy";
    SqlitePreferenceStore store(profile);
    // The copy's own value, neither the 6 that was refused nor the keys that the running game had
    // committed.
    EXPECT_EQ(store.Load(), (PreferenceMap{{"coins", 5}}));
    EXPECT_EQ(store.DamagedCopy(), std::nullopt);
}

// SQLite names the log after the path that it opened. Two names for one save would mean two logs,
// with neither game seeing the other's commits, so a store must not share its file with another
// name.
TEST_F(Profile, ASaveWithASecondNameIsThisProfilesAlone) {
    const std::filesystem::path other = scratch.path / "other";
    SqlitePreferenceStore(other).Commit({{"coins", 5}});
    const std::string othersSave = Contents(other / "prefs.db");
    std::filesystem::create_directories(profile);
    std::filesystem::create_hard_link(other / "prefs.db", profile / "prefs.db");
    try {
        SqlitePreferenceStore store(profile);
        ADD_FAILURE() << "Opened a second name of another profile's save";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("The game cannot be saved in " + (profile / "prefs.db").string() +
                                                      ": it has 2 names"));
    }
    // The refusal must come before anything is written, for this is the other game's save.
    EXPECT_EQ(Contents(other / "prefs.db"), othersSave);
    std::filesystem::remove(profile / "prefs.db");

    // Given a second name while both games play, each with a log of its own under its own name.
    {
        SqlitePreferenceStore first(other);
        first.Commit({{"coins", 6}});
        SqlitePreferenceStore second(profile);
        second.Commit({{"gems", 1}});
        std::filesystem::remove(profile / "prefs.db");
        // The second game's name now leads to the first game's save, while its open file has lost
        // its own.
        std::filesystem::create_hard_link(other / "prefs.db", profile / "prefs.db");
        EXPECT_THROW(second.Commit({{"gems", 2}}), std::runtime_error);
        EXPECT_EQ(second.TakenBy(), platform::Takeover::SaveReplaced);
        // Left there, the second game's log would stand beside a file that it does not belong to.
        EXPECT_FALSE(std::filesystem::exists(profile / "prefs.db-wal"));
        first.Commit({{"coins", 7}});
        // Once the second game has noticed, the first game's save is back to one name and its
        // commits go on.
        EXPECT_EQ(std::filesystem::hard_link_count(other / "prefs.db"), 1u);
    }
    EXPECT_EQ(SqlitePreferenceStore(other).Load(), (PreferenceMap{{"coins", 7}}));
    // 5 and not 6: the closed store had left 5 in the file, and 6 was committed by the game that
    // was still running.
    EXPECT_EQ(SqlitePreferenceStore(profile).Load(), (PreferenceMap{{"coins", 5}})) << "what the name was given";
    EXPECT_FALSE(log.Contains("malformed"));
}

TEST_F(Profile, NothingIsWrittenOverAFileThatThisGameDidNotWrite) {
    const std::filesystem::path other = scratch.path / "other";
    const struct {
        const char* name;
        std::function<void()> make; ///< What the other profile holds.
    } cases[] = {
        {"a save without a mark",
         [&] {
             // Has the right table but was made with plain SQLite, so it lacks what a store would
             // have put in.
             SQLite::Database((other / "prefs.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                 .exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 9)");
         }},
        {"a file that is no save", [&] { std::ofstream(other / "prefs.db") << "notes"; }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(scratch.path / "moved");
        std::filesystem::remove_all(other);
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(other);
        c.make();
        const std::string othersFile = Contents(other / "prefs.db");
        SqlitePreferenceStore store(profile);
        store.Commit({{"coins", 5}});
        // The profile's folder moved aside, and a link to the other put in its place.
        std::filesystem::rename(profile, scratch.path / "moved");
        // The path is unchanged and still leads to a folder with a prefs.db, so its existence
        // alone proves nothing.
        std::filesystem::create_directory_symlink(other, profile);
        EXPECT_THROW(store.Commit({{"coins", 6}}), std::runtime_error) << c.name;
        EXPECT_EQ(store.TakenBy(), platform::Takeover::FolderReplaced) << c.name;
        EXPECT_EQ(Contents(other / "prefs.db"), othersFile) << c.name;
        // Even opening the file to look could leave a log behind, and none may appear.
        EXPECT_FALSE(std::filesystem::exists(other / "prefs.db-wal")) << c.name;
        // Takes away the link, not the folder that it leads to.
        std::filesystem::remove(profile);
    }
}

TEST_F(Profile, AProfileThatCannotBeUsedIsRefusedWithItsCause) {
    // Each part is short enough for a file name; together they add more than 600 characters, so it
    // is the whole path that is too long.
    const std::filesystem::path deep = profile / std::string(200, 'd') / std::string(200, 'e') / std::string(200, 'f');
    const struct {
        const char* name;
        std::filesystem::path folder;
        std::string words;
    } cases[] = {
        {"under a folder that takes none", "/proc/eonfront",
         "/proc/eonfront cannot be made: /proc takes no new folders"},
        {"with a path too long to save in", deep, "its path is longer than the"},
    };
    for (const auto& c : cases) {
        try {
            ProfileLock lock(c.folder);
            SqlitePreferenceStore store(c.folder, &lock);
            ADD_FAILURE() << "Saved " << c.name;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.words)) << c.name;
            // Neither folder was ever there, so the message must not speak of one that has been
            // taken away.
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("removed"))) << c.name;
        }
    }
}

TEST_F(Profile, TheNoticeOfADamagedStoreIsOwedUntilItIsGiven) {
    const std::string damaged(5000, 'x');
    // Looks at the contents as well as the name, so a copy that was cut short does not count.
    const auto keptAside = [&]() -> std::optional<std::string> {
        for (const auto& entry : std::filesystem::directory_iterator(profile)) {
            if (entry.path().filename().string().starts_with("prefs.db.damaged-") && Contents(entry.path()) == damaged)
                return entry.path().string();
        }
        return std::nullopt;
    };
    // Games killed at every moment of their start: once the damaged file has left its place, every later start
    // says where it went.
    for (int round = 0; round < 30; ++round) {
        std::filesystem::remove_all(profile);
        files.Write("prefs.db", damaged);
        const pid_t game = fork();
        if (game == 0) {
            SqlitePreferenceStore store(profile);
            _exit(0);
        }
        // From 0 to 4.35 ms, which spreads the kills over the opening of the store.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 150));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // Empty when the kill came before the file was moved; then the next start has to do the
        // work itself.
        const std::optional<std::string> before = keptAside();
        SqlitePreferenceStore store(profile);
        ASSERT_TRUE(keptAside()) << round;
        EXPECT_EQ(store.DamagedCopy(), keptAside()) << "after a kill at round " << round;
        // A copy made by the killed game must still be the one found, and not be joined by
        // another.
        EXPECT_TRUE(!before || before == keptAside()) << "set aside twice at round " << round;
        EXPECT_TRUE(store.Load().empty());
    }

    SqlitePreferenceStore(profile).Commit({{"coins", 5}});
    // An ordinary commit leaves the notice owed.
    EXPECT_EQ(SqlitePreferenceStore(profile).DamagedCopy(), keptAside()) << "not told yet";
    {
        SqlitePreferenceStore told(profile);
        // Committing the key's removal settles it, for this store at once and for later starts
        // too.
        told.Commit({{std::string(platform::DAMAGED_COPY_KEY), std::nullopt}});
        EXPECT_EQ(told.DamagedCopy(), std::nullopt);
    }
    SqlitePreferenceStore store(profile);
    EXPECT_EQ(store.DamagedCopy(), std::nullopt);
    EXPECT_EQ(store.Load(), (PreferenceMap{{"coins", 5}}));
}

TEST_F(Profile, ANewFileLeftByAKilledGameIsPutInPlaceOnlyWhenFinished) {
    const auto leave = [this](const std::string& sql) {
        std::filesystem::create_directories(profile);
        SQLite::Database((profile / "prefs.db.new").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
    };
    // A finished new file: the table is there with its data, and all that remains is to give it
    // the save's name.
    leave("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 5)");
    // A leftover log under the final name, which the new file must not be read with.
    files.Write("prefs.db-wal", std::string(5000, 'w'));
    EXPECT_EQ(SqlitePreferenceStore(profile).Load(), (PreferenceMap{{"coins", 5}}));
    EXPECT_FALSE(std::filesystem::exists(profile / "prefs.db.new"));

    std::filesystem::remove_all(profile);
    leave("PRAGMA user_version = 1"); // killed before its table was made
    // Without its table the new file is unfinished, so it is dropped and the store starts empty.
    EXPECT_TRUE(SqlitePreferenceStore(profile).Load().empty());
    EXPECT_FALSE(std::filesystem::exists(profile / "prefs.db.new"));
    // Both are ordinary remains of a kill and need no error in the log.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Profile, AStoreRemovedWhileInUseIsWrittenAgainAndItsLockMadeAgain) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the save and its log",
         [this] {
             for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"})
                 std::filesystem::remove(profile / name);
         }},
        {"the whole profile", [this] { std::filesystem::remove_all(profile); }},
        {"the lock", [this] { std::filesystem::remove(profile / "lock"); }},
    };
    for (const auto& [name, remove] : cases) {
        std::filesystem::remove_all(profile);
        {
            // An idle page writes nothing, and the game may well be left from one.
            ProfileLock lock(profile);
            // The store is given the lock so that it can make the lock file again along with the
            // save.
            SqlitePreferenceStore store(profile, &lock);
            store.Commit({{"coins", 5}});
            remove();
            // Does for a game with nothing to save what Commit does on the way: it notices the
            // loss and puts the files back.
            store.LookAfter();
            // A second lock in the same process is refused as one in another would be, so it can
            // stand for a second game.
            EXPECT_THROW(ProfileLock{profile}, std::runtime_error) << "an idle game let a second in after " << name;
        }
        EXPECT_EQ(SqlitePreferenceStore(profile).Load(), (PreferenceMap{{"coins", 5}})) << "idle, " << name;

        std::filesystem::remove_all(profile);
        {
            ProfileLock lock(profile);
            SqlitePreferenceStore store(profile, &lock);
            store.Commit({{"coins", 5}, {"gems", "7"}});
            remove();
            // Changes "coins" alone. That "gems" is found again afterwards shows that a lost save
            // is rewritten from all that the store holds, not from this commit's changes.
            store.Commit({{"coins", 6}});
            EXPECT_THROW(ProfileLock{profile}, std::runtime_error) << "a second game let in after " << name;
            // A further commit, to show that the files made again are the ones in use.
            store.Commit({{"level", 2}});
        }
        EXPECT_EQ(SqlitePreferenceStore(profile).Load(), (PreferenceMap{{"coins", 6}, {"gems", "7"}, {"level", 2}}))
            << name;
    }

    // Where no new one can be made, commits fail until it can.
    std::filesystem::remove_all(profile);
    ProfileLock lock(profile);
    SqlitePreferenceStore store(profile, &lock);
    store.Commit({{"coins", 5}});
    std::filesystem::remove_all(profile);
    // With a plain file under the profile's name, no folder can be made there.
    std::ofstream(profile) << "a file where the folder was";
    try {
        store.Commit({{"coins", 6}});
        ADD_FAILURE() << "Saved in a file";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("is not a folder"));
    }
    std::filesystem::remove(profile);
    // The same store recovers by itself once the way is clear, without being opened again.
    store.Commit({{"coins", 6}});
    EXPECT_EQ(store.Load(), (PreferenceMap{{"coins", 6}}));
}

/// Commits frames as the game does: the changes of a frame that failed are kept, and go with the next one.
class Player {
public:
    explicit Player(SqlitePreferenceStore& store) : store(store) {}

    /// Whether the next frame, and all that was kept, went through.
    bool Play() {
        ++frames;
        // Writes the frame's number and one of 230 keys in turn; frame 231 overwrites the key of
        // frame 1.
        const PreferenceChanges frame{{"frame", frames},
                                      {fmt::format("key {}", frames % 230), fmt::format("value {}", frames)}};
        for (const auto& [key, value] : frame) {
            // A later value replaces a kept one, so what goes out after failures is the newest
            // state of each key.
            pending.insert_or_assign(key, value);
            // Noted even when the commit then fails, because the change must still arrive with a
            // later frame.
            expected.insert_or_assign(key, *value);
        }
        try {
            if (pending.empty())
                store.LookAfter();
            else
                store.Commit(pending);
            // Reached only when nothing was thrown; after a failure the changes stay for the next
            // try.
            pending.clear();
            return true;
        } catch (const std::runtime_error& error) {
            // A folder that has gone is not a file for the player to move away.
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("Move it away")));
            ++failures;
            return false;
        }
    }

    PreferenceMap expected;
    std::size_t failures = 0;

private:
    SqlitePreferenceStore& store;
    PreferenceChanges pending;
    int frames = 0;
};

/// Plays on a new profile, with its lock, as `play` says; then a new start must find all that the frames wrote.
void ExpectEverythingKept(const std::filesystem::path& profile, const std::function<void(Player&)>& play,
                          const std::string& trace) {
    // Clears what the previous case left, so that what is found at the end comes from this play
    // alone.
    std::filesystem::remove_all(profile);
    PreferenceMap expected;
    {
        ProfileLock lock(profile);
        SqlitePreferenceStore store(profile, &lock);
        Player player(store);
        play(player);
        // A last frame that nothing disturbs. It must succeed, and it takes along whatever earlier
        // frames could not store.
        EXPECT_TRUE(player.Play()) << trace;
        expected = player.expected;
    }
    EXPECT_EQ(SqlitePreferenceStore(profile).Load(), expected) << trace;
}

TEST_F(Profile, ASaveTakenAwayAgainAndAgainIsWrittenFromWhatTheGameHolds) {
    const auto folderInItsPlace = [this] {
        std::filesystem::remove_all(profile);
        // A folder under the save's own name, and the file inside keeps a plain remove from
        // clearing it away.
        std::filesystem::create_directories(profile / "prefs.db");
        files.Write("prefs.db/inside", "x");
    };
    const auto removeTheFolder = [this] { std::filesystem::remove_all(profile); };
    const auto removeTheLog = [this] {
        for (const char* name : {"prefs.db-wal", "prefs.db-shm"}) std::filesystem::remove(profile / name);
    };
    // Failures in between are allowed, and what counts is the state at the end. An empty entry
    // stands for a frame before which nothing happens, so the one before it has to be lived with
    // for longer.
    const struct {
        const char* name;
        std::vector<std::function<void()>> between; ///< Done before each frame; a frame may fail after them.
    } cases[] = {
        {"a folder in the save's place, then none", {folderInItsPlace, {}, removeTheFolder}},
        {"the folder removed twice", {removeTheFolder, removeTheFolder}},
        {"the folder removed with each frame", {removeTheFolder, removeTheFolder, removeTheFolder, removeTheFolder}},
        {"the log removed, then the folder", {removeTheLog, removeTheFolder}},
    };
    for (const auto& c : cases)
        ExpectEverythingKept(
            profile,
            [&](Player& player) {
                // Undisturbed frames first, so there is a save worth losing.
                for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(player.Play());
                for (const auto& act : c.between) {
                    // Calling an empty std::function would throw.
                    if (act) act();
                    player.Play();
                }
            },
            c.name);
    {
        std::filesystem::remove_all(profile);
        SqlitePreferenceStore store(profile);
        store.Commit({{"coins", 5}});
        // Removed after the last commit, so it is left to the store's destructor to notice and
        // write the save again.
        removeTheFolder();
    }
    EXPECT_EQ(SqlitePreferenceStore(profile).Load(), (PreferenceMap{{"coins", 5}})) << "removed as the game left";
    EXPECT_FALSE(log.Contains("Move it away"));

    // A cleaner in a loop: the folder, or the save alone, goes every 0.05 to 1.6 ms while the game plays on.
    std::size_t failed = 0;
    for (int round = 0; round < 6; ++round) {
        // Odd rounds remove the save alone and do so without a pause. Even rounds remove the whole
        // folder and pause for 50, 200 and 800 microseconds.
        const bool saveAlone = round % 2 == 1;
        const auto play = [&](Player& player) {
            std::atomic<bool> cleaning = true;
            std::thread cleaner([&] {
                // The bound ends the thread even if the flag were not cleared.
                for (int removal = 0; cleaning && removal < 100000; ++removal) {
                    std::error_code ignored;
                    // The removal races with the game making the same files; an exception leaving
                    // this thread would end the test program.
                    std::filesystem::remove_all(saveAlone ? profile / "prefs.db" : profile, ignored);
                    if (!saveAlone) std::this_thread::sleep_for(std::chrono::microseconds(50 << round));
                }
            });
            for (int frame = 0; frame < 80; ++frame) player.Play();
            cleaning = false;
            // Joined before ExpectEverythingKept plays its last frame, which has to be
            // undisturbed.
            cleaner.join();
            failed += player.failures;
        };
        ExpectEverythingKept(profile, play, fmt::format("round {}", round));
    }
    // If no frame ever failed, the cleaner was too slow and the rounds above showed nothing.
    EXPECT_GT(failed, 0u) << "the cleaner never caught a frame as it was written";

    // The save removed the moment a rewrite has put it in place, before the game opens it: what is opened then must
    // not be a new, empty file that takes the later frames alone.
    std::filesystem::remove_all(profile);
    ProfileLock lock(profile);
    SqlitePreferenceStore store(profile, &lock);
    Player player(store);
    const std::string save = (profile / "prefs.db").string();
    // Tells one file from its replacement under the same name; 0 means that there is none at the
    // moment.
    const auto inode = [&] {
        struct stat status {};
        return lstat(save.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    for (int episode = 0; episode < 40; ++episode) {
        player.Play();
        // Taken before the thread starts, so that a different number can only mean a rewritten
        // save.
        const ino_t first = inode();
        std::atomic<bool> done = false;
        std::thread cleaner([&] {
            // The first removal makes the game rewrite its save. The thread then watches for a new
            // inode and unlinks that file too, at once, to land between the rewrite and the
            // opening.
            unlink(save.c_str());
            // Gives up after five seconds, so a save that does not come back ends in a failed
            // check and not in a hang.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            for (ino_t now = 0; std::chrono::steady_clock::now() < until;)
                if ((now = inode()) != 0 && now != first) {
                    unlink(save.c_str());
                    break;
                }
            done = true;
        });
        while (!done) player.Play();
        cleaner.join();
        // Time to recover, now that nothing is being removed.
        for (int frame = 0; frame < 3; ++frame) player.Play();
        // A connection of its own, read while the store is still open: opening a second store
        // could repair what is being checked.
        SQLite::Database file(save, SQLite::OPEN_READONLY);
        // Counts the player's keys and leaves out those that begin with a control character, which
        // the player does not write. A new, empty file that had taken just the later frames would
        // come out short.
        EXPECT_EQ(file.execAndGet("SELECT count(*) FROM prefs WHERE unicode(key) >= 32").getInt(),
                  int(player.expected.size()))
            << "episode " << episode;
    }
    EXPECT_FALSE(log.Contains("Move it away"));
}

TEST_F(Profile, ASaveTakenAwayAsTheGameStartsIsWrittenAgainFromWhatWasRead) {
    // A cleaner removes the save every 0.5 to 2.5 ms while the game starts: a start that has read the save
    // keeps it, and none fails for a removal.
    int kept = 0, started = 0;
    for (int episode = 0; episode < 60; ++episode) {
        SqlitePreferenceStore(profile).Commit({{"coins", 5}});
        std::atomic<bool> cleaning = true;
        std::thread cleaner([&] {
            for (int removal = 0; cleaning && removal < 100000; ++removal) {
                unlink((profile / "prefs.db").c_str());
                std::this_thread::sleep_for(std::chrono::microseconds(500 * (1 + episode % 5)));
            }
        });
        // Kept outside the try block, so that a start which failed can be told from one that found
        // nothing.
        std::optional<PreferenceMap> loaded;
        try {
            SqlitePreferenceStore store(profile);
            loaded = store.Load();
            // The cleaner stops before LookAfter, so the save written back there stays for the
            // check below.
            cleaning = false;
            cleaner.join();
            store.LookAfter();
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << "episode " << episode << ": " << error.what();
        }
        // Still running if the start threw; destroying a thread that has not been joined would end
        // the program.
        if (cleaner.joinable()) {
            cleaning = false;
            cleaner.join();
        }
        if (!loaded) continue;
        ++started;
        if (!loaded->contains("coins")) continue; // removed before the game looked
        ++kept;
        // Opened anew, so the value comes from the file that was written back and not from memory.
        EXPECT_EQ(SqlitePreferenceStore(profile).Load().at("coins"), platform::PreferenceValue(std::int64_t(5)))
            << "episode " << episode;
    }
    // All 60 starts must succeed, whether or not they found a save.
    EXPECT_EQ(started, 60);
    EXPECT_GT(kept, 0) << "the cleaner took every save before the game read it";
}

TEST_F(Profile, AGameThatAnotherHasFollowedOnItsProfileSavesNothingMore) {
    // The first game has to notice in either situation: while its follower is running, and after
    // it has gone and left nothing but what it wrote.
    const struct {
        const char* name;
        std::function<void()> makeRoom; ///< What lets the second game in while the first still runs.
        bool secondStays;               ///< Whether the second game is still running when the first looks.
        PreferenceMap left;             ///< What the second game's save holds.
    } cases[] = {
        {"the lock removed, and the second game gone",
         [this] { std::filesystem::remove(profile / "lock"); },
         false,
         {{"coins", 5}, {"battles", 3}}},
        {"the lock removed, and the second game still there",
         [this] { std::filesystem::remove(profile / "lock"); },
         true,
         {{"coins", 5}, {"battles", 3}}},
        {"the folder removed, and the second game gone",
         [this] { std::filesystem::remove_all(profile); },
         false,
         {{"battles", 3}}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(profile);
        ProfileLock firstLock(profile);
        SqlitePreferenceStore first(profile, &firstLock);
        first.Commit({{"coins", 5}});
        // The first game still holds its lock, but on a file that has lost its name, so the second
        // can make a new one and lock that.
        c.makeRoom();
        {
            std::optional<ProfileLock> secondLock(profile);
            std::optional<SqlitePreferenceStore> second(std::in_place, profile, &*secondLock);
            second->Commit({{"battles", 3}});
            if (!c.secondStays) {
                // The store goes before the lock, because it was given a pointer to it.
                second.reset();
                secondLock.reset();
            }
            // An idle look is enough to find out, before any commit could write over the second
            // game's progress.
            EXPECT_THROW(first.LookAfter(), std::runtime_error) << c.name;
            EXPECT_TRUE(first.Taken()) << c.name;
            if (second) {
                // What the first game did on finding out must not have harmed the one that now
                // owns the profile.
                EXPECT_NO_THROW(second->Commit({{"battles", 3}}));
            }
        }
        // The loss is final: later calls fail too, even with the second game gone.
        EXPECT_THROW(first.Commit({{"coins", 6}}), std::runtime_error) << c.name;
        EXPECT_THROW(first.LookAfter(), std::runtime_error) << c.name;
        // The profile is the second game's, and a third may have it once that has gone.
        std::optional<ProfileLock> third;
        // firstLock is still alive here and must not stand in a third game's way.
        EXPECT_NO_THROW(third.emplace(profile)) << c.name;
        // With the lock alone removed, the second game opened the existing save, so "coins" is
        // still there. With the folder removed, it began a new one.
        EXPECT_EQ(SqlitePreferenceStore(profile).Load(), c.left) << c.name;
    }
    EXPECT_TRUE(log.Contains("Another game has taken the profile"));
}

TEST_F(Profile, OnlyTheProfilesOwnFilesAreItsSave) {
    const std::filesystem::path other = scratch.path / "other";
    SqlitePreferenceStore(other).Commit({{"coins", 5}});
    const std::string othersSave = Contents(other / "prefs.db");
    // Returns an action to be run later, so target and name are captured by value.
    const auto link = [this](const std::filesystem::path& target, const char* name) {
        return [this, target, name] { std::filesystem::create_symlink(target, profile / name); };
    };
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* atFault;
    } cases[] = {
        {"a save that links to another profile's", link(other / "prefs.db", "prefs.db"), "prefs.db"},
        {"a log that links to a full device", link("/dev/full", "prefs.db-wal"), "prefs.db-wal"},
        {"a log that is a folder", [this] { std::filesystem::create_directories(profile / "prefs.db-wal"); },
         "prefs.db-wal"},
        {"a new save that links to another profile's", link(other / "prefs.db", "prefs.db.new"), "prefs.db.new"},
        {"an index that links to another profile's", link(other / "prefs.db-shm", "prefs.db-shm"), "prefs.db-shm"},
        {"a lock that is a folder", [this] { std::filesystem::create_directories(profile / "lock"); }, "lock"},
        {"a lock that links to another profile's", link(other / "lock", "lock"), "lock"},
    };
    files.Write("other/lock", "");
    for (const auto& c : cases) {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        c.prepare();
        try {
            ProfileLock lock(profile);
            SqlitePreferenceStore store(profile, &lock);
            ADD_FAILURE() << "Opened " << c.name;
        } catch (const std::runtime_error& error) {
            // The whole text is compared, since it must name the file at fault and not just the
            // folder.
            EXPECT_EQ(error.what(), "The game cannot be saved in " + (profile / c.atFault).string() +
                                        ": it is not a file. Move what is there away, or choose another folder with "
                                        "--profile.")
                << c.name;
        }
        // The links lead to the other profile's files, so a store that followed one before
        // checking could have changed them.
        EXPECT_EQ(Contents(other / "prefs.db"), othersSave) << c.name;
    }

    // Put there while the game runs, a folder stops saving and names its place; gone, it lets the save be made again.
    std::filesystem::remove_all(profile);
    SqlitePreferenceStore store(profile);
    store.Commit({{"coins", 5}});
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) std::filesystem::remove(profile / name);
    // Not empty, so that it cannot be removed in passing like an empty folder.
    std::filesystem::create_directories(profile / "prefs.db-wal/inside");
    try {
        store.Commit({{"coins", 6}});
        ADD_FAILURE() << "Saved beside a folder named as its log";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr((profile / "prefs.db-wal").string() + ": it is not a file"));
    }
    std::filesystem::remove_all(profile / "prefs.db-wal");
    // The change that failed above is given again, and the save files are made anew for it.
    store.Commit({{"coins", 6}});
    EXPECT_EQ(SqlitePreferenceStore(profile).Load(), (PreferenceMap{{"coins", 6}}));
}

TEST_F(Profile, ACommitOnAFullDiskStoresNothingAndCanBeRepeated) {
    SqlitePreferenceStore store(profile);
    store.Commit({{"coins", 5}});
    // Two changes that belong together: the coins must not go without the item.
    const PreferenceChanges purchase{{"coins", 0}, {"item", std::string(1 << 20, 'x')}};

    // 65,536 bytes of room for an item of 1,048,576 bytes, so the commit cannot fit.
    WithRoomFor(1 << 16, [&] {
        try {
            store.Commit(purchase);
            ADD_FAILURE() << "A megabyte was stored in 64 KB";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("the disk is full. Free some room on it"));
        }
    });

    // Still 5: the part that would have fitted was not stored either, on disk or in memory.
    EXPECT_EQ(store.Load(), (PreferenceMap{{"coins", 5}}));
    // Works on the same store, which the failure has left usable.
    store.Commit(purchase);
    EXPECT_EQ(SqlitePreferenceStore(profile).Load().size(), 2u);
}

TEST_F(Profile, TheLogStaysSmallAndIsFoldedBackWhenTheDiskFills) {
    {
        SqlitePreferenceStore store(profile);
        store.Commit(ManyKeys(0));
        std::uintmax_t largest = 0;
        for (std::int64_t frame = 1; frame <= 200; ++frame) {
            // Rewrites 20 of the 400 keys per frame, so the save keeps its size while the log
            // would grow with every commit.
            store.Commit(ManyKeys(frame, 20));
            largest = std::max(largest, std::filesystem::file_size(profile / "prefs.db-wal"));
        }
        // 131,072 bytes at most after 200 commits, which it can keep to only by folding the log
        // back along the way.
        EXPECT_LE(largest, 128u << 10) << "for a save of " << std::filesystem::file_size(profile / "prefs.db");
    }

    // A save that no longer grows, on a disk that has filled meanwhile: a frame finds no room for the log to grow
    // into, but room enough once the log has been folded into pages that the file already has.
    std::filesystem::remove_all(profile);
    const auto pages = [](char letter) {
        PreferenceChanges changes;
        for (const char* key : {"a", "b"}) changes[key] = std::string(3000, letter);
        return changes;
    };
    // Opened and closed, so these values end up in the file and give it its full size.
    SqlitePreferenceStore(profile).Commit(pages('a'));
    SqlitePreferenceStore store(profile);
    // Puts a log beside the file before the room shrinks.
    store.Commit(pages('b'));
    // No file may grow past 30,000 bytes. The commit has to succeed all the same, by folding the
    // log first and starting it again.
    WithRoomFor(30'000, [&] { EXPECT_NO_THROW(store.Commit(pages('c'))); });
    EXPECT_EQ(std::get<std::string>(SqlitePreferenceStore(profile).Load().at("b")), std::string(3000, 'c'));
}

/// Why the store refuses to open, "" when it opens, or nullopt when no other user can be taken. As root, which writes
/// through file modes, it opens as a user that owns the profile and not more. An opener that crashes says so.
std::optional<std::string> RefusalAtOpen(const std::filesystem::path& profile, rlim_t room) {
    // Returns the reason as text because the root path below has to pass it through a pipe; an
    // exception cannot cross from one process to another.
    const auto refusal = [&]() -> std::string {
        std::string reason;
        WithRoomFor(room, [&] {
            try {
                SqlitePreferenceStore store(profile);
            } catch (const std::runtime_error& error) {
                reason = error.what();
            }
        });
        return reason;
    };
    // File modes hold for an ordinary user, so the store can be opened right here.
    if (geteuid() != 0) return refusal();

    constexpr uid_t NOBODY = 65534;
    // Differs from the 0 and 1 used at the end of the child, so a missing user is not taken for a
    // failed opener.
    constexpr int NO_OTHER_USER = 3;
    int answer[2];
    if (pipe(answer) != 0) return "no pipe to the opener";
    const pid_t opener = fork();
    if (opener == 0) {
        close(answer[0]);
        // The entries change hands first and the folder last, while the process is still root;
        // lchown changes a link itself and not its target.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(profile))
            if (lchown(entry.path().c_str(), NOBODY, NOBODY) != 0) _exit(NO_OTHER_USER);
        // The group has to change before the user: once root is given up, setgid would be refused.
        if (chown(profile.c_str(), NOBODY, NOBODY) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
            _exit(NO_OTHER_USER);
        const std::string reason = refusal();
        // _exit keeps the child from running the test program's own cleanup.
        _exit(write(answer[1], reason.data(), reason.size()) == ssize_t(reason.size()) ? 0 : 1);
    }
    close(answer[1]);
    std::string reason;
    char piece[256];
    // Read to the end before waiting, so the child cannot get stuck on a full pipe. The end comes
    // because the parent has closed its own writing side.
    for (ssize_t got; (got = read(answer[0], piece, sizeof piece)) > 0;) reason.append(piece, got);
    close(answer[0]);
    int status = 0;
    waitpid(opener, &status, 0);
    // The three ways in which the child can give no answer are kept apart, so that a crash is not
    // read as "" and so as a store that opened.
    if (WIFEXITED(status) && WEXITSTATUS(status) == NO_OTHER_USER) return std::nullopt;
    if (WIFSIGNALED(status)) return fmt::format("the opener was killed by signal {}", WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fmt::format("the opener failed with status {}", WEXITSTATUS(status));
    return reason;
}

TEST_F(Profile, AStoreThatTakesNoWritesIsRefusedAtOpenInPlainWords) {
    const auto readOnly = [this] {
        SqlitePreferenceStore(profile).Commit({{"coins", 5}});
        std::filesystem::permissions(profile / "prefs.db", std::filesystem::perms::owner_read);
    };
    // A case gives the state of the folder and the words expected; `room` is unlimited unless a
    // case sets it. The full disk sets 0, so no file can get even its first byte.
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::string words;
        rlim_t room = RLIM_INFINITY;
    } cases[] = {
        {"a read-only file", readOnly, "the file or its folder cannot be written. Make both writable"},
        {"a folder in the file's place", [this] { std::filesystem::create_directories(profile / "prefs.db"); },
         "it is not a file. Move what is there away"},
        {"a full disk", [] {}, "the disk is full. Free some room on it", 0},
    };
    // The user who opens the store as root must reach the profile.
    std::filesystem::permissions(scratch.path, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    for (const auto& c : cases) {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        c.prepare();
        const std::optional<std::string> refusal = RefusalAtOpen(profile, c.room);
        if (!refusal) GTEST_SKIP() << "no other user to open the store as, for " << c.name;
        // The message starts with the save's path and the cause, and ends with the way out that
        // all the cases share.
        EXPECT_THAT(*refusal, testing::StartsWith("The game cannot be saved in " + (profile / "prefs.db").string() +
                                                  ": " + c.words))
            << c.name;
        EXPECT_THAT(*refusal, testing::EndsWith(", or choose another folder with --profile.")) << c.name;
    }
}

TEST_F(Profile, ASecondGameIsRefusedUntilTheFirstEnds) {
    std::optional<ProfileLock> first(profile);
    try {
        ProfileLock second(profile);
        ADD_FAILURE() << "Both hold the profile";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Another game")) << error.what();
    }
    // Destroying the lock is what lets the next game in.
    first.reset();
    EXPECT_NO_THROW(ProfileLock{profile});
}

TEST_F(Profile, FilesStayInsideIt) {
    // The second text is shorter than the first and must replace it whole; the appended "y" then
    // follows the zero byte.
    EXPECT_TRUE(files.Write("a/b/c", "long text") && files.Write("a/b/c", "x\0"s) && files.Append("a/b/c", "y"));
    EXPECT_EQ(files.Read("a/b/c"), "x\0y"s);
    EXPECT_EQ(files.Read("a/b"), std::nullopt);
    EXPECT_FALSE(files.Write("a/b", "over a folder"));
    EXPECT_TRUE(files.Remove("a/b/c"));
    EXPECT_EQ(files.Read("a/b/c"), std::nullopt);

    // Four ways of not naming something inside: straight up, up by way of a folder, an absolute
    // path, and no name at all.
    for (const std::string& path : {"../out"s, "a/../../out"s, (scratch.path / "out").string(), ""s})
        EXPECT_FALSE(files.Write(path, "x") || files.Append(path, "x") || files.CreateFolder(path)) << path;
    EXPECT_FALSE(std::filesystem::exists(scratch.path / "out"));
}

TEST_F(Profile, ABoundedReadTakesOnlyAFileAndNoMoreThanOneByteBeyondItsLimit) {
    namespace fs = std::filesystem;
    fs::create_directories(profile);
    // `found` tells a missing file from one that is there but cannot be read as text; then
    // `problem` says what it is. Some of these would hang a careless reader: opening a pipe waits
    // for a writer, and /dev/zero has no end.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool found;
        std::optional<std::string> text;
        std::string problem;
    } cases[] = {
        {"nothing", [](const fs::path&) {}, false, std::nullopt, ""},
        {"a file within the limit", [](const fs::path& at) { std::ofstream(at) << "1234"; }, true, "1234", ""},
        {"a file beyond it", [](const fs::path& at) { std::ofstream(at) << std::string(100000, 'x'); }, true,
         std::string(5, 'x'), ""},
        {"a link to a file",
         [](const fs::path& at) {
             std::ofstream(at.string() + ".real") << "12";
             fs::create_symlink(at.filename().string() + ".real", at);
         },
         true, "12", ""},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, true, std::nullopt, "a folder"},
        {"a pipe without a writer", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, true,
         std::nullopt, "a pipe"},
        {"a link to an endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, true,
         std::nullopt, "a device"},
        {"a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }, true, std::nullopt,
         "a link that leads back to itself"},
        {"a link to nothing", [](const fs::path& at) { fs::create_symlink("gone", at); }, true, std::nullopt,
         "a link that leads nowhere"},
    };
    for (const auto& c : cases) {
        const fs::path at = profile / "settings.yaml";
        // remove_all takes a link itself away, so a target such as /dev/zero is left alone.
        fs::remove_all(at);
        c.make(at);
        // With a limit of 4, "1234" is returned whole. Of the 100,000 bytes, 5 come back: the one
        // beyond the limit shows that there is more.
        const platform::Files::Contents contents = files.ReadAtMost("settings.yaml", 4);
        EXPECT_EQ(contents.found, c.found) << c.name;
        EXPECT_EQ(contents.text, c.text) << c.name;
        EXPECT_EQ(contents.problem, c.problem) << c.name;
        // The unbounded Read must agree on what can be read at all.
        EXPECT_EQ(files.Read("settings.yaml").has_value(), c.text.has_value()) << c.name;
    }
}

TEST_F(Profile, TheDeviceIdBelongsToIt) {
    LinuxDevice device(files);
    ProfileFiles other(scratch.path / "other");
    // A second device on the same files finds the id that is stored there, so it survives a
    // restart; another profile gets one of its own.
    EXPECT_EQ(LinuxDevice(files).Info().uniqueId, device.Info().uniqueId);
    EXPECT_NE(LinuxDevice(other).Info().uniqueId, device.Info().uniqueId);
    // The published digests of "abc", written as lower-case hex.
    EXPECT_EQ(device.Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(device.Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A link to a local file must be logged and not opened.
    device.OpenLink("file:///etc/passwd");
    EXPECT_TRUE(log.Contains("Ignored the link"));
}

} // namespace
} // namespace desktop
