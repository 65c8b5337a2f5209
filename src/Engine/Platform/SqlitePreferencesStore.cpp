#include "Engine/Platform/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "Engine/Platform/Log.h"
#include "Engine/Platform/MemoryPreferencesStore.h"

namespace Engine {
namespace {

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";
// Long enough to ride out a short write of another process, short enough not to stall a frame.
constexpr int BUSY_TIMEOUT_MS = 100;

// Leaves a statement ready for its next use, whatever path the call took.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(const std::filesystem::path& folder) : file(folder / FILE_NAME) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);  // a failure shows up as the open's error

    auto fail = [this](const std::string& what) {
        std::string message = "Cannot open the preferences store " + file.string() + ": " + what;
        if (db != nullptr) {
            message += ": ";
            message += sqlite3_errmsg(db);
        }
        Close();
        throw std::runtime_error(message);
    };

    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        fail("open");
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    std::string journalMode;
    const auto readMode = [](void* out, int, char** values, char**) {
        if (values[0] != nullptr) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", readMode, &journalMode, nullptr) != SQLITE_OK) {
        fail("journal mode");
    }
    if (journalMode != "wal") fail("the file system does not support a WAL journal (mode " + journalMode + ")");
    if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) fail("synchronous");
    if (sqlite3_exec(db, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) fail("schema");

    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&setStatement, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&getStatement, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&deleteStatement, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllStatement, "DELETE FROM prefs"},
        {&checkpointStatement, "PRAGMA wal_checkpoint(TRUNCATE)"},
    };
    for (const auto& [statement, sql] : statements) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            fail(std::string("prepare ") + sql);
        }
    }
}

SqlitePreferencesStore::~SqlitePreferencesStore() { Close(); }

std::unique_ptr<PreferencesStore> SqlitePreferencesStore::Open(const std::filesystem::path& folder) {
    try {
        return std::make_unique<SqlitePreferencesStore>(folder);
    } catch (const std::exception& error) {
        Log::Error(std::string("[PreferencesStore] ") + error.what() + "; this run keeps its preferences in memory only");
        return std::make_unique<MemoryPreferencesStore>();
    }
}

void SqlitePreferencesStore::Close() {
    for (sqlite3_stmt** statement :
         {&setStatement, &getStatement, &deleteStatement, &deleteAllStatement, &checkpointStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db != nullptr) {
        sqlite3_close(db);
        db = nullptr;
    }
}

void SqlitePreferencesStore::ReportError(const char* what, const std::string& key) const {
    Log::Error(std::string("[PreferencesStore] ") + what + " \"" + key + "\" failed: " + sqlite3_errmsg(db));
}

void SqlitePreferencesStore::Run(sqlite3_stmt* statement, const char* what, const std::string& key) {
    if (sqlite3_step(statement) != SQLITE_DONE) ReportError(what, key);
}

template <typename Bind>
void SqlitePreferencesStore::Write(const std::string& key, EntryType type, Bind bindValue) {
    StatementUse use(setStatement);
    BindKey(setStatement, key);
    sqlite3_bind_int(setStatement, 2, static_cast<int>(type));
    bindValue(setStatement);
    Run(setStatement, "Writing", key);
}

void SqlitePreferencesStore::SetInt(const std::string& key, int value) {
    Write(key, EntryType::INT, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SqlitePreferencesStore::SetFloat(const std::string& key, float value) {
    // SQLite keeps a NaN as NULL; GetFloat reads a NULL float back as NaN.
    Write(key, EntryType::FLOAT, [value](sqlite3_stmt* s) {
        if (std::isnan(value)) {
            sqlite3_bind_null(s, 3);
        } else {
            sqlite3_bind_double(s, 3, static_cast<double>(value));
        }
    });
}

void SqlitePreferencesStore::SetString(const std::string& key, const std::string& value) {
    Write(key, EntryType::STRING, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

template <typename T, typename Read>
std::optional<T> SqlitePreferencesStore::Find(const std::string& key, EntryType type, Read readValue) const {
    StatementUse use(getStatement);
    BindKey(getStatement, key);
    const int step = sqlite3_step(getStatement);
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) {
        ReportError("Reading", key);
        return std::nullopt;
    }
    if (sqlite3_column_int(getStatement, 0) != static_cast<int>(type)) return std::nullopt;
    return readValue(getStatement, sqlite3_column_type(getStatement, 1));
}

// Values that the game could not have written (another tool edited the file)
// read as absent rather than as something out of range.
std::optional<int> SqlitePreferencesStore::GetInt(const std::string& key) const {
    return Find<int>(key, EntryType::INT, [](sqlite3_stmt* s, int column) -> std::optional<int> {
        if (column != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(s, 1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    });
}

std::optional<float> SqlitePreferencesStore::GetFloat(const std::string& key) const {
    return Find<float>(key, EntryType::FLOAT, [](sqlite3_stmt* s, int column) -> std::optional<float> {
        if (column == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (column != SQLITE_FLOAT && column != SQLITE_INTEGER) return std::nullopt;
        const double value = sqlite3_column_double(s, 1);
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(value);
    });
}

std::optional<std::string> SqlitePreferencesStore::GetString(const std::string& key) const {
    return Find<std::string>(key, EntryType::STRING, [](sqlite3_stmt* s, int column) -> std::optional<std::string> {
        if (column != SQLITE_TEXT && column != SQLITE_BLOB) return std::nullopt;
        const auto* text = static_cast<const char*>(sqlite3_column_blob(s, 1));
        const int size = sqlite3_column_bytes(s, 1);
        return std::string(text != nullptr ? text : "", static_cast<std::size_t>(size));
    });
}

bool SqlitePreferencesStore::HasKey(const std::string& key) const {
    StatementUse use(getStatement);
    BindKey(getStatement, key);
    const int step = sqlite3_step(getStatement);
    if (step != SQLITE_ROW && step != SQLITE_DONE) ReportError("Looking up", key);
    return step == SQLITE_ROW;
}

void SqlitePreferencesStore::DeleteKey(const std::string& key) {
    StatementUse use(deleteStatement);
    BindKey(deleteStatement, key);
    Run(deleteStatement, "Deleting", key);
}

void SqlitePreferencesStore::DeleteAll() {
    StatementUse use(deleteAllStatement);
    Run(deleteAllStatement, "Deleting", "every entry");
}

void SqlitePreferencesStore::Flush() {
    StatementUse use(checkpointStatement);
    const int step = sqlite3_step(checkpointStatement);
    if (step != SQLITE_ROW) {
        ReportError("Checkpoint of", file.string());
    } else if (sqlite3_column_int(checkpointStatement, 0) != 0) {
        Log::Warning("[PreferencesStore] Checkpoint of \"" + file.string() + "\" was blocked by another connection");
    }
}

}  // namespace Engine
