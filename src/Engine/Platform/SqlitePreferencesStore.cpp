/*
 * Keeps typed preferences as rows of one SQLite table, through statements prepared once when the
 * store opens. Setters go through Write and Run, getters through Find, and both leave their
 * statement reset for the next call. Transactions nest by a depth counter, and a flag remembers
 * when SQLite has dropped the open one, so that the outermost commit can report it. When the
 * constructor finds a broken file, Open salvages its rows, moves it aside and copies the rows into
 * a fresh store.
 */
#include "Engine/Platform/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <variant>

#include "Engine/Platform/Log.h"

namespace Engine {
namespace {

// The value column has no declared type, so SQLite applies no conversion and a number or text
// stays as it was bound.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";
// Long enough to ride out a short write of another process, short enough not to stall a frame.
constexpr int BUSY_TIMEOUT_MS = 100;

// Leaves a statement ready for its next use, whatever path the call took.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        // A SELECT left on its row would keep its read transaction open, which can hold back a
        // checkpoint.
        sqlite3_reset(statement);
        // A reset alone keeps the bound values, so they are cleared apart; this also frees
        // SQLite's copies of the texts.
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

// Relies on the key being parameter ?1 in the statement. SQLITE_TRANSIENT makes SQLite take its
// own copy, so the string need not outlive the call.
void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Each step depends on the one before: the connection's settings come first, then the check of the
// file, then the table, and last the statements that name its columns. Any failure leaves through
// the fail lambda, which throws.
SqlitePreferencesStore::SqlitePreferencesStore(const std::filesystem::path& folder) : file(folder / FILE_NAME) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);  // a failure shows up as the open's error

    // A file that is there but is no sound database is broken (Open moves it
    // aside); anything else means the place cannot hold a store.
    auto fail = [this](const std::string& what, bool broken = false) {
        std::string message = "Cannot open the preferences store " + file.string() + ": " + what;
        if (db != nullptr && sqlite3_errcode(db) != SQLITE_OK) {
            // The low byte is the primary code, since extended codes are switched on below: 267, a
            // kind of corruption, gives 11, which is SQLITE_CORRUPT.
            const int code = sqlite3_errcode(db) & 0xff;
            broken = broken || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
            message += ": ";
            message += sqlite3_errmsg(db);
        }
        // The destructor does not run for a constructor that throws, so the handle is released
        // here, after the message has been read from it.
        Close();
        if (broken) throw BrokenStoreError(message);
        throw std::runtime_error(message);
    };

    std::error_code statusError;
    const auto status = std::filesystem::status(file, statusError);
    // A folder of that name, for example, counts as broken, so Open can rename it out of the way.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        fail("it is not a file", true);
    }
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; fail reads the error from it
        // and then closes it.
        fail("open");
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // SQLite falls back to a read-only connection when the file is write-protected, and the open
    // still reports success.
    if (sqlite3_db_readonly(db, "main") == 1) fail("the file cannot be written");

    std::string journalMode;
    // Keeps the first column of the first non-empty answer, as quick_check may return many rows.
    // Returning 0 lets the query go on; another value would abort it.
    const auto readFirst = [](void* out, int, char** values, char**) {
        if (values[0] != nullptr && static_cast<std::string*>(out)->empty()) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", readFirst, &journalMode, nullptr) != SQLITE_OK) {
        fail("journal mode");
    }
    // SQLite does not fail when WAL is unavailable; it answers with the mode it stayed in, so the
    // answer itself has to be compared.
    if (journalMode != "wal") fail("the file system does not support a WAL journal (mode " + journalMode + ")");
    if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) fail("synchronous");
    std::string check;
    if (sqlite3_exec(db, "PRAGMA quick_check", readFirst, &check, nullptr) != SQLITE_OK) fail("quick check");
    // A sound file gives the single row "ok"; otherwise the first complaint goes into the log
    // message, on one line and cut to 200 characters.
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        fail("the quick check found \"" + check.substr(0, 200) + "\"", true);
    }
    // Leaves an existing table alone whatever its columns, so a wrong shape comes to light when
    // the statements are prepared.
    if (sqlite3_exec(db, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) fail("schema");

    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        // An update in place where the key exists (REPLACE would delete and insert the row).
        {&setStatement,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&getStatement, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&deleteStatement, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllStatement, "DELETE FROM prefs"},
        {&checkpointStatement, "PRAGMA wal_checkpoint(TRUNCATE)"},
    };
    for (const auto& [statement, sql] : statements) {
        // Preparing checks table and column names, and the upsert also needs a unique key column.
        // The persistent flag tells SQLite that the statement will be kept for long.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            // A table of another shape under our name: not a store of ours.
            fail(std::string("prepare ") + sql, true);
        }
    }
}

SqlitePreferencesStore::~SqlitePreferencesStore() { Close(); }

// Only a BrokenStoreError leads to a replacement; other errors, such as a folder that cannot be
// written, pass straight to the caller and the file stays where it is.
std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::Open(const std::filesystem::path& folder) {
    try {
        return std::make_unique<SqlitePreferencesStore>(folder);
    } catch (const BrokenStoreError& error) {
        const std::filesystem::path file = folder / FILE_NAME;
        // Read before the move: the journal holds the latest commits.
        const std::vector<SalvagedRow> rows = SalvagePreferencesRows(file);
        // The name must be free before the second constructor runs, or it would open the same
        // broken file again.
        const std::filesystem::path aside = MoveAside(file);
        if (aside.empty()) {
            throw std::runtime_error(std::string(error.what()) + "; it could not be moved aside either");
        }
        auto fresh = std::make_unique<SqlitePreferencesStore>(folder);
        const std::size_t copied = fresh->CopyIn(rows);
        Log::Error(std::string("[PreferencesStore] ") + error.what() + "; it was moved aside to " + aside.string() +
                   " and a fresh store was made with the " + std::to_string(copied) + " rows that still read");
        return fresh;
    }
}

// The rows go through Write like ordinary settings, but the value is bound by the type it holds.
// An empty value is bound as NULL, which reads back as NaN for a float entry.
std::size_t SqlitePreferencesStore::CopyIn(const std::vector<SalvagedRow>& rows) {
    BeginTransaction();
    std::size_t copied = 0;
    for (const SalvagedRow& row : rows) {
        const bool kept = Write(row.key, static_cast<EntryType>(row.type), [&row](sqlite3_stmt* s) {
            std::visit(
                [s](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::int64_t>) {
                        sqlite3_bind_int64(s, 3, value);
                    } else if constexpr (std::is_same_v<T, double>) {
                        sqlite3_bind_double(s, 3, value);
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                    } else {
                        sqlite3_bind_null(s, 3);
                    }
                },
                row.value);
        });
        copied += kept ? 1 : 0;
    }
    // A failed commit keeps none of the rows, so the count falls to 0 even if single writes had
    // succeeded.
    return CommitTransaction() ? copied : 0;
}

// Takes the first free number: with prefs.db.broken-1 present, the file becomes prefs.db.broken-2
// and its journal prefs.db.broken-2-wal. An empty path means that the file was not renamed or that
// no number below 10000 was free.
std::filesystem::path SqlitePreferencesStore::MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1; n < 10000; ++n) {
        const std::filesystem::path aside = file.string() + ".broken-" + std::to_string(n);
        // A rename could replace an existing file, so taken names are skipped. symlink_status
        // looks at the link itself, so a dangling link counts as taken too.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
        std::filesystem::rename(file, aside, error);
        if (error) return {};
        // The journal belongs to the file: keep them together, as SQLite names them.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::filesystem::path part = file.string() + suffix;
            if (std::filesystem::exists(std::filesystem::symlink_status(part, error))) {
                std::filesystem::rename(part, aside.string() + suffix, error);
            }
        }
        return aside;
    }
    return {};
}

// Works on a store that is only half opened, since finalizing a null statement does nothing. The
// statements go first because sqlite3_close refuses a connection that still has some.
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

// A disk that stays full would otherwise write the same line for every key of
// every periodic save.
void SqlitePreferencesStore::ReportError(const char* what, const std::string& key) const {
    // The operation and the key together form the entry, so a failed read and a failed write of
    // one key are each logged once. The set is mutable because the const getters report errors
    // too.
    if (!failingKeys.insert(std::string(what) + '\n' + key).second) return;
    Log::Error(std::string("[PreferencesStore] ") + what + " \"" + key + "\" failed: " + sqlite3_errmsg(db));
}

void SqlitePreferencesStore::NoteSuccess(const std::string& key) {
    // Must spell the entry just as ReportError does for "Writing"; with another text the key would
    // stay quiet after its next failure.
    if (!failingKeys.empty()) failingKeys.erase(std::string("Writing\n") + key);
}

// For statements that return no rows, so SQLITE_DONE is the one good result. Autocommit being on
// again while a transaction should be open shows that SQLite has rolled it back.
bool SqlitePreferencesStore::Run(sqlite3_stmt* statement, const char* what, const std::string& key) {
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    ReportError(what, key);
    // Some errors (full disk, I/O, busy) make SQLite roll back the whole open transaction.
    if (transactionOpen && sqlite3_get_autocommit(db) != 0) transactionLost = true;
    return false;
}

bool SqlitePreferencesStore::Exec(const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
        // The SQL text serves as the key here, so a later failure of the same command is logged
        // anew.
        if (!failingKeys.empty()) failingKeys.erase(std::string("Running\n") + sql);
        return true;
    }
    ReportError("Running", sql);
    return false;
}

// Shared by the setters and CopyIn: it binds the key and type, and bindValue must fill parameter
// ?3. Without the refusal below, writes after a rollback would each commit on their own and leave
// part of the batch in the file.
template <typename Bind>
bool SqlitePreferencesStore::Write(const std::string& key, EntryType type, Bind bindValue) {
    // After a lost transaction the rest of it is refused too: the copy is whole or absent.
    if (transactionLost) {
        ReportError("Writing", key);
        return false;
    }
    // Declared before the first bind, so each return below resets the statement; Run has read the
    // error text by then.
    StatementUse use(setStatement);
    BindKey(setStatement, key);
    sqlite3_bind_int(setStatement, 2, static_cast<int>(type));
    bindValue(setStatement);
    if (!Run(setStatement, "Writing", key)) return false;
    NoteSuccess(key);
    return true;
}

bool SqlitePreferencesStore::SetInt(const std::string& key, int value) {
    return Write(key, EntryType::INT, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

bool SqlitePreferencesStore::SetFloat(const std::string& key, float value) {
    // SQLite keeps a NaN as NULL; GetFloat reads a NULL float back as NaN.
    return Write(key, EntryType::FLOAT, [value](sqlite3_stmt* s) {
        if (std::isnan(value)) {
            sqlite3_bind_null(s, 3);
        } else {
            // Each float has an exact double, so the value comes back unchanged.
            sqlite3_bind_double(s, 3, static_cast<double>(value));
        }
    });
}

bool SqlitePreferencesStore::SetString(const std::string& key, const std::string& value) {
    return Write(key, EntryType::STRING, [&value](sqlite3_stmt* s) {
        // The length is passed explicitly, so zero bytes inside the string are kept.
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// Absent covers three cases: no such row, a read error, which is logged, and a row stored under
// another type. An entry set with SetInt is therefore not found by GetFloat.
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
    // The column type is taken before readValue touches the value, because a conversion by SQLite
    // may change what it reports.
    return readValue(getStatement, sqlite3_column_type(getStatement, 1));
}

// Values that the game could not have written (another tool edited the file)
// read as absent rather than as something out of range.
std::optional<int> SqlitePreferencesStore::GetInt(const std::string& key) const {
    return Find<int>(key, EntryType::INT, [](sqlite3_stmt* s, int column) -> std::optional<int> {
        if (column != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(s, 1);
        // A stored 3000000000 reads as absent; a plain cast would turn it into -1294967296.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    });
}

std::optional<float> SqlitePreferencesStore::GetFloat(const std::string& key) const {
    return Find<float>(key, EntryType::FLOAT, [](sqlite3_stmt* s, int column) -> std::optional<float> {
        if (column == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        // A whole number is accepted as well, since another tool may have stored 2 for 2.0.
        if (column != SQLITE_FLOAT && column != SQLITE_INTEGER) return std::nullopt;
        const double value = sqlite3_column_double(s, 1);
        // Infinity passes, as a float can hold it, but a finite 1e300 is beyond the float range
        // and reads as absent.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(value);
    });
}

std::optional<std::string> SqlitePreferencesStore::GetString(const std::string& key) const {
    return Find<std::string>(key, EntryType::STRING, [](sqlite3_stmt* s, int column) -> std::optional<std::string> {
        if (column != SQLITE_TEXT && column != SQLITE_BLOB) return std::nullopt;
        // The pointer may be null for a value of zero length, hence the fallback below. The size
        // is asked for after the pointer, the order SQLite advises.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(s, 1));
        const int size = sqlite3_column_bytes(s, 1);
        return std::string(text != nullptr ? text : "", static_cast<std::size_t>(size));
    });
}

// Looks at the key alone, so it can be true for an entry whose getter finds nothing because the
// type differs. A read error is logged and gives false.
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
    // Deleting a key that does not exist also ends in SQLITE_DONE and is no error.
    Run(deleteStatement, "Deleting", key);
}

void SqlitePreferencesStore::DeleteAll() {
    StatementUse use(deleteAllStatement);
    // The words "every entry" stand in for a key in the log line.
    Run(deleteAllStatement, "Deleting", "every entry");
}

// Copies the row and leaves the original in prefs. The same key and value are not copied twice; IS
// is used because it treats two NULLs as equal, where = would let a NaN entry in again on each
// call.
bool SqlitePreferencesStore::SetAside(const std::string& key, const std::string& when) {
    if (!Exec("CREATE TABLE IF NOT EXISTS set_aside(key TEXT NOT NULL, type INTEGER, value, time TEXT NOT NULL)")) return false;
    sqlite3_stmt* statement = nullptr;
    // Prepared on each call rather than in the constructor, because the table need not exist until
    // the line above has run.
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO set_aside(key, type, value, time) SELECT key, type, value, ?2 FROM prefs p WHERE key = ?1 "
                           "AND NOT EXISTS (SELECT 1 FROM set_aside a WHERE a.key = p.key AND a.value IS p.value)",
                           -1, &statement, nullptr) != SQLITE_OK) {
        ReportError("Preparing to set aside", key);
        sqlite3_finalize(statement);
        return false;
    }
    BindKey(statement, key);
    sqlite3_bind_text(statement, 2, when.data(), static_cast<int>(when.size()), SQLITE_TRANSIENT);
    const bool ran = Run(statement, "Setting aside", key);
    sqlite3_finalize(statement);
    // An insert of no rows is also a success, both for an earlier copy and for a missing key;
    // HasKey tells the two apart.
    return ran && HasKey(key);  // kept now or by an earlier call
}

void SqlitePreferencesStore::BeginTransaction() {
    // Only the outermost call talks to SQLite: the depth goes from 0 to 1 with a BEGIN, and from 1
    // to 2 without one.
    if (transactionDepth++ > 0) return;
    transactionLost = false;
    // IMMEDIATE takes the write lock now, so a commit cannot fail for a reader's
    // sake; when it cannot be had, the writes are refused at once instead of
    // each waiting out the busy timeout.
    transactionOpen = Exec("BEGIN IMMEDIATE");
    // A transaction that never started is treated as lost, which makes Write refuse the whole
    // batch.
    transactionLost = !transactionOpen;
}

bool SqlitePreferencesStore::CommitTransaction() {
    // An inner commit returns true without saying whether the data is kept; the outermost call
    // gives that answer. A commit without a begin changes nothing.
    if (transactionDepth == 0 || --transactionDepth > 0) return true;
    const bool wasOpen = transactionOpen;
    const bool lost = transactionLost;
    // Cleared before any SQL runs, so the store is ready for a new transaction whichever way this
    // one ends.
    transactionOpen = false;
    transactionLost = false;
    if (!wasOpen) return false;
    if (lost) {
        // SQLite may have rolled back already, and a ROLLBACK with nothing open would be an error
        // of its own.
        if (sqlite3_get_autocommit(db) == 0) Exec("ROLLBACK");
        return false;
    }
    if (Exec("COMMIT")) return true;
    // A COMMIT that fails can leave the transaction open, and the next BEGIN would then fail.
    if (sqlite3_get_autocommit(db) == 0) Exec("ROLLBACK");
    return false;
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
