#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Platform/PreferencesStore.h"
#include "Engine/Platform/SqliteSalvage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The desktop's preferences: folder/prefs.db, one row per entry in
// prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value), type as EntryType.
//
// Every write outside a transaction is its own commit; the writes inside one
// (BeginTransaction .. CommitTransaction) are a single commit. The journal is
// WAL with synchronous=NORMAL: a commit has reached the journal file before the
// call returns, so a killed process never loses a committed value nor leaves a
// half-written one; a power cut can at most lose the commits since the last
// Flush (which checkpoints and syncs), never corrupt the file. FULL would add an
// fsync to each commit, on the main thread.
//
// The connection is used from one thread (the main thread), so SQLite's own
// locking of it is off.
//
// Errors after opening (disk full, a lock held by another process) are logged,
// once per key until a write of it succeeds again, and the call reports false;
// they never reach the game as exceptions.
class SqlitePreferencesStore : public PreferencesStore {
public:
    // The file is there but is no sound store of ours.
    class BrokenStoreError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* FILE_NAME = "prefs.db";

    // Opens or creates folder/prefs.db (and the folder) and runs SQLite's quick
    // check. Throws std::runtime_error naming the file when it cannot be opened
    // as a sound, writable store.
    explicit SqlitePreferencesStore(const std::filesystem::path& folder);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    // The front end's way in. A prefs.db that cannot be opened, is not a
    // database or fails the quick check is moved aside to prefs.db.broken-N
    // (never deleted) and a fresh store is made in its place, holding every
    // row of the old one that still reads; the log says how many. Throws
    // std::runtime_error when even that fails (a folder that cannot be
    // written): the game must not run on a store it cannot keep.
    static std::unique_ptr<SqlitePreferencesStore> Open(const std::filesystem::path& folder);

    bool SetInt(const std::string& key, int value) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetString(const std::string& key, const std::string& value) override;

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<float> GetFloat(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Into set_aside(key, type, value, time).
    bool SetAside(const std::string& key, const std::string& when) override;

    void BeginTransaction() override;
    bool CommitTransaction() override;

    // Moves the journal into the database file and truncates it.
    void Flush() override;

    const std::filesystem::path& path() const { return file; }

private:
    template <typename Bind>
    bool Write(const std::string& key, EntryType type, Bind bindValue);
    template <typename T, typename Read>
    std::optional<T> Find(const std::string& key, EntryType type, Read readValue) const;
    bool Run(sqlite3_stmt* statement, const char* what, const std::string& key);
    bool Exec(const char* sql);
    void ReportError(const char* what, const std::string& key) const;
    void NoteSuccess(const std::string& key);
    void Close();
    // Writes the rows in one commit; how many were kept.
    std::size_t CopyIn(const std::vector<SalvagedRow>& rows);
    // Renames file (and its journal) to file.broken-N; empty when that failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* setStatement = nullptr;
    sqlite3_stmt* getStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    sqlite3_stmt* checkpointStatement = nullptr;
    int transactionDepth = 0;
    bool transactionOpen = false;  // the outermost Begin started one
    bool transactionLost = false;  // SQLite rolled it back after a failed write
    // Keys whose last write failed and was logged; the next failure is quiet.
    mutable std::unordered_set<std::string> failingKeys;
};

}  // namespace Engine
