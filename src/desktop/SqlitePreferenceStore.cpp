#include "desktop/SqlitePreferenceStore.h"

#include "desktop/ProfileLock.h"
#include "platform/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace desktop {
namespace {

/// How long a commit waits for another program that is writing to the file.
constexpr int BUSY_MILLISECONDS = 100;
/// The keys written to see whether the file takes writes; no key of the game starts with a control character.
constexpr std::string_view WRITE_CHECK_KEY = "\x01write check ";
/// The mark of the run that wrote the save last, a random text each run.
constexpr std::string_view WRITER_KEY = "\x01writer";
/// The only table that a save holds, as SQLite records it; its primary key brings an index of its own.
constexpr std::string_view TABLE = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
constexpr std::string_view TABLE_INDEX = "sqlite_autoindex_prefs_1";
/// The log is folded back into the file once it holds this many pages of 4 KB. A save is some tens of KB; a log
/// left to grow to megabytes fills a small disk long before the save would. With this, a save of 30 KB, its log and
/// its 32 KB index play on in 100 KB of room.
constexpr int LOG_PAGES = 8;
/// What a log that has been folded back is cut down to, in bytes.
constexpr int LOG_BYTES_KEPT = 32 * 1024;

const std::string NOT_A_FILE = "it is not a file. Move what is there away";

enum class Trouble { Full, Unwritable, Gone, Other };

/// A write that did not go through, in plain words: what is wrong and what to do.
struct WriteFailure : std::runtime_error {
    WriteFailure(Trouble trouble, const std::string& words) : std::runtime_error(words), trouble(trouble) {}
    Trouble trouble;
};

/// A commit found the mark of another run in the save.
struct AnotherWriter {};

WriteFailure FailureOfSystem(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {Trouble::Full, "the disk is full. Free some room on it"};
    case EACCES:
    case EPERM:
    case EROFS: return {Trouble::Unwritable, "the file or its folder cannot be written. Make both writable"};
    case ENOENT:
        return {Trouble::Gone, "it or its folder was removed as the game wrote to it. The game makes it again"};
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
    case ELOOP: return {Trouble::Other, NOT_A_FILE};
    default: return {Trouble::Other, fmt::format("the game cannot write to it ({})", std::strerror(error))};
    }
}

/// `systemErrors` are what errno may hold from the call that failed below SQLite.
WriteFailure FailureOf(const SQLite::Exception& error, std::initializer_list<int> systemErrors = {}) {
    const int code = error.getErrorCode() & 0xff;
    // Below the database, a write refused for want of room or for a folder that has gone comes as an I/O error.
    const auto was = [&](std::initializer_list<int> reasons) {
        return (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) &&
               std::ranges::find_first_of(systemErrors, reasons) != systemErrors.end();
    };
    if (code == SQLITE_FULL || was({ENOSPC, EDQUOT, EFBIG})) return FailureOfSystem(ENOSPC);
    if (was({ENOENT})) return FailureOfSystem(ENOENT);
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || was({EACCES, EPERM, EROFS}))
        return FailureOfSystem(EACCES);
    return {Trouble::Other,
            fmt::format("the file does not take what the game writes ({}). Move it away", error.what())};
}

/// Runs `writes` in a transaction of `database` and commits them, or throws WriteFailure. What else `writes` throws
/// leaves the transaction undone.
template <class Writes>
void InTransaction(SQLite::Database& database, Writes writes,
                   SQLite::TransactionBehavior behavior = SQLite::TransactionBehavior::IMMEDIATE) {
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

/// What is at `path` itself, a link not followed; none when nothing is.
std::optional<struct stat> StatusOf(const std::filesystem::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

/// What went wrong with writing `file`, where a folder that has gone explains what SQLite may call anything else.
std::string Explained(const WriteFailure& failure, const std::filesystem::path& file) {
    return StatusOf(file.parent_path()) ? failure.what() : FailureOfSystem(ENOENT).what();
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

platform::PreferenceMap ReadAll(SQLite::Database& database) {
    platform::PreferenceMap values;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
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

void Apply(platform::PreferenceMap& values, const platform::PreferenceChanges& changes) {
    for (const auto& [key, value] : changes) {
        if (value)
            values.insert_or_assign(key, *value);
        else if (const auto entry = values.find(key); entry != values.end())
            values.erase(entry);
    }
}

/// Closes without writing the log into the file: the file is damaged, or no longer the one at the path.
void CloseAsItIs(std::unique_ptr<SQLite::Database>& database) {
    if (database) sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
}

std::string NewMark() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) throw std::runtime_error("OpenSSL gives no random bytes");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& profile, ProfileLock* lock)
    : file(profile / "prefs.db"), replacement(profile / "prefs.db.new"), lock(lock), mark(NewMark()) {
    if (std::error_code notMade; !std::filesystem::create_directories(profile, notMade) && notMade)
        throw std::runtime_error(Refusal(FolderWords(profile, notMade)));
    RefuseStrangers();
    try {
        FinishReplacing();
        if (const auto damage = Open()) {
            SetAside(*damage);
            if (const auto again = Open())
                throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *again));
        }
        Claim();
    } catch (const WriteFailure& failure) {
        throw std::runtime_error(Refusal(failure.what()));
    }
    held = ReadAll(*database);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    try {
        if (!taken) Store({});
    } catch (const std::runtime_error& error) {
        platform::LogError("Could not save as the game left: {}", error.what());
    }
    if (!InPlace()) CloseAsItIs(database);
}

std::string SqlitePreferenceStore::Refusal(const std::filesystem::path& place, const std::string& words) const {
    return fmt::format("The game cannot be saved in {}: {}, or choose another folder with --profile.", place.string(),
                       words);
}

void SqlitePreferenceStore::RefuseStrangers() const {
    // A link would let two profiles write one file, and SQLite follows it where the game cannot see.
    for (const auto& path :
         {file, WithSuffix(file, "-wal"), WithSuffix(file, "-shm"), replacement, WithSuffix(replacement, "-journal")})
        if (const auto status = StatusOf(path); status && !S_ISREG(status->st_mode))
            throw std::runtime_error(Refusal(path, NOT_A_FILE));
}

std::optional<std::string> SqlitePreferenceStore::Open(bool begin) {
    const auto status = StatusOf(file);
    if (!status && begin) {
        // A log without its file is left from a save that has gone, and would be read into the new one.
        for (const char* suffix : {"-wal", "-shm"}) unlink(WithSuffix(file, suffix).c_str());
    } else if (status && status->st_size == 0) {
        // The game never leaves an empty save behind it, but for one killed as it began a new profile.
        std::error_code unknown;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), unknown))
            if (const std::string name = entry.path().filename(); name != "lock" && !name.starts_with("prefs.db"))
                return "the file is empty, in a profile that has been played";
    }
    std::unique_ptr<SQLite::Database> opened;
    try {
        opened = std::make_unique<SQLite::Database>(
            file.string(), SQLite::OPEN_READWRITE | (begin ? SQLite::OPEN_CREATE : 0), BUSY_MILLISECONDS);
        auto damage = std::optional(opened->execAndGet("PRAGMA integrity_check(1)").getString());
        if (damage == "ok") damage = WrongShape(*opened);
        if (damage) {
            CloseAsItIs(opened);
            return damage;
        }
        opened->exec(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                                 "PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {};"
                                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                                 LOG_PAGES, LOG_BYTES_KEPT));
    } catch (const SQLite::Exception& error) {
        const int lastError = errno;
        const int code = error.getErrorCode() & 0xff;
        const int systemError = opened ? sqlite3_system_errno(opened->getHandle()) : 0;
        CloseAsItIs(opened);
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return error.what();
        if (!begin && !StatusOf(file)) throw FailureOfSystem(ENOENT);
        throw WriteFailure(FailureOf(error, {systemError, lastError}));
    }
    CloseAsItIs(database);
    database = std::move(opened);
    fileIdentity.reset();
    logIdentity.reset();
    return std::nullopt;
}

std::optional<std::string> SqlitePreferenceStore::WrongShape(SQLite::Database& opened) const {
    // Another type, a second index, a trigger or a table of another shape would each change what the game's writes do
    // to the save. Nothing at all is a new file.
    SQLite::Statement schema(opened, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type DESC, name");
    std::vector<std::array<std::string, 4>> found;
    while (schema.executeStep())
        found.push_back({schema.getColumn(0).getString(), schema.getColumn(1).getString(),
                         schema.getColumn(2).getString(), schema.getColumn(3).getString()});
    const decltype(found) own{{"table", "prefs", "prefs", std::string(TABLE)},
                              {"index", std::string(TABLE_INDEX), "prefs", ""}};
    if (found.empty() || found == own) return std::nullopt;
    return fmt::format("it holds something other than {} alone", TABLE);
}

void SqlitePreferenceStore::Claim() {
    // A value of each kind goes through a synced commit and is taken out again, so that a file, journal or table
    // that takes no writes, or a disk with no room, stops the game before anything is played for nothing.
    InTransaction(*database, [this] {
        SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        const platform::PreferenceValue kinds[] = {std::int64_t(1), 0.5, std::string("text")};
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
            store.bind(1, fmt::format("{}{}", WRITE_CHECK_KEY, kind));
            Bind(store, 2, kinds[kind]);
            store.exec();
            store.reset();
        }
        store.bind(1, std::string(WRITER_KEY));
        store.bind(2, mark);
        store.exec();
        SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key >= ? AND key < ?");
        erase.bind(1, fmt::format("{}0", WRITE_CHECK_KEY));
        erase.bind(2, fmt::format("{}9", WRITE_CHECK_KEY));
        erase.exec();
    });
    const auto identity = [](const std::filesystem::path& path) -> std::optional<Identity> {
        const auto status = StatusOf(path);
        if (!status) return std::nullopt;
        return Identity{status->st_dev, status->st_ino};
    };
    fileIdentity = identity(file);
    logIdentity = identity(WithSuffix(file, "-wal"));
}

void SqlitePreferenceStore::SetAside(const std::string& damage) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    // The new file says where the old one goes before it goes, so that a game killed in between still tells.
    MakeReplacement({{std::string(platform::DAMAGED_COPY_KEY), aside}});
    for (const char* suffix : {"-wal", "-shm", ""})
        if (std::filesystem::exists(WithSuffix(file, suffix)))
            std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    PutReplacementInPlace();
    platform::LogError("The saved game is damaged ({}). It is kept as {}, and a new one begins.", damage, aside);
}

void SqlitePreferenceStore::MakeReplacement(const platform::PreferenceMap& values) {
    const std::filesystem::path journal = WithSuffix(replacement, "-journal");
    const auto clear = [&] {
        for (const auto& path : {replacement, journal})
            if (unlink(path.c_str()) != 0 && errno != ENOENT) throw FailureOfSystem(errno);
    };
    if (std::error_code notMade; !std::filesystem::create_directories(file.parent_path(), notMade) && notMade)
        throw std::runtime_error(Refusal(FolderWords(file.parent_path(), notMade)));
    try {
        clear();
        SQLite::Database made(replacement.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        made.exec("PRAGMA synchronous = FULL");
        // The table is made in the same transaction as its rows: a file with the table is a finished one.
        InTransaction(made, [&] {
            made.exec(std::string(TABLE));
            SQLite::Statement store(made, "INSERT INTO prefs(key, value) VALUES(?, ?)");
            for (const auto& [key, value] : values) {
                store.bind(1, key);
                Bind(store, 2, value);
                store.exec();
                store.reset();
            }
        });
    } catch (const WriteFailure& failure) {
        for (const auto& path : {replacement, journal}) unlink(path.c_str());
        throw std::runtime_error(Refusal(replacement, Explained(failure, file)));
    } catch (const SQLite::Exception& error) {
        for (const auto& path : {replacement, journal}) unlink(path.c_str());
        throw std::runtime_error(Refusal(replacement, Explained(FailureOf(error, {errno}), file)));
    }
}

void SqlitePreferenceStore::PutReplacementInPlace() {
    if (std::rename(replacement.c_str(), file.c_str()) != 0)
        throw std::runtime_error(Refusal(FailureOfSystem(errno).what()));
    SyncFolder(file.parent_path());
}

void SqlitePreferenceStore::FinishReplacing() {
    std::error_code ignored;
    if (!std::filesystem::exists(replacement, ignored)) return;
    bool finished = false;
    if (!std::filesystem::exists(file, ignored) &&
        !std::filesystem::exists(WithSuffix(replacement, "-journal"), ignored))
        try {
            finished = SQLite::Database(replacement.string(), SQLite::OPEN_READONLY).tableExists("prefs");
        } catch (const SQLite::Exception&) {
        }
    if (finished) {
        for (const char* suffix : {"-wal", "-shm"}) unlink(WithSuffix(file, suffix).c_str());
        PutReplacementInPlace();
        return;
    }
    for (const auto& path : {replacement, WithSuffix(replacement, "-journal")}) unlink(path.c_str());
}

bool SqlitePreferenceStore::InPlace() const {
    const auto same = [](const std::filesystem::path& path, const std::optional<Identity>& identity) {
        const auto status = StatusOf(path);
        return status && identity && Identity{status->st_dev, status->st_ino} == *identity;
    };
    return database && same(file, fileIdentity) && same(WithSuffix(file, "-wal"), logIdentity);
}

bool SqlitePreferenceStore::HoldsAnotherGame() const {
    const auto status = StatusOf(file);
    if (!status || !S_ISREG(status->st_mode) || status->st_size == 0) return false;
    try {
        SQLite::Database other(file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement writer(other, "SELECT value FROM prefs WHERE key = ?");
        writer.bind(1, std::string(WRITER_KEY));
        return writer.executeStep() && writer.getColumn(0).getString() != mark;
    } catch (const SQLite::Exception&) {
        return false; // not a save at all, which the new one replaces
    }
}

void SqlitePreferenceStore::WriteAgain(const platform::PreferenceChanges& changes) {
    if (HoldsAnotherGame()) GiveUp("another game has written a save there since this one opened it");
    platform::PreferenceMap values = held;
    Apply(values, changes);
    MakeReplacement(values);
    const auto made = StatusOf(replacement);
    // A log at the path belongs to no file of this game's now, and would be read into the new one.
    for (const char* suffix : {"-wal", "-shm"})
        if (const auto log = WithSuffix(file, suffix); unlink(log.c_str()) != 0 && errno != ENOENT)
            throw std::runtime_error(Refusal(log, FailureOfSystem(errno).what()));
    // Until the new file is open, the one open stays as it is: a rename or an open that fails is tried again whole.
    PutReplacementInPlace();
    // What is opened is the file just made, or nothing: a new one begun here would hold none of the save.
    if (const auto damage = Open(false))
        throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *damage));
    Claim();
    if (!made || fileIdentity != Identity{made->st_dev, made->st_ino}) {
        fileIdentity.reset();
        throw FailureOfSystem(ENOENT);
    }
    platform::LogWarning("{} went away while the game ran; everything is written to it again", file.string());
}

platform::PreferenceMap SqlitePreferenceStore::Load() {
    platform::PreferenceMap values = held;
    std::erase_if(values, [](const auto& entry) { return entry.first.starts_with(platform::STORE_KEY_MARK); });
    return values;
}

std::optional<std::string> SqlitePreferenceStore::DamagedCopy() const {
    const auto record = held.find(platform::DAMAGED_COPY_KEY);
    const auto* path = record == held.end() ? nullptr : std::get_if<std::string>(&record->second);
    return path ? std::optional(*path) : std::nullopt;
}

void SqlitePreferenceStore::Commit(const platform::PreferenceChanges& changes) {
    if (!changes.empty()) Store(changes);
}

void SqlitePreferenceStore::LookAfter() {
    Store({});
}

void SqlitePreferenceStore::GiveUp(const std::string& reason) {
    taken = true;
    CloseAsItIs(database);
    if (lock) lock->Release();
    const std::string words =
        fmt::format("Another game has taken the profile {}: {}. This one saves nothing more, so that the two are not "
                    "mixed.",
                    file.parent_path().string(), reason);
    platform::LogError("{}", words);
    throw std::runtime_error(words);
}

void SqlitePreferenceStore::Store(const platform::PreferenceChanges& changes) {
    if (taken) throw std::runtime_error("Another game has taken the profile; this one saves nothing more.");
    try {
        if (lock) lock->Keep();
    } catch (const ProfileTaken&) {
        GiveUp("it held the profile while this one ran");
    }
    try {
        if (!InPlace()) {
            WriteAgain(changes);
        } else if (changes.empty()) {
            if (!MarkIsOwn()) throw AnotherWriter{};
        } else {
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
    } catch (const AnotherWriter&) {
        GiveUp("it has written to the save since this one last did");
    } catch (const WriteFailure& failure) {
        throw std::runtime_error(Refusal(Explained(failure, file)));
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(Refusal(Explained(FailureOf(error), file)));
    }
    Apply(held, changes);
}

bool SqlitePreferenceStore::MarkIsOwn() const {
    SQLite::Statement writer(*database, "SELECT value FROM prefs WHERE key = ?");
    writer.bind(1, std::string(WRITER_KEY));
    return writer.executeStep() && writer.getColumn(0).getString() == mark;
}

void SqlitePreferenceStore::Write(const platform::PreferenceChanges& changes) {
    InTransaction(*database, [&] {
        if (!MarkIsOwn()) throw AnotherWriter{};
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
