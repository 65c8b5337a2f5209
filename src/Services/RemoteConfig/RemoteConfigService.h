#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Services {

// A compiled-in default as the platform takes it: by its own type.
using RemoteConfigDefault = std::variant<bool, long, double, std::string>;

// Remote configuration: compiled-in defaults, then fetched values over them.
// Reads return the active value (fetched, else default) as the platform does:
// text as stored, a bool true only for "true" or "1" (case-insensitive).
class RemoteConfigService {
public:
    static constexpr const char* AVAILABLE = "Available";

    virtual ~RemoteConfigService() = default;
    // The platform's own check that the service can run: done(AVAILABLE), or
    // done(the name of what is wrong). Called back on the main thread.
    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void SetDefaults(const std::map<std::string, RemoteConfigDefault>& defaults) = 0;
    // Fetches and activates; done(true) on success, done(false, reason) on failure.
    // Called back on the main thread.
    virtual void FetchAndActivate(std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace Services
