/*
 * Keeps typed values in a preferences store with a cache in front of it. A read that misses the
 * cache loads the value and notes whether the store had it; a write goes to the store inside a
 * transaction and enters the cache only when accepted. Transactions nest by a depth counter, and
 * the outermost one records the last key written, commits, drops cached values when the commit
 * fails and then runs the waiting reports. A value's type must match its key's KeyType, or the
 * call throws.
 */
#include "Foundation/Storage/LocalDatabase.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PreferencesStore.h"
#include "Engine/Text/Abbreviate.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Foundation/Utils/MathUtils.h"

namespace Ondara::Storage {

namespace {

[[noreturn]] void ThrowKeyTypeOutOfRange(const StoredKey& key) {
    throw std::out_of_range("Key type out of range for key " + key.Key);
}

[[noreturn]] void ThrowInvalidConversion(const StoredKey& key) {
    throw std::invalid_argument("Invalid conversion for key " + key.Key);
}

// Empty text counts as blank, since all_of is true for an empty range, so GetDouble reads a
// never-written key as 0. The unsigned char parameter keeps bytes above 127 valid for isspace.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void LocalDatabase::Awake() { InitializeStorage(); }

Engine::PreferencesStore& LocalDatabase::Prefs() const {
    Engine::PreferencesStore* store = Engine::Runtime::Require().preferences();
    if (store == nullptr) throw std::logic_error("The key store needs a preferences store");
    return *store;
}

// Write, Get, AddStoredKey and DeleteTemporary call this too, so they work before Awake has run.
// The flag keeps a later call from resetting the set and losing keys registered at run time.
void LocalDatabase::InitializeStorage() {
    if (isStorageInitialized) return;
    const auto& catalogue = LocalData::All();
    registeredKeys = KeySet(catalogue.begin(), catalogue.end());
    isStorageInitialized = true;
}

// The override lifts DisableSaving only. During a planet change a key without IsSaved is refused
// either way.
bool LocalDatabase::WriteRefused(const StoredKey& key, bool overrideDisableSaving) const {
    if (DisableSaving && !overrideDisableSaving) return true;
    const SaveManagerScript* save = SaveManagerScript::Instance;
    return save != nullptr && save->IsPlanetChanging && !key.IsSaved;
}

// Nothing is converted here: an int given to a FLOAT key throws before the store is touched. The
// result is the store's own answer, false when it did not take the value.
bool LocalDatabase::WriteEntry(Engine::PreferencesStore& prefs, const StoredKey& key, const StoredValue& value) {
    switch (key.KeyType) {
        case StoredKeyType::STRING:
            if (!std::holds_alternative<std::string>(value)) ThrowInvalidConversion(key);
            return prefs.SetString(key.Key, std::get<std::string>(value));
        case StoredKeyType::FLOAT:
            if (!std::holds_alternative<float>(value)) ThrowInvalidConversion(key);
            return prefs.SetFloat(key.Key, std::get<float>(value));
        case StoredKeyType::INT:
            if (!std::holds_alternative<int>(value)) ThrowInvalidConversion(key);
            return prefs.SetInt(key.Key, std::get<int>(value));
    }
    ThrowKeyTypeOutOfRange(key);
}

void LocalDatabase::Write(const StoredKey& key, StoredValue value, bool overrideDisableSaving) {
    if (WriteRefused(key, overrideDisableSaving)) return;
    InitializeStorage();
    auto& prefs = Prefs();
    Transaction transaction(*this);  // the value and "LastKey" in one commit
    if (!WriteEntry(prefs, key, value)) {
        // Not saved: the next read asks the store again rather than trusting this value.
        valueCache.erase(key);
        // Kept until the outermost commit, so the reports get false even when the commit itself
        // succeeds.
        transactionRefused = true;
        return;
    }
    valueCache[key] = std::move(value);
    // An earlier read may have marked the key as absent; Holds would go on answering false without
    // this.
    absentKeys.erase(key);
    writtenInTransaction.push_back(key);
    lastKeyWritten = key.Key;  // "LastKey" goes in once, with the commit
}

LocalDatabase::Transaction::Transaction(LocalDatabase& store) : store(store) { store.BeginTransaction(); }

LocalDatabase::Transaction::~Transaction() { store.CommitTransaction(); }

void LocalDatabase::BeginTransaction() {
    // Only the outermost level reaches the store. Two writes inside an open transaction take the
    // depth through 1, 2, 1, 2, 1, and the commit comes when it returns to 0.
    if (transactionDepth++ == 0) {
        transactionRefused = false;
        Prefs().BeginTransaction();
    }
}

void LocalDatabase::CommitTransaction() {
    if (--transactionDepth > 0) return;
    auto& prefs = Prefs();
    // Written before the commit so that it belongs to the same transaction; an empty name means no
    // write was accepted, and the stored name stays as it was.
    if (!lastKeyWritten.empty()) prefs.SetString(LAST_KEY, lastKeyWritten);
    lastKeyWritten.clear();
    const bool kept = prefs.CommitTransaction();
    if (!kept) {
        for (const StoredKey& key : writtenInTransaction) valueCache.erase(key);
    }
    writtenInTransaction.clear();
    // When the commit fails the exchange is not evaluated and the flag may stay set;
    // BeginTransaction clears it at the next outermost start.
    const bool whole = kept && !std::exchange(transactionRefused, false);
    // The list is moved out before the reports run, so a report may write or call AfterCommit
    // itself: the depth is 0 by then, and new entries go into a fresh list.
    auto reports = std::move(commitReports);
    commitReports.clear();
    for (const auto& report : reports) report(whole);
}

// Outside a transaction there is nothing to wait for, so the report runs at once with true. Inside
// one it gets false if the commit failed or the store refused an entry; a write dropped by
// WriteRefused does not count.
void LocalDatabase::AfterCommit(std::function<void(bool kept)> report) {
    if (transactionDepth == 0) {
        report(true);
        return;
    }
    commitReports.push_back(std::move(report));
}

void LocalDatabase::Set(const StoredKey& key, int value, bool overrideDisableSaving) {
    Write(key, value, overrideDisableSaving);
}

void LocalDatabase::Set(const StoredKey& key, float value, bool overrideDisableSaving) {
    Write(key, value, overrideDisableSaving);
}

void LocalDatabase::Set(const StoredKey& key, double value, bool overrideDisableSaving) {
    // A double is only ever stored as text; for other key types it is a wrong conversion.
    if (key.KeyType != StoredKeyType::STRING) {
        // Same order as in Write: a refused write is dropped quietly before its type is checked.
        if (WriteRefused(key, overrideDisableSaving)) return;
        if (key.KeyType != StoredKeyType::INT && key.KeyType != StoredKeyType::FLOAT) ThrowKeyTypeOutOfRange(key);
        ThrowInvalidConversion(key);
    }
    Write(key, Engine::Text::ToInvariantString(value), overrideDisableSaving);
}

void LocalDatabase::Set(const StoredKey& key, const std::string& value, bool overrideDisableSaving) {
    Write(key, value, overrideDisableSaving);
}

void LocalDatabase::Set(const StoredKey& key, const char* value, bool overrideDisableSaving) {
    // A null pointer is stored as empty text, because a std::string cannot be built from null.
    Write(key, std::string(value != nullptr ? value : ""), overrideDisableSaving);
}

void LocalDatabase::SetDouble(const StoredKey& key, double value) {
    // Checked before Set, so a wrong key type throws here even while saving is disabled.
    if (key.KeyType != StoredKeyType::STRING) throw std::invalid_argument("Key type has to be string.");
    Set(key, value, false);
}

// Returns a reference into valueCache, valid only until that entry is erased; the typed getters
// copy the value out at once.
const StoredValue& LocalDatabase::Get(const StoredKey& key) {
    InitializeStorage();
    auto found = valueCache.find(key);
    if (found != valueCache.end()) return found->second;
    const auto& prefs = Prefs();
    StoredValue loaded;
    bool present = false;
    // Replaces a missing value with the type's fallback and records in present which of the two it
    // was. The fallback is cached as well, so a missing key is not looked up again on each read.
    const auto take = [&loaded, &present](auto stored, auto fallback) {
        present = stored.has_value();
        loaded = std::move(stored).value_or(fallback);
    };
    switch (key.KeyType) {
        case StoredKeyType::STRING: take(prefs.GetString(key.Key), std::string()); break;
        case StoredKeyType::FLOAT: take(prefs.GetFloat(key.Key), 0.0f); break;
        case StoredKeyType::INT: take(prefs.GetInt(key.Key), 0); break;
        default: ThrowKeyTypeOutOfRange(key);
    }
    // absentKeys tells a stored 0 from a 0 that only stands for a missing key; Holds depends on
    // the difference.
    if (present) {
        absentKeys.erase(key);
    } else {
        absentKeys.insert(key);
    }
    return valueCache.emplace(key, std::move(loaded)).first->second;
}

int LocalDatabase::GetInt(const StoredKey& key) {
    const auto& value = Get(key);
    if (!std::holds_alternative<int>(value)) ThrowInvalidConversion(key);
    return std::get<int>(value);
}

float LocalDatabase::GetFloat(const StoredKey& key) {
    const auto& value = Get(key);
    if (!std::holds_alternative<float>(value)) ThrowInvalidConversion(key);
    return std::get<float>(value);
}

std::string LocalDatabase::GetString(const StoredKey& key) {
    const auto& value = Get(key);
    if (!std::holds_alternative<std::string>(value)) ThrowInvalidConversion(key);
    return std::get<std::string>(value);
}

double LocalDatabase::GetDouble(const StoredKey& key) {
    std::string text = GetString(key);
    if (IsBlank(text)) return 0;
    // Accepts a decimal comma: "3,5" is read as 3.5.
    std::replace(text.begin(), text.end(), ',', '.');
    double result = 0;
    if (!Engine::Text::TryParseInvariantDouble(text, result)) {
        throw std::invalid_argument("The text of key " + key.Key + " is not a number: " + Engine::Text::Abbreviate(text));
    }
    return result;
}

bool LocalDatabase::GetAsBool(const StoredKey& key) { return GetInt(key) == 1; }

int LocalDatabase::IncreaseInt(const StoredKey& key, int amount) {
    const int sum = MathUtils::AddSaturated(GetInt(key), amount);
    Set(key, sum, false);
    // The sum is returned even when Set refused the write; the next read then still gives the old
    // value.
    return sum;
}

// Asks the store itself, so a fallback that Get has cached does not count as data.
bool LocalDatabase::HasData(const StoredKey& key) { return Prefs().HasKey(key.Key); }

// Looks at the cache alone and never loads, so false can also mean that the key has not been read
// yet. A cached fallback does not count as held.
bool LocalDatabase::Holds(const StoredKey& key, const StoredValue& value) const {
    const auto found = valueCache.find(key);
    return found != valueCache.end() && found->second == value && !absentKeys.contains(key);
}

// A descriptor with the same name but other properties replaces the old one, and the old cached
// value goes too, since its type may no longer fit. The loop runs over a copy because erasing from
// the set would invalidate its iterator.
void LocalDatabase::AddStoredKey(const StoredKey& descriptor) {
    InitializeStorage();
    const KeySet snapshot = registeredKeys;
    for (const auto& member : snapshot) {
        if (member == descriptor) return;
        if (member.Key == descriptor.Key) {
            registeredKeys.erase(member);
            valueCache.erase(member);
        }
    }
    registeredKeys.insert(descriptor);
}

// Compares names only, so a caller needs no full descriptor. Unlike Get it does not call
// InitializeStorage, so the set must be filled beforehand.
std::optional<StoredKey> LocalDatabase::FindStoredKey(const std::string& key) const {
    for (const auto& member : registeredKeys) {
        if (member.Key == key) return member;
    }
    return std::nullopt;
}

void LocalDatabase::DeleteTemporary() {
    InitializeStorage();
    auto& prefs = Prefs();
    // One commit: a process killed during a planet change never finds half a wipe.
    Transaction transaction(*this);
    for (const auto& member : registeredKeys) {
        if (member.IsSaved) continue;
        // Without this Get would go on answering with the wiped value.
        valueCache.erase(member);
        prefs.DeleteKey(member.Key);
    }
}

bool LocalDatabase::SetAside(const StoredKey& key) {
    return Prefs().SetAside(key.Key, Engine::Text::FormatIso8601(Engine::Clock::UtcNow()));
}

void LocalDatabase::DeleteEverything() {
    Prefs().DeleteAll();
    // Both caches go with the store's content, or reads would return deleted values; the
    // registered keys stay, so later writes and lookups work as before.
    valueCache.clear();
    absentKeys.clear();
}

}  // namespace Ondara::Storage
