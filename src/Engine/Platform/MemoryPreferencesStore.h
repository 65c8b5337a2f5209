#pragma once

#include <map>
#include <string>
#include <variant>

#include "Engine/Platform/PreferencesStore.h"

namespace Engine {

// Keeps the entries in memory only: for tests, and the fallback when the
// file store cannot be opened.
class MemoryPreferencesStore : public PreferencesStore {
public:
    bool SetInt(const std::string& key, int value) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetString(const std::string& key, const std::string& value) override;

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<float> GetFloat(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // Tests: while set, every write is refused as a full disk would refuse it.
    bool refuseWrites = false;

private:
    // Alternatives in the order of EntryType.
    using Value = std::variant<int, float, std::string>;
    template <typename T>
    std::optional<T> Get(const std::string& key) const;

    std::map<std::string, Value> entries;
};

}  // namespace Engine
