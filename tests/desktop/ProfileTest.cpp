#include "desktop/LinuxDevice.h"
#include "desktop/Log.h"
#include "desktop/ProfileFiles.h"
#include "desktop/ProfileLock.h"
#include "desktop/SqlitePreferenceStore.h"
#include "support/Scratch.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

namespace desktop {
namespace {

using namespace std::string_literals;
using platform::PreferenceChanges;
using platform::PreferenceMap;

class Profile : public testing::Test {
protected:
    support::ScratchFolder scratch;
    std::filesystem::path profile = scratch.path / "profile";
    ProfileFiles files{profile};
    LogCapture log;
};

PreferenceChanges ManyKeys(std::int64_t value) {
    PreferenceChanges changes;
    for (int key = 0; key < 400; ++key) changes[std::string(40, 'k') + std::to_string(key)] = value;
    return changes;
}

TEST_F(Profile, PreferencesKeepTheirTypesAcrossARestart) {
    {
        SqlitePreferenceStore store(profile);
        store.Commit({{"big", INT64_MIN}, {"whole", 2.0}, {"digits", "007"}, {"odd'", "é\0b"s}, {"gone", 1}});
        store.Commit({{"gone", std::nullopt}, {"never", std::nullopt}, {"empty", ""}});
    }
    const PreferenceMap expected{
        {"big", INT64_MIN}, {"whole", 2.0}, {"digits", "007"}, {"odd'", "é\0b"s}, {"empty", ""}};
    EXPECT_EQ(SqlitePreferenceStore(profile).Load(), expected);
}

TEST_F(Profile, AKilledWriterLeavesWholeCommitsAndNoLock) {
    for (int round = 0; round < 12; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            ProfileLock lock(profile);
            SqlitePreferenceStore store(profile);
            for (std::int64_t frame = round * 100'000;; ++frame) {
                store.Commit(ManyKeys(frame));
                if (write(progress[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        close(progress[1]);
        std::int64_t committed = -1;
        ASSERT_GT(read(progress[0], &committed, sizeof committed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 770));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(progress[0], &committed, sizeof committed) > 0) {
        }
        close(progress[0]);

        ProfileLock lock(profile);
        const PreferenceMap stored = SqlitePreferenceStore(profile).Load();
        ASSERT_EQ(stored.size(), ManyKeys(0).size());
        const std::int64_t frame = std::get<std::int64_t>(stored.begin()->second);
        EXPECT_GE(frame, committed);
        for (const auto& [key, value] : stored) ASSERT_EQ(std::get<std::int64_t>(value), frame);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Profile, EveryDamagedStoreIsKeptAside) {
    SqlitePreferenceStore(profile).Commit(ManyKeys(1));
    const std::string sound = *files.Read("prefs.db");
    const std::string damaged[] = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096 * 4, 4096, 4096, '\x7f')};
    int number = 0;
    for (const std::string& contents : damaged) {
        files.Write("prefs.db", contents);
        SqlitePreferenceStore store(profile);
        EXPECT_TRUE(store.Load().empty());
        store.Commit({{"new", 1}});
        const std::string aside = "prefs.db.damaged-" + std::to_string(++number);
        EXPECT_TRUE(files.Read(aside) == contents);
        EXPECT_TRUE(log.Contains(aside));
    }
}

TEST_F(Profile, ACommitOnAFullDiskStoresNothingAndCanBeRepeated) {
    SqlitePreferenceStore store(profile);
    store.Commit({{"coins", 5}});
    const PreferenceChanges purchase{{"coins", 0}, {"item", std::string(1 << 20, 'x')}};

    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit full{1 << 16, room.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(store.Commit(purchase), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(store.Load(), (PreferenceMap{{"coins", 5}}));
    store.Commit(purchase);
    EXPECT_EQ(SqlitePreferenceStore(profile).Load().size(), 2u);
}

TEST_F(Profile, AStoreThatTakesNoWritesIsRefusedAtOpen) {
    const auto makeTable = [this](const char* table) {
        return [this, table] {
            SQLite::Database(profile / "prefs.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(table);
        };
    };
    const auto readOnly = [this] {
        SqlitePreferenceStore(profile).Commit({{"coins", 5}});
        std::filesystem::permissions(profile / "prefs.db", std::filesystem::perms::owner_read);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a table that takes only whole numbers",
         makeTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT")},
        {"a table that rejects reals",
         makeTable("CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'real'))")},
        {"a read-only file", readOnly},
    };
    for (const auto& [name, prepare] : cases) {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        prepare();
        if (geteuid() == 0 && std::string_view(name) == "a read-only file") continue; // root writes through it
        try {
            SqlitePreferenceStore store(profile);
            ADD_FAILURE() << name << " was opened";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).find("cannot be saved in " + (profile / "prefs.db").string()) !=
                        std::string::npos)
                << name << ": " << error.what();
        }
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
    first.reset();
    EXPECT_NO_THROW(ProfileLock{profile});
}

TEST_F(Profile, FilesStayInsideIt) {
    EXPECT_TRUE(files.Write("a/b/c", "long text") && files.Write("a/b/c", "x\0"s) && files.Append("a/b/c", "y"));
    EXPECT_EQ(files.Read("a/b/c"), "x\0y"s);
    EXPECT_EQ(files.Read("a/b"), std::nullopt);
    EXPECT_FALSE(files.Write("a/b", "over a folder"));
    EXPECT_TRUE(files.Remove("a/b/c"));
    EXPECT_EQ(files.Read("a/b/c"), std::nullopt);

    for (const std::string& path : {"../out"s, "a/../../out"s, (scratch.path / "out").string(), ""s})
        EXPECT_FALSE(files.Write(path, "x") || files.Append(path, "x") || files.CreateFolder(path)) << path;
    EXPECT_FALSE(std::filesystem::exists(scratch.path / "out"));
}

TEST_F(Profile, TheDeviceIdBelongsToIt) {
    LinuxDevice device(files);
    ProfileFiles other(scratch.path / "other");
    EXPECT_EQ(LinuxDevice(files).Info().uniqueId, device.Info().uniqueId);
    EXPECT_NE(LinuxDevice(other).Info().uniqueId, device.Info().uniqueId);
    EXPECT_EQ(device.Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(device.Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    device.OpenLink("file:///etc/passwd");
    EXPECT_TRUE(log.Contains("Ignored the link"));
}

} // namespace
} // namespace desktop
