/*
 * Keeps each entry as a variant in one map, where the alternative held is the entry's type. The
 * setters check refuseWrites before touching the map, so a refused write leaves the old entry;
 * deletions ignore that flag.
 */
#include "Engine/Platform/MemoryPreferencesStore.h"

namespace Engine {

bool MemoryPreferencesStore::SetInt(const std::string& key, int value) {
    if (refuseWrites) return false;
    entries[key] = value;
    return true;
}

bool MemoryPreferencesStore::SetFloat(const std::string& key, float value) {
    if (refuseWrites) return false;
    entries[key] = value;
    return true;
}

bool MemoryPreferencesStore::SetString(const std::string& key, const std::string& value) {
    if (refuseWrites) return false;
    entries[key] = value;
    return true;
}

// Gives nullopt both for an absent key and for another type, without converting: after SetInt("a",
// 3), GetFloat("a") is empty although HasKey("a") is true.
template <typename T>
std::optional<T> MemoryPreferencesStore::Get(const std::string& key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<int> MemoryPreferencesStore::GetInt(const std::string& key) const { return Get<int>(key); }
std::optional<float> MemoryPreferencesStore::GetFloat(const std::string& key) const { return Get<float>(key); }
std::optional<std::string> MemoryPreferencesStore::GetString(const std::string& key) const {
    return Get<std::string>(key);
}

bool MemoryPreferencesStore::HasKey(const std::string& key) const { return entries.contains(key); }
// Deleting an absent key does nothing.
void MemoryPreferencesStore::DeleteKey(const std::string& key) { entries.erase(key); }
void MemoryPreferencesStore::DeleteAll() { entries.clear(); }

}  // namespace Engine
