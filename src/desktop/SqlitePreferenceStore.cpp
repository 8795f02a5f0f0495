#include "desktop/SqlitePreferenceStore.h"

#include "platform/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace desktop {
namespace {

/// How long a commit waits for another program that is writing to the file.
constexpr int BUSY_MILLISECONDS = 100;
/// The keys written to see whether the file takes writes; no key of the game starts with a control character.
constexpr std::string_view WRITE_CHECK_KEY = "\x01write check ";

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& profile) : file(profile / "prefs.db") {
    std::filesystem::create_directories(profile);
    if (const auto damage = Open()) {
        MoveAside(*damage);
        if (const auto again = Open())
            throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *again));
    }
    CheckWritable();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::optional<std::string> SqlitePreferenceStore::Open() {
    try {
        database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                      BUSY_MILLISECONDS);
        if (auto verdict = database->execAndGet("PRAGMA integrity_check(1)").getString(); verdict != "ok")
            return verdict;
        database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
                       "SELECT key, value FROM prefs LIMIT 1");
        return std::nullopt;
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return error.what();
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
    }
}

void SqlitePreferenceStore::CheckWritable() {
    // A value of each kind goes through a synced commit and is taken out again, so that a file, journal or table
    // that takes no writes, or a disk with no room, stops the game before anything is played for nothing.
    try {
        SQLite::Transaction transaction(*database, SQLite::TransactionBehavior::IMMEDIATE);
        SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        const platform::PreferenceValue kinds[] = {std::int64_t(1), 0.5, std::string("text")};
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
            store.bind(1, fmt::format("{}{}", WRITE_CHECK_KEY, kind));
            std::visit([&](const auto& held) { store.bind(2, held); }, kinds[kind]);
            store.exec();
            store.reset();
        }
        SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key >= ? AND key < ?");
        erase.bind(1, fmt::format("{}0", WRITE_CHECK_KEY));
        erase.bind(2, fmt::format("{}9", WRITE_CHECK_KEY));
        erase.exec();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format(
            "The game cannot be saved in {}: {}. Make the file and the folder writable and leave room on the disk, "
            "or choose another folder with --profile.",
            file.string(), error.what()));
    }
}

void SqlitePreferenceStore::MoveAside(const std::string& damage) {
    // Closing would otherwise write the journal into the damaged file and delete it.
    if (database) sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();

    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, aside + suffix);
    damagedCopy = aside;
    platform::LogError("The saved game is damaged ({}). It is kept as {}, and a new one begins.", damage, aside);
}

platform::PreferenceMap SqlitePreferenceStore::Load() {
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

void SqlitePreferenceStore::Commit(const platform::PreferenceChanges& changes) {
    if (changes.empty()) return;
    SQLite::Transaction transaction(*database);
    SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
        SQLite::Statement& statement = value ? store : erase;
        statement.bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
        statement.exec();
        statement.reset();
    }
    transaction.commit();
}

} // namespace desktop
