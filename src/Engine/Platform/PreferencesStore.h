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

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Absent entries, and entries of another type, read as nullopt.
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual std::optional<float> GetFloat(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Makes everything written so far durable (called on pause and quit).
    virtual void Flush() {}
};

}  // namespace Engine
