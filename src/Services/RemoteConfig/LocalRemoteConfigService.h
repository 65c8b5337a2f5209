#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "Services/RemoteConfig/RemoteConfigService.h"

namespace Services {

// The desktop's remote configuration: the fetch reads a JSON object of key to
// value from a file (a designer's remote_config.json). A missing or unreadable
// file, or one that is not a JSON object, is a failed fetch that leaves the
// active values as they were. Values are kept as the platform returns them,
// as texts: a JSON text as is, any other JSON value in its JSON form.
class LocalRemoteConfigService final : public RemoteConfigService {
public:
    // A remote configuration is a few dozen short values and two documents.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

    explicit LocalRemoteConfigService(std::filesystem::path file) : file(std::move(file)) {}

    void CheckDependencies(std::function<void(const std::string& status)> done) override;
    void SetDefaults(const std::map<std::string, RemoteConfigDefault>& defaults) override;
    void FetchAndActivate(std::function<void(bool ok, const std::string& error)> done) override;
    std::string GetString(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;

    // The platform's reading of a text as a truth value.
    static bool IsTrueText(const std::string& text);

private:
    // The file's values, or the reason it has none.
    bool ReadFile(std::map<std::string, std::string>& values, std::string& error) const;

    std::filesystem::path file;
    std::map<std::string, std::string> defaultValues;
    std::map<std::string, std::string> fetchedValues;
};

}  // namespace Services
