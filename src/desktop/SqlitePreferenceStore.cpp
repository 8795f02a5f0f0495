#include "desktop/SqlitePreferenceStore.h"

#include "desktop/ProfileLock.h"
#include "platform/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>

namespace desktop {
namespace {

/// How long a commit waits for another program that is writing to the file.
constexpr int BUSY_MILLISECONDS = 100;
/// The keys written to see whether the file takes writes; no key of the game starts with a control character.
constexpr std::string_view WRITE_CHECK_KEY = "\x01write check ";
/// The log is folded back into the file once it holds this many pages of 4 KB. A save is some tens of KB; a log
/// left to grow to megabytes fills a small disk long before the save would. With this, a save of 30 KB, its log and
/// its 32 KB index play on in 100 KB of room.
constexpr int LOG_PAGES = 8;
/// What a log that has been folded back is cut down to, in bytes.
constexpr int LOG_BYTES_KEPT = 32 * 1024;

enum class Trouble { Full, Unwritable, Other };

/// A write that did not go through, in plain words: what is wrong and what to do.
struct WriteFailure : std::runtime_error {
    WriteFailure(Trouble trouble, const std::string& words) : std::runtime_error(words), trouble(trouble) {}
    Trouble trouble;
};

/// `systemErrors` are what errno may hold from the call that failed below SQLite.
WriteFailure FailureOf(const SQLite::Exception& error, std::initializer_list<int> systemErrors = {}) {
    const int code = error.getErrorCode() & 0xff;
    // Below the database, a write refused for want of room can also come as an I/O error.
    const auto was = [&](std::initializer_list<int> reasons) {
        return code == SQLITE_IOERR && std::ranges::find_first_of(systemErrors, reasons) != systemErrors.end();
    };
    if (code == SQLITE_FULL || was({ENOSPC, EDQUOT, EFBIG}))
        return {Trouble::Full, "the disk is full. Free some room on it"};
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || was({EACCES, EPERM, EROFS}))
        return {Trouble::Unwritable, "the file or its folder cannot be written. Make both writable"};
    return {Trouble::Other,
            fmt::format("the file does not take what the game writes ({}). Move it away", error.what())};
}

/// Runs `writes` in a transaction of `database` and commits them, or throws WriteFailure.
template <class Writes>
void InTransaction(SQLite::Database& database, Writes writes,
                   SQLite::TransactionBehavior behavior = SQLite::TransactionBehavior::DEFERRED) {
    std::optional<SQLite::Transaction> transaction;
    try {
        transaction.emplace(database, behavior);
        writes();
        transaction->commit();
    } catch (const SQLite::Exception& error) {
        // SQLite does not always keep the errno of a write that failed below it, so it is taken here as well.
        const int lastError = errno;
        WriteFailure failure = FailureOf(error, {sqlite3_system_errno(database.getHandle()), lastError});
        transaction.reset();
        throw failure;
    }
}

std::string FolderWords(const std::filesystem::path& folder, const std::error_code& error) {
    if (error == std::errc::file_exists || error == std::errc::not_a_directory)
        return fmt::format("{} is not a folder. Move what is there away", folder.string());
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return fmt::format("the folder {} cannot be written. Make it writable", folder.string());
    if (error == std::errc::no_space_on_device) return "the disk is full. Free some room on it";
    return fmt::format("the folder {} cannot be made ({})", folder.string(), error.message());
}

std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

/// Makes the renames in the folder last.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

void Bind(SQLite::Statement& statement, int index, const platform::PreferenceValue& value) {
    std::visit([&](const auto& held) { statement.bind(index, held); }, value);
}

/// Closes without writing the log into the file: the file is damaged, or no longer the one at the path.
void CloseAsItIs(std::unique_ptr<SQLite::Database>& database) {
    if (database) sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& profile, ProfileLock* lock)
    : file(profile / "prefs.db"), replacement(profile / "prefs.db.new"), lock(lock) {
    if (std::error_code notMade; !std::filesystem::create_directories(profile, notMade) && notMade)
        throw std::runtime_error(Refusal(FolderWords(profile, notMade)));
    FinishReplacing();
    if (const auto damage = Open()) {
        SetAside(*damage);
        if (const auto again = Open())
            throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *again));
    }
    CheckWritable();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::string SqlitePreferenceStore::Refusal(const std::string& words) const {
    return fmt::format("The game cannot be saved in {}: {}, or choose another folder with --profile.", file.string(),
                       words);
}

std::optional<std::string> SqlitePreferenceStore::Open() {
    std::error_code unknown;
    const auto kind = std::filesystem::status(file, unknown).type();
    if (kind == std::filesystem::file_type::not_found) {
        // A log without its file is left from a save that has gone, and would be read into the new one.
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, unknown);
    } else if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::none) {
        throw std::runtime_error(Refusal("it is not a file. Move what is there away"));
    }
    try {
        database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                      BUSY_MILLISECONDS);
        if (auto verdict = database->execAndGet("PRAGMA integrity_check(1)").getString(); verdict != "ok")
            return verdict;
        if (auto shape = WrongShape()) return shape;
        database->exec(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                                   "PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {};"
                                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                                   LOG_PAGES, LOG_BYTES_KEPT));
        SQLite::Statement record(*database, "SELECT value FROM prefs WHERE key = ?");
        record.bind(1, std::string(platform::DAMAGED_COPY_KEY));
        damagedCopy = record.executeStep() ? std::optional(record.getColumn(0).getString()) : std::nullopt;
        fileIdentity = IdentityOf(file.string());
        logIdentity = IdentityOf(file.string() + "-wal");
        return std::nullopt;
    } catch (const SQLite::Exception& error) {
        const int lastError = errno;
        const int code = error.getErrorCode() & 0xff;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return error.what();
        const int systemError = database ? sqlite3_system_errno(database->getHandle()) : 0;
        throw std::runtime_error(Refusal(FailureOf(error, {systemError, lastError}).what()));
    }
}

std::optional<std::string> SqlitePreferenceStore::WrongShape() {
    // A table without its primary key would take a new row at every write, and another column may refuse them. None
    // at all is a new file.
    SQLite::Statement columns(*database, "SELECT name, pk FROM pragma_table_info('prefs')");
    std::vector<std::pair<std::string, int>> shape;
    while (columns.executeStep()) shape.emplace_back(columns.getColumn(0).getString(), columns.getColumn(1).getInt());
    if (shape.empty() || shape == decltype(shape){{"key", 1}, {"value", 0}}) return std::nullopt;
    return "the table prefs is not prefs(key PRIMARY KEY, value)";
}

void SqlitePreferenceStore::CheckWritable() {
    // A value of each kind goes through a synced commit and is taken out again, so that a file, journal or table
    // that takes no writes, or a disk with no room, stops the game before anything is played for nothing.
    const auto writes = [this] {
        SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        const platform::PreferenceValue kinds[] = {std::int64_t(1), 0.5, std::string("text")};
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
            store.bind(1, fmt::format("{}{}", WRITE_CHECK_KEY, kind));
            Bind(store, 2, kinds[kind]);
            store.exec();
            store.reset();
        }
        SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key >= ? AND key < ?");
        erase.bind(1, fmt::format("{}0", WRITE_CHECK_KEY));
        erase.bind(2, fmt::format("{}9", WRITE_CHECK_KEY));
        erase.exec();
    };
    try {
        InTransaction(*database, writes, SQLite::TransactionBehavior::IMMEDIATE);
    } catch (const WriteFailure& failure) {
        throw std::runtime_error(Refusal(failure.what()));
    }
}

void SqlitePreferenceStore::SetAside(const std::string& damage) {
    // Closing would otherwise write the journal into the damaged file and delete it.
    CloseAsItIs(database);
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    // The new file says where the old one goes before it goes, so that a game killed in between still tells.
    MakeReplacement({{std::string(platform::DAMAGED_COPY_KEY), aside}});
    for (const char* suffix : {"-wal", "-shm", ""})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, aside + suffix);
    PutReplacementInPlace();
    platform::LogError("The saved game is damaged ({}). It is kept as {}, and a new one begins.", damage, aside);
}

void SqlitePreferenceStore::MakeReplacement(const platform::PreferenceMap& values) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(replacement.string() + suffix, ignored);
    if (std::error_code notMade; !std::filesystem::create_directories(file.parent_path(), notMade) && notMade)
        throw std::runtime_error(Refusal(FolderWords(file.parent_path(), notMade)));
    try {
        SQLite::Database made(replacement.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        made.exec("PRAGMA synchronous = FULL");
        // The table is made in the same transaction as its rows: a file with the table is a finished one.
        InTransaction(made, [&] {
            made.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
            SQLite::Statement store(made, "INSERT INTO prefs(key, value) VALUES(?, ?)");
            for (const auto& [key, value] : values) {
                store.bind(1, key);
                Bind(store, 2, value);
                store.exec();
                store.reset();
            }
        });
    } catch (const WriteFailure& failure) {
        for (const char* suffix : {"", "-journal"}) std::filesystem::remove(replacement.string() + suffix, ignored);
        throw std::runtime_error(Refusal(failure.what()));
    } catch (const SQLite::Exception& error) {
        std::filesystem::remove(replacement, ignored);
        throw std::runtime_error(Refusal(FailureOf(error).what()));
    }
}

void SqlitePreferenceStore::PutReplacementInPlace() {
    std::filesystem::rename(replacement, file);
    SyncFolder(file.parent_path());
}

void SqlitePreferenceStore::FinishReplacing() {
    std::error_code ignored;
    if (!std::filesystem::exists(replacement, ignored)) return;
    bool finished = false;
    if (!std::filesystem::exists(file, ignored) && !std::filesystem::exists(replacement.string() + "-journal", ignored))
        try {
            finished = SQLite::Database(replacement.string(), SQLite::OPEN_READONLY).tableExists("prefs");
        } catch (const SQLite::Exception&) {
        }
    if (finished) {
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
        PutReplacementInPlace();
        return;
    }
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(replacement.string() + suffix, ignored);
}

bool SqlitePreferenceStore::InPlace() const {
    return IdentityOf(file.string()) == fileIdentity && IdentityOf(file.string() + "-wal") == logIdentity;
}

void SqlitePreferenceStore::WriteAgain(const platform::PreferenceChanges& changes) {
    platform::PreferenceMap values = Everything();
    for (const auto& [key, value] : changes) {
        if (value)
            values.insert_or_assign(key, *value);
        else
            values.erase(key);
    }
    MakeReplacement(values);
    CloseAsItIs(database);
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
    PutReplacementInPlace();
    if (const auto damage = Open())
        throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *damage));
    platform::LogWarning("{} went away while the game ran; everything is written to it again", file.string());
}

platform::PreferenceMap SqlitePreferenceStore::Everything() {
    platform::PreferenceMap values;
    SQLite::Statement rows(*database, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (rows.executeStep()) {
        const SQLite::Column stored = rows.getColumn(1);
        platform::PreferenceValue& value = values[rows.getColumn(0).getString()];
        if (stored.isInteger())
            value = stored.getInt64();
        else if (stored.isFloat())
            value = stored.getDouble();
        else
            value = stored.getString();
    }
    return values;
}

platform::PreferenceMap SqlitePreferenceStore::Load() {
    if (!database) Open();
    platform::PreferenceMap values = Everything();
    std::erase_if(values, [](const auto& entry) { return entry.first.starts_with(platform::STORE_KEY_MARK); });
    return values;
}

void SqlitePreferenceStore::Commit(const platform::PreferenceChanges& changes) {
    if (changes.empty()) return;
    Store(changes);
    if (const auto record = changes.find(platform::DAMAGED_COPY_KEY); record != changes.end()) {
        const auto* path = record->second ? std::get_if<std::string>(&*record->second) : nullptr;
        damagedCopy = path ? std::optional(*path) : std::nullopt;
    }
}

void SqlitePreferenceStore::LookAfter() {
    Store({});
}

void SqlitePreferenceStore::Store(const platform::PreferenceChanges& changes) {
    if (lock) lock->Keep();
    try {
        // A file that was put in place by a commit that failed after it holds everything, and is opened first.
        if (!database) Open();
        if (!InPlace()) {
            WriteAgain(changes);
        } else if (!changes.empty()) {
            try {
                Write(changes);
            } catch (const WriteFailure& failure) {
                if (failure.trouble != Trouble::Full) throw;
                // The log folded back into the file and cut short may leave room for the frame, which is tried
                // again whole.
                database->exec("PRAGMA wal_checkpoint(TRUNCATE)");
                Write(changes);
            }
        }
    } catch (const WriteFailure& failure) {
        throw std::runtime_error(Refusal(failure.what()));
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(Refusal(FailureOf(error).what()));
    }
}

void SqlitePreferenceStore::Write(const platform::PreferenceChanges& changes) {
    InTransaction(*database, [&] {
        SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : changes) {
            SQLite::Statement& statement = value ? store : erase;
            statement.bind(1, key);
            if (value) Bind(statement, 2, *value);
            statement.exec();
            statement.reset();
        }
    });
}

} // namespace desktop
