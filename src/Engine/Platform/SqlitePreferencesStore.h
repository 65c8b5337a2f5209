#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Platform/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The desktop's preferences: folder/prefs.db, one row per entry in
// prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value), type as EntryType.
//
// Every write is its own committed transaction in a WAL journal with
// synchronous=NORMAL: a commit has reached the journal file before the call
// returns, so a killed process never loses a committed value nor leaves a
// half-written one; a power cut can at most lose the commits since the last
// Flush (which checkpoints and syncs), never corrupt the file. FULL would add an
// fsync to each of the hundred writes of a periodic save, on the main thread.
//
// Errors after opening (disk full, a lock held by another process) are logged
// and the call does nothing; they never reach the game as exceptions.
class SqlitePreferencesStore : public PreferencesStore {
public:
    static constexpr const char* FILE_NAME = "prefs.db";

    // Opens or creates folder/prefs.db (and the folder). Throws
    // std::runtime_error naming the file when it cannot be opened as a store.
    explicit SqlitePreferencesStore(const std::filesystem::path& folder);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    // The front end's way in: the file store, or, when it cannot be opened, an
    // error in the log and an in-memory store, so the game still runs (unsaved).
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& folder);

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<float> GetFloat(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // Moves the journal into the database file and truncates it.
    void Flush() override;

    const std::filesystem::path& path() const { return file; }

private:
    template <typename Bind>
    void Write(const std::string& key, EntryType type, Bind bindValue);
    template <typename T, typename Read>
    std::optional<T> Find(const std::string& key, EntryType type, Read readValue) const;
    void Run(sqlite3_stmt* statement, const char* what, const std::string& key);
    void ReportError(const char* what, const std::string& key) const;
    void Close();

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* setStatement = nullptr;
    sqlite3_stmt* getStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    sqlite3_stmt* checkpointStatement = nullptr;
};

}  // namespace Engine
