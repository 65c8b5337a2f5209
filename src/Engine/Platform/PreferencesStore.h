#pragma once

#include <optional>
#include <string>

namespace Engine {

// Typed entries by key, as a phone's preferences store keeps them. Each entry
// has one type; writing a key with another type replaces the entry.
class PreferencesStore {
public:
    enum class EntryType { INT = 0, FLOAT = 1, STRING = 2 };

    virtual ~PreferencesStore() = default;

    // Each returns whether the store took the write; a refused write (disk
    // full, read-only file, lock held elsewhere) leaves the entry as it was.
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool SetFloat(const std::string& key, float value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;

    // Absent entries, and entries of another type, read as nullopt.
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual std::optional<float> GetFloat(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Keeps a copy of the entry, with `when`, in a side table that is never
    // read back, so that a value the game cannot use is not lost when play
    // writes over it. The same value is kept once. Whether it is kept (not
    // without such an entry, nor by a store without a side table).
    virtual bool SetAside(const std::string& /*key*/, const std::string& /*when*/) { return false; }

    // Writes between the outermost Begin and its Commit become durable
    // together or not at all; nested pairs join the outer one. Commit returns
    // false when the writes since Begin were lost (the store holds what it
    // held before them).
    virtual void BeginTransaction() {}
    virtual bool CommitTransaction() { return true; }

    // Makes everything written so far durable (called on pause and quit).
    virtual void Flush() {}
};

// Begin on construction, Commit on Finish or destruction.
class PreferencesTransaction {
public:
    explicit PreferencesTransaction(PreferencesStore& store) : store(&store) { store.BeginTransaction(); }
    ~PreferencesTransaction() { Finish(); }
    PreferencesTransaction(const PreferencesTransaction&) = delete;
    PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;

    // Commits now; returns whether the writes were kept. Later calls return true.
    bool Finish() {
        if (store == nullptr) return true;
        PreferencesStore* committing = store;
        store = nullptr;
        return committing->CommitTransaction();
    }

private:
    PreferencesStore* store;
};

}  // namespace Engine
