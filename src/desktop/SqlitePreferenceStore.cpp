#include "desktop/SqlitePreferenceStore.h"

#include "desktop/ProfileLock.h"
#include "platform/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>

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
constexpr std::uintmax_t LOG_BYTES = LOG_PAGES * 4096;
/// What the log says of the file that it was begun on: a fingerprint of the file's bytes, written with the first
/// commit after the file was made or folded into, or FOLDING while the log is being folded into the file.
constexpr std::string_view BASE_KEY = "\x01"
                                      "base";
constexpr std::string_view FOLDING = "folding";
/// How often a start writes the save again that is taken away from it as it starts, before it gives up.
constexpr int START_TRIES = 5;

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

/// `systemError` is what failed below SQLite, 0 when that is not known.
WriteFailure FailureOf(const SQLite::Exception& error, int systemError = 0) {
    const int code = error.getErrorCode() & 0xff;
    // Below the database, a write refused for want of room or for a folder that has gone comes as an I/O error.
    const auto was = [&](std::initializer_list<int> reasons) {
        return (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) &&
               std::ranges::find(reasons, systemError) != reasons.end();
    };
    if (code == SQLITE_FULL || was({ENOSPC, EDQUOT, EFBIG})) return FailureOfSystem(ENOSPC);
    if (was({ENOENT})) return FailureOfSystem(ENOENT);
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || was({EACCES, EPERM, EROFS}))
        return FailureOfSystem(EACCES);
    return {Trouble::Other,
            fmt::format("the file does not take what the game writes ({}). Move it away", error.what())};
}

/// What failed below SQLite in its last call on `database`. SQLite does not always keep the errno of a write that
/// failed below it, so errno is taken where it has none; a caller clears errno first, so that what an earlier call
/// left there is not read as the cause.
int SystemError(SQLite::Database* database) {
    const int lastError = errno;
    const int kept = database ? sqlite3_system_errno(database->getHandle()) : 0;
    return kept ? kept : lastError;
}
int SystemError(SQLite::Database& database) {
    return SystemError(&database);
}

/// Runs `writes` in a transaction of `database` and commits them, or throws WriteFailure. What else `writes` throws
/// leaves the transaction undone.
template <class Writes>
void InTransaction(SQLite::Database& database, Writes writes,
                   SQLite::TransactionBehavior behavior = SQLite::TransactionBehavior::IMMEDIATE) {
    std::optional<SQLite::Transaction> transaction;
    errno = 0;
    try {
        transaction.emplace(database, behavior);
        writes();
        transaction->commit();
    } catch (const SQLite::Exception& error) {
        WriteFailure failure = FailureOf(error, SystemError(database));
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

/// Another type, a second index, a trigger or a table of another shape would each change what the game's writes do to
/// the save. Nothing at all is a new file.
std::optional<std::string> WrongShape(SQLite::Database& opened) {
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

/// What is wrong with the save open in `opened`, if anything.
std::optional<std::string> DamageOf(SQLite::Database& opened) {
    auto damage = std::optional(opened.execAndGet("PRAGMA integrity_check(1)").getString());
    return damage == "ok" ? WrongShape(opened) : damage;
}

/// The bytes of the regular file at `path`, a link not followed; none when there is none.
std::optional<std::string> BytesOf(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> bytes;
    if (struct stat status{}; fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace();
        for (char block[1 << 14];;) {
            const ssize_t read = ::read(descriptor, block, sizeof block);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) break;
            bytes->append(block, std::size_t(read));
        }
    }
    close(descriptor);
    return bytes;
}

/// The text stored under `key`, if any.
std::optional<std::string> ValueOf(SQLite::Database& database, std::string_view key) {
    SQLite::Statement value(database, "SELECT value FROM prefs WHERE key = ?");
    value.bind(1, std::string(key));
    return value.executeStep() ? std::optional(value.getColumn(0).getString()) : std::nullopt;
}

/// Of a file's bytes, to tell whether a log was begun on that file. Stored in the save, so the same in every build.
std::string Fingerprint(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("OpenSSL cannot compute a digest");
    return fmt::format("{}:{:02x}", bytes.size(), fmt::join(std::span(digest.data(), size), ""));
}

/// A save read by itself, without the log beside it.
struct Alone {
    std::optional<std::string> damage; ///< What is wrong with it as a save, if anything.
    bool cutShort = false;             ///< It ends before the last page that its header counts.
    platform::PreferenceMap values;
};

/// Reads the regular file at `path` into memory, alone: no log at the path is read with it, and nothing is written
/// there. None when no such file is there.
std::optional<Alone> ReadAlone(const std::filesystem::path& path) {
    auto bytes = BytesOf(path);
    if (!bytes) return std::nullopt;
    Alone alone;
    constexpr std::size_t HEADER = 100;
    if (bytes->size() >= HEADER) {
        const auto byte = [&](std::size_t at) { return std::uint32_t(std::uint8_t((*bytes)[at])); };
        const std::uint32_t pageSize = byte(16) << 8 | byte(17);
        const std::uint32_t pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
        alone.cutShort = std::uint64_t(pages) * (pageSize == 1 ? 65536 : pageSize) > bytes->size();
        // A file kept with a log is read as one without: in memory there is none.
        (*bytes)[18] = (*bytes)[19] = 1;
    }
    try {
        SQLite::Database memory(":memory:", SQLite::OPEN_READWRITE);
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(std::max<std::size_t>(bytes->size(), 1)));
        if (!copy) throw std::bad_alloc();
        std::memcpy(copy, bytes->data(), bytes->size());
        if (sqlite3_deserialize(memory.getHandle(), "main", copy, sqlite3_int64(bytes->size()),
                                sqlite3_int64(bytes->size()),
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
            throw std::bad_alloc();
        alone.damage = DamageOf(memory);
        if (!alone.damage) alone.values = ReadAll(memory);
    } catch (const SQLite::Exception& error) {
        alone.damage = error.what();
    }
    return alone;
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

std::optional<struct stat> FolderStatus(const std::filesystem::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return std::nullopt;
    return status;
}

/// Takes away a log and its index from beside a file that they do not belong to.
void RemoveLog(const std::filesystem::path& file) {
    for (const char* suffix : {"-wal", "-shm"}) unlink(WithSuffix(file, suffix).c_str());
}

} // namespace

SqlitePreferenceStore::Made::Made(Made&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), identity(other.identity) {}

SqlitePreferenceStore::Made::~Made() {
    if (descriptor >= 0) close(descriptor);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& profile, ProfileLock* lock)
    : file(profile / "prefs.db"), replacement(profile / "prefs.db.new"), lock(lock), mark(NewMark()), openedMark(mark) {
    // SQLite takes paths of a bounded length, and says no more than that it cannot open a longer one.
    if (const std::size_t longest = std::size_t(sqlite3_vfs_find(nullptr)->mxPathname);
        std::filesystem::absolute(WithSuffix(replacement, "-journal")).string().size() > longest)
        throw std::runtime_error(
            Refusal(fmt::format("its path is longer than the {} characters that the game can save in. Choose a "
                                "folder with a shorter path",
                                longest - std::strlen("/prefs.db.new-journal"))));
    if (std::error_code notMade; !std::filesystem::create_directories(profile, notMade) && notMade)
        throw std::runtime_error(Refusal(FolderWords(profile, notMade)));
    RefuseStrangers();
    // A save taken away as the game starts: one that was open is written again from what was read, and one that went
    // before it could be opened is missing; either is tried again a few times. Where it goes again each time, the game
    // plays on from what it has read, and its commits write it again as they do whenever the save has gone.
    platform::PreferenceChanges notices;
    for (int tries = 1;; ++tries) {
        try {
            Begin(notices);
            return;
        } catch (const WriteFailure& failure) {
            if (failure.trouble != Trouble::Gone) throw std::runtime_error(Refusal(failure.what()));
            if (tries == START_TRIES) break;
        }
    }
    HoldWhatWasRead();
    Apply(held, notices);
    platform::LogWarning("{} went away again and again as the game started; it is written again with the next commit",
                         file.string());
}

void SqlitePreferenceStore::HoldWhatWasRead() {
    held = database ? ReadAll(*database) : platform::PreferenceMap{};
    // What this run writes carries its own mark.
    held.insert_or_assign(std::string(WRITER_KEY), mark);
}

void SqlitePreferenceStore::Begin(platform::PreferenceChanges& notices) {
    if (database) {
        HoldWhatWasRead();
        WriteAgain(notices);
        held = ReadAll(*database);
        return;
    }
    FinishReplacing();
    if (!StatusOf(file) && Played()) {
        notices.emplace(platform::MISSING_SAVE_KEY, file.string());
        platform::LogError("The saved game {} is missing from a profile that has been played; a new one begins.",
                           file.string());
    }
    auto damage = Open();
    if (KeepAsideStrayLog(damage.has_value())) damage = Open();
    if (damage) {
        SetAside(*damage);
        if (const auto again = Open())
            throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *again));
    }
    openedMark = ValueOf(*database, WRITER_KEY).value_or(mark);
    Claim(Fingerprint(BytesOf(file).value_or("")), notices);
    held = ReadAll(*database);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (takenBy) return;
    try {
        Store({});
        Close();
    } catch (const std::runtime_error& error) {
        platform::LogError("Could not save as the game left: {}", error.what());
    }
    LetGo();
}

void SqlitePreferenceStore::Close() {
    // The file open is held until the last look, so that no file made meanwhile can take its number.
    Made last(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC), {});
    if (struct stat status{}; last.descriptor >= 0 && fstat(last.descriptor, &status) == 0)
        last.identity = {status.st_dev, status.st_ino};
    // SQLite folds the log in and removes it only as the last connection to the file goes, and removes it by its
    // name: so only while the log at the path is its own.
    if (InPlace()) {
        // Where the log cannot be folded, it stays beside the file that it belongs to, and is read with it at the next
        // start; where another game has written meanwhile, that game's close folds it.
        try {
            Fold();
        } catch (const std::runtime_error&) {
        } catch (const AnotherWriter&) {
        }
        database.reset();
    } else {
        LetGo();
    }
    // The last look at the save: only the exit comes after it.
    std::optional<Made> kept;
    for (int tries = 0; !At(file, last.identity); ++tries) {
        if (tries == 3) throw std::runtime_error(Refusal("it was taken away again and again as the game left"));
        if (Intruder()) return;
        kept.emplace(MakeReplacement(held));
        RemoveLog(file);
        PutReplacementInPlace();
        last.identity = kept->identity;
        platform::LogWarning("{} went away as the game left; everything is written to it again", file.string());
    }
}

bool SqlitePreferenceStore::At(const std::filesystem::path& path, const std::optional<Identity>& identity) {
    const auto status = StatusOf(path);
    return status && identity && status->st_nlink == 1 && Identity{status->st_dev, status->st_ino} == *identity;
}

std::string SqlitePreferenceStore::Refusal(const std::filesystem::path& place, const std::string& words) const {
    return fmt::format("The game cannot be saved in {}: {}, or choose another folder with --profile.", place.string(),
                       words);
}

void SqlitePreferenceStore::RefuseStrangers() const {
    // A link would let two profiles write one file, and SQLite follows it where the game cannot see; so would a second
    // name of the file.
    for (const auto& path :
         {file, WithSuffix(file, "-wal"), WithSuffix(file, "-shm"), replacement, WithSuffix(replacement, "-journal")})
        if (const auto status = StatusOf(path); status && !S_ISREG(status->st_mode))
            throw std::runtime_error(Refusal(path, NOT_A_FILE));
        else if (status && status->st_nlink > 1)
            throw std::runtime_error(Refusal(path, fmt::format("it has {} names (hard links), and so may be another "
                                                               "profile's. Put a copy of it in its place",
                                                               status->st_nlink)));
}

bool SqlitePreferenceStore::Played() const {
    std::error_code unknown;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), unknown))
        if (const std::string name = entry.path().filename();
            name != "lock" && name != "settings.yaml" && !name.starts_with("prefs.db"))
            return true;
    return false;
}

std::optional<std::string> SqlitePreferenceStore::Open(bool begin, const Made* made) {
    const auto status = StatusOf(file);
    if (!status && begin) {
        // A log without its file is left from a save that has gone, and would be read into the new one.
        RemoveLog(file);
    } else if (status && status->st_size == 0 && Played()) {
        // The game never leaves an empty save behind it, but for one killed as it began a new profile.
        return "the file is empty, in a profile that has been played";
    }
    std::unique_ptr<SQLite::Database> opened;
    errno = 0;
    try {
        opened = std::make_unique<SQLite::Database>(
            file.string(), SQLite::OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (begin ? SQLite::OPEN_CREATE : 0),
            BUSY_MILLISECONDS);
        if (const auto damage = DamageOf(*opened)) {
            CloseAsItIs(opened);
            return damage;
        }
        // What was made is held open, so no other file has its number: one that has taken its place since is not
        // written to.
        if (made && (!At(file, made->identity) || ValueOf(*opened, WRITER_KEY) != mark)) {
            CloseAsItIs(opened);
            throw FailureOfSystem(ENOENT);
        }
        // The store folds the log into the file itself, and says so in the log first (Fold).
        opened->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    } catch (const SQLite::Exception& error) {
        const int systemError = SystemError(opened.get());
        const int code = error.getErrorCode() & 0xff;
        CloseAsItIs(opened);
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return error.what();
        if (!begin && !StatusOf(file)) throw FailureOfSystem(ENOENT);
        throw WriteFailure(FailureOf(error, systemError));
    }
    CloseAsItIs(database);
    database = std::move(opened);
    fileIdentity.reset();
    logIdentity.reset();
    return std::nullopt;
}

bool SqlitePreferenceStore::KeepAsideStrayLog(bool damaged) {
    const std::filesystem::path log = WithSuffix(file, "-wal");
    const auto found = StatusOf(log);
    if (!found || found->st_size == 0) return false;
    const auto bytes = BytesOf(file);
    const auto alone = ReadAlone(file);
    if (!bytes || !alone || alone->damage) return false; // damaged either way, and set aside with its log as found
    if (!damaged) {
        // Read whole with the file, the log is its own unless it says that it was begun on another.
        const auto begunOn = ValueOf(*database, BASE_KEY);
        if (!begunOn || begunOn == FOLDING || begunOn == Fingerprint(*bytes)) return false;
    }
    CloseAsItIs(database);
    std::string aside;
    for (int number = 1; aside.empty() || StatusOf(aside); ++number)
        aside = fmt::format("{}.stray-{}", log.string(), number);
    if (std::rename(log.c_str(), aside.c_str()) != 0) throw FailureOfSystem(errno);
    unlink(WithSuffix(file, "-shm").c_str());
    SyncFolder(file.parent_path());
    platform::LogWarning("{} does not belong to the save beside it, which is whole alone: it is kept as {}, and the "
                         "game plays from the save",
                         log.string(), aside);
    return true;
}

void SqlitePreferenceStore::Claim(const std::string& base, const platform::PreferenceChanges& notices) {
    // A value of each kind goes through a synced commit and is taken out again, so that a file, journal or table
    // that takes no writes, or a disk with no room, stops the game before anything is played for nothing.
    InTransaction(*database, [&] {
        SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        const platform::PreferenceValue kinds[] = {std::int64_t(1), 0.5, std::string("text")};
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
            store.bind(1, fmt::format("{}{}", WRITE_CHECK_KEY, kind));
            Bind(store, 2, kinds[kind]);
            store.exec();
            store.reset();
        }
        for (const auto& [key, value] : notices) {
            store.bind(1, key);
            Bind(store, 2, *value);
            store.exec();
            store.reset();
        }
        store.bind(1, std::string(BASE_KEY));
        store.bind(2, base);
        store.exec();
        store.reset();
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
    baseDue = false;
    openedMark = mark;
    if (const auto status = FolderStatus(file.parent_path())) folder = Identity{status->st_dev, status->st_ino};
}

void SqlitePreferenceStore::SetAside(const std::string& damage) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    // The new file says where the old one goes before it goes, so that a game killed in between still tells.
    const Made made = MakeReplacement({{std::string(platform::DAMAGED_COPY_KEY), aside}});
    for (const char* suffix : {"-wal", "-shm", ""})
        if (std::filesystem::exists(WithSuffix(file, suffix)))
            std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    PutReplacementInPlace();
    platform::LogError("The saved game is damaged ({}). It is kept as {}, and a new one begins.", damage, aside);
}

SqlitePreferenceStore::Made SqlitePreferenceStore::MakeReplacement(const platform::PreferenceMap& values) {
    if (std::error_code notMade; !std::filesystem::create_directories(file.parent_path(), notMade) && notMade)
        throw std::runtime_error(Refusal(FolderWords(file.parent_path(), notMade)));
    // Made in memory, and written in one piece: a file with the table is a finished one.
    std::string bytes;
    try {
        SQLite::Database made(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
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
        sqlite3_int64 size = 0;
        unsigned char* serialized = sqlite3_serialize(made.getHandle(), "main", &size, 0);
        if (!serialized) throw std::bad_alloc();
        bytes.assign(reinterpret_cast<const char*>(serialized), std::size_t(size));
        sqlite3_free(serialized);
        // Kept with a log from the start, as the store keeps every file, so that opening it writes nothing to it.
        bytes[18] = bytes[19] = 2;
    } catch (const WriteFailure& failure) {
        throw std::runtime_error(Refusal(replacement, failure.what()));
    }
    const auto fail = [&](int error) {
        return std::runtime_error(Refusal(replacement, Explained(FailureOfSystem(error), file)));
    };
    for (const auto& path : {replacement, WithSuffix(replacement, "-journal")})
        if (unlink(path.c_str()) != 0 && errno != ENOENT) throw fail(errno);
    // A new file of its own, never one that a link or a racer has put at the name.
    const int descriptor = open(replacement.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (descriptor < 0) throw fail(errno);
    struct stat status {};
    fstat(descriptor, &status);
    Made made(descriptor, {status.st_dev, status.st_ino});
    made.fingerprint = Fingerprint(bytes);
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t wrote = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : ENOSPC;
            if (At(replacement, made.identity)) unlink(replacement.c_str());
            throw fail(error);
        }
        written += std::size_t(wrote);
    }
    if (fsync(descriptor) != 0) {
        const int error = errno;
        if (At(replacement, made.identity)) unlink(replacement.c_str());
        throw fail(error);
    }
    return made;
}

void SqlitePreferenceStore::PutReplacementInPlace() {
    if (std::rename(replacement.c_str(), file.c_str()) != 0)
        throw std::runtime_error(Refusal(FailureOfSystem(errno).what()));
    SyncFolder(file.parent_path());
}

void SqlitePreferenceStore::FinishReplacing() {
    if (!StatusOf(replacement)) return;
    bool finished = false;
    if (!StatusOf(file) && !StatusOf(WithSuffix(replacement, "-journal")))
        if (const auto made = ReadAlone(replacement))
            finished = !made->damage && !made->cutShort && !made->values.empty();
    if (finished) {
        RemoveLog(file);
        PutReplacementInPlace();
        return;
    }
    for (const auto& path : {replacement, WithSuffix(replacement, "-journal")}) unlink(path.c_str());
}

bool SqlitePreferenceStore::InPlace() const {
    return database && At(file, fileIdentity) && At(WithSuffix(file, "-wal"), logIdentity);
}

std::optional<platform::Takeover> SqlitePreferenceStore::Intruder() const {
    const auto status = StatusOf(file);
    // Nothing is there, or what the rename will refuse in its own words.
    if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
    // The file open, beside a log that has gone or under a second name.
    if (fileIdentity && Identity{status->st_dev, status->st_ino} == *fileIdentity) return std::nullopt;
    const auto alone = ReadAlone(file);
    if (const auto writer = alone ? alone->values.find(WRITER_KEY) : held.end(); alone && writer != alone->values.end())
        return writer->second == platform::PreferenceValue(mark) ||
                       writer->second == platform::PreferenceValue(openedMark)
                   ? std::nullopt // a copy of this run's own, or the file that it opened
                   : std::optional(platform::Takeover::SaveReplaced);
    // A save without a mark, or a file that is no save, is written over only in the folder where this game saves.
    const auto now = FolderStatus(file.parent_path());
    if (folder && (!now || Identity{now->st_dev, now->st_ino} != *folder)) return platform::Takeover::FolderReplaced;
    return std::nullopt;
}

void SqlitePreferenceStore::WriteAgain(const platform::PreferenceChanges& changes) {
    if (const auto cause = Intruder())
        GiveUp(*cause, *cause == platform::Takeover::SaveReplaced
                           ? "a save that this game did not write was put in the place of its own"
                           : "its folder was replaced by another, which holds a file that this game did not write");
    platform::PreferenceMap values = held;
    Apply(values, changes);
    const Made made = MakeReplacement(values);
    // A log at the path belongs to no file of this game's now, and would be read into the new one.
    for (const char* suffix : {"-wal", "-shm"})
        if (const auto log = WithSuffix(file, suffix); unlink(log.c_str()) != 0 && errno != ENOENT)
            throw std::runtime_error(Refusal(log, FailureOfSystem(errno).what()));
    // Until the new file is open, the one open stays as it is: a rename or an open that fails is tried again whole.
    PutReplacementInPlace();
    // What is opened is the file just made, or nothing: a new one begun here would hold none of the save.
    if (const auto damage = Open(false, &made))
        throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *damage));
    Claim(made.fingerprint);
    if (fileIdentity != made.identity) {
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

std::optional<std::string> SqlitePreferenceStore::Notice(std::string_view key) const {
    const auto record = held.find(key);
    const auto* path = record == held.end() ? nullptr : std::get_if<std::string>(&record->second);
    return path ? std::optional(*path) : std::nullopt;
}

void SqlitePreferenceStore::Commit(const platform::PreferenceChanges& changes) {
    if (!changes.empty()) Store(changes);
}

void SqlitePreferenceStore::LookAfter() {
    Store({});
}

void SqlitePreferenceStore::LetGo() {
    if (!database) return;
    const bool elsewhere = !At(file, fileIdentity);
    const bool logIsOwn = At(WithSuffix(file, "-wal"), logIdentity);
    CloseAsItIs(database);
    if (elsewhere && logIsOwn) RemoveLog(file);
}

void SqlitePreferenceStore::GiveUp(platform::Takeover cause, const std::string& reason) {
    takenBy = cause;
    LetGo();
    if (lock) lock->Release();
    const std::string words =
        cause == platform::Takeover::AnotherGame
            ? fmt::format("Another game has taken the profile {}: {}. This one saves nothing more, so that the two "
                          "are not mixed.",
                          file.parent_path().string(), reason)
            : fmt::format("The profile {} is no longer this game's: {}. This one saves nothing more, so that it "
                          "writes over nothing that it did not write.",
                          file.parent_path().string(), reason);
    platform::LogError("{}", words);
    throw std::runtime_error(words);
}

void SqlitePreferenceStore::Store(const platform::PreferenceChanges& changes) {
    if (takenBy) throw std::runtime_error("The profile is no longer this game's; this one saves nothing more.");
    try {
        if (lock) lock->Keep();
    } catch (const ProfileTaken&) {
        GiveUp(platform::Takeover::AnotherGame, "it held the profile while this one ran");
    }
    try {
        if (!InPlace()) {
            WriteAgain(changes);
        } else if (changes.empty()) {
            if (!MarkIsOwn()) throw AnotherWriter{};
        } else {
            // A log grown past its size is folded into the file once this frame is in it, and the frame says so.
            const auto log = StatusOf(WithSuffix(file, "-wal"));
            const bool fold = log && std::uintmax_t(log->st_size) > LOG_BYTES;
            try {
                Write(changes, fold);
            } catch (const WriteFailure& failure) {
                if (failure.trouble != Trouble::Full) throw;
                // The log folded back into the file and cut short may leave room for the frame, which is tried
                // again whole.
                Fold();
                Write(changes);
            }
            if (fold) Checkpoint();
        }
    } catch (const AnotherWriter&) {
        GiveUp(platform::Takeover::AnotherGame, "it has written to the save since this one last did");
    } catch (const WriteFailure& failure) {
        throw std::runtime_error(Refusal(Explained(failure, file)));
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(Refusal(Explained(FailureOf(error, SystemError(database.get())), file)));
    }
    Apply(held, changes);
}

bool SqlitePreferenceStore::MarkIsOwn() const {
    return ValueOf(*database, WRITER_KEY) == mark;
}

void SqlitePreferenceStore::Write(const platform::PreferenceChanges& changes, bool folding) {
    InTransaction(*database, [&] {
        if (!MarkIsOwn()) throw AnotherWriter{};
        SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key = ?");
        if (folding || baseDue) {
            // The first commit into the log since it was folded says what file it is begun on: the one at the path,
            // which is the one open.
            store.bind(1, std::string(BASE_KEY));
            store.bind(2, folding ? std::string(FOLDING) : Fingerprint(BytesOf(file).value_or("")));
            store.exec();
            store.reset();
        }
        for (const auto& [key, value] : changes) {
            SQLite::Statement& statement = value ? store : erase;
            statement.bind(1, key);
            if (value) Bind(statement, 2, *value);
            statement.exec();
            statement.reset();
        }
    });
    baseDue = false;
}

void SqlitePreferenceStore::Fold() {
    try {
        Write({}, true);
    } catch (const WriteFailure& failure) {
        if (failure.trouble != Trouble::Full) throw;
    }
    Checkpoint();
}

void SqlitePreferenceStore::Checkpoint() {
    database->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    baseDue = true;
}

} // namespace desktop
