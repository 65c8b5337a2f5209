/*
 * Replaces the remote configuration by plain fields that a test sets beforehand and reads
 * afterwards. Callbacks run inside the call that received them, so nothing has to be awaited.
 * Values in remote stay invisible to lookups until a successful fetch copies them to active.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "Services/RemoteConfig/LocalRemoteConfigService.h"

namespace Testing {

// Remote configuration for tests: answers at once, with the dependency
// status and the fetch outcome it is told; a successful fetch activates
// `remote` over the defaults.
class FakeRemoteConfig : public Services::RemoteConfigService {
public:
    void CheckDependencies(std::function<void(const std::string& status)> done) override { done(dependencyStatus); }
    void SetDefaults(const std::map<std::string, Services::RemoteConfigDefault>& values) override {
        defaults = values;
        ++defaultsInstalled;
    }
    // A failed fetch is counted too, but leaves active alone, so values from an earlier fetch
    // survive.
    void FetchAndActivate(std::function<void(bool ok, const std::string& error)> done) override {
        ++fetches;
        if (fetchFailure) {
            done(false, *fetchFailure);
            return;
        }
        active = remote;
        done(true, "");
    }
    // A fetched value wins even when it is empty; a key found nowhere gives "".
    std::string GetString(const std::string& key) const override {
        if (const auto fetched = active.find(key); fetched != active.end()) return fetched->second;
        const auto fallback = defaults.find(key);
        if (fallback == defaults.end()) return "";
        return std::visit(
            [](const auto& value) -> std::string {
                using T = std::decay_t<decltype(value)>;
                // bool needs its own branch, since to_string would turn true into "1". A
                // floating-point 0.5 becomes "0.500000".
                if constexpr (std::is_same_v<T, std::string>) return value;
                else if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
                else return std::to_string(value);
            },
            fallback->second);
    }
    bool GetBool(const std::string& key) const override {
        return Services::LocalRemoteConfigService::IsTrueText(GetString(key));
    }

    std::string dependencyStatus = AVAILABLE;
    std::optional<std::string> fetchFailure;
    std::map<std::string, std::string> remote;
    std::map<std::string, Services::RemoteConfigDefault> defaults;
    std::map<std::string, std::string> active;
    int defaultsInstalled = 0;
    int fetches = 0;
};

}  // namespace Testing
