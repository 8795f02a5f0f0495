#include "desktop/SqlitePreferenceStore.h"

#include "platform/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace desktop {
namespace {

/// How long a commit waits for another program that is writing to the file.
constexpr int BUSY_MILLISECONDS = 100;

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& profile) : file(profile / "prefs.db") {
    std::filesystem::create_directories(profile);
    if (const auto damage = Open()) {
        MoveAside(*damage);
        if (const auto again = Open())
            throw std::runtime_error(fmt::format("Cannot create {}: {}", file.string(), *again));
    }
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
