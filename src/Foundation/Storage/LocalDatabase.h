#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "Engine/Core/PersistentSingleton.h"
#include "Foundation/Storage/StoredKey.h"

namespace Engine {
class PreferencesStore;
}

namespace Ondara::Storage {

// The value last read or written for a key: int for INT, float for FLOAT, text for STRING.
using StoredValue = std::variant<int, float, std::string>;

// The game's only access to the preferences store. Writes go through at once;
// reads are cached for the whole run. Survives scene loads.
class LocalDatabase : public Engine::PersistentSingleton<LocalDatabase> {
public:
    using KeySet = std::unordered_set<StoredKey, StoredKeyHash>;

    void Set(const StoredKey& key, int value, bool overrideDisableSaving = false);
    void Set(const StoredKey& key, float value, bool overrideDisableSaving = false);
    void Set(const StoredKey& key, double value, bool overrideDisableSaving = false);
    void Set(const StoredKey& key, const std::string& value, bool overrideDisableSaving = false);
    void Set(const StoredKey& key, const char* value, bool overrideDisableSaving = false);
    void SetDouble(const StoredKey& key, double value);

    const StoredValue& Get(const StoredKey& key);
    int GetInt(const StoredKey& key);
    float GetFloat(const StoredKey& key);
    std::string GetString(const StoredKey& key);
    double GetDouble(const StoredKey& key);
    bool GetAsBool(const StoredKey& key);
    // Saturates at the int range rather than wrapping.
    int IncreaseInt(const StoredKey& key, int amount);
    bool HasData(const StoredKey& key);
    // Whether the store is known to hold exactly this value for the key: read
    // from it or written and committed in this run. A write or commit that
    // failed leaves the key unknown, so it is written again.
    bool Holds(const StoredKey& key, const StoredValue& value) const;

    void AddStoredKey(const StoredKey& descriptor);
    std::optional<StoredKey> FindStoredKey(const std::string& key) const;
    const KeySet& RegisteredKeys() const { return registeredKeys; }

    void DeleteTemporary();
    void DeleteEverything();
    // Keeps the stored value of a key that does not read, with the time, in
    // the preferences store's side table; whether it is kept there.
    bool SetAside(const StoredKey& key);

    // Tells report whether the writes of the open transaction were kept, once
    // its outermost commit has run (a copy made inside a claim's commit learns
    // the claim's fate). Outside a transaction: at once, with true.
    void AfterCommit(std::function<void(bool kept)> report);

    bool DisableSaving = false;
    bool IsStorageInitialized() const { return isStorageInitialized; }

    // The raw entry naming the most recent successful write.
    static constexpr const char* LAST_KEY = "LastKey";

    // Makes the writes of its lifetime one commit of the preferences store:
    // the periodic copy lands whole or not at all. Nested ones join the outer.
    class Transaction {
    public:
        explicit Transaction(LocalDatabase& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        LocalDatabase& store;
    };

protected:
    void Awake() override;

private:
    void InitializeStorage();
    bool WriteRefused(const StoredKey& key, bool overrideDisableSaving) const;
    void Write(const StoredKey& key, StoredValue value, bool overrideDisableSaving);
    bool WriteEntry(Engine::PreferencesStore& prefs, const StoredKey& key, const StoredValue& value);
    void BeginTransaction();
    void CommitTransaction();
    Engine::PreferencesStore& Prefs() const;

    KeySet registeredKeys;
    std::unordered_map<StoredKey, StoredValue, StoredKeyHash> valueCache;
    // Cached with their default because the store has no entry: not held.
    KeySet absentKeys;
    bool isStorageInitialized = false;
    int transactionDepth = 0;
    // Cached by the open transaction; dropped again if its commit fails, so a
    // read returns what the store really holds.
    std::vector<StoredKey> writtenInTransaction;
    bool transactionRefused = false;  // a write of the open transaction was refused
    std::vector<std::function<void(bool)>> commitReports;
    std::string lastKeyWritten;
};

}  // namespace Ondara::Storage
