/*
 * Serves configuration values as texts from two maps, with fetched values taking precedence over
 * defaults. SetDefaults fills one map, and FetchAndActivate fills the other from a JSON file
 * through ReadFile. GetBool reads through GetString, so both follow the same precedence.
 */
#include "Services/RemoteConfig/LocalRemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Engine/Async/MainThread.h"
#include "Engine/Platform/Application.h"
#include "Engine/Text/InvariantNumber.h"

namespace Services {

namespace {

// Brings each default to the text form that fetched values have. A bool true becomes "true", which
// IsTrueText reads back as true; a long 1 becomes "1", which also counts as true.
std::string DefaultText(const RemoteConfigDefault& value) {
    struct {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(long number) const { return std::to_string(number); }
        std::string operator()(double number) const { return Engine::Text::ToInvariantString(number); }
        std::string operator()(const std::string& text) const { return text; }
    } toText;
    return std::visit(toText, value);
}

}  // namespace

void LocalRemoteConfigService::CheckDependencies(std::function<void(const std::string& status)> done) {
    // Nothing to install on the desktop: the service is always there.
    done(AVAILABLE);
}

void LocalRemoteConfigService::SetDefaults(const std::map<std::string, RemoteConfigDefault>& defaults) {
    // Each call replaces the whole set, so keys from an earlier call do not linger.
    defaultValues.clear();
    for (const auto& [key, value] : defaults) defaultValues[key] = DefaultText(value);
}

void LocalRemoteConfigService::FetchAndActivate(std::function<void(bool ok, const std::string& error)> done) {
    std::map<std::string, std::string> values;
    std::string error;
    const bool ok = ReadFile(values, error);
    // Replaces the whole map, so a key gone from the file falls back to its default. This happens
    // before the callback is posted, so the new values can be read at once, even before done is
    // called.
    if (ok) fetchedValues = std::move(values);
    // As a real fetch, the answer comes in a later frame.
    Engine::MainThread::Post([done = std::move(done), ok, error] { done(ok, error); });
}

bool LocalRemoteConfigService::ReadFile(std::map<std::string, std::string>& values, std::string& error) const {
    const std::string where = Engine::Application::PathForLog(file);
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) {
        error = "No remote configuration file at " + where;
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    // A file of exactly 4194304 bytes is still accepted. The failure is tested first because the
    // size means nothing when it could not be read.
    if (failure || size > MAX_FILE_BYTES) {
        error = failure ? "The remote configuration file " + where + " cannot be read: " + failure.message()
                        : "The remote configuration file " + where + " is larger than " +
                              std::to_string(MAX_FILE_BYTES) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that exists but could not be opened.
    if (!in) {
        error = "The remote configuration file " + where + " cannot be read";
        return false;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object. An
    // empty file, broken text and a top-level array are therefore all refused by the next check.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        error = "The remote configuration file " + where + " does not hold a JSON object of key to value";
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        // Strings lose their quotes and the rest keep their JSON form: "x" gives x, 5 gives 5, and
        // a nested object gives its compact text.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

std::string LocalRemoteConfigService::GetString(const std::string& key) const {
    // Presence decides, not content: a fetched empty text still hides the default.
    if (const auto fetched = fetchedValues.find(key); fetched != fetchedValues.end()) return fetched->second;
    if (const auto fallback = defaultValues.find(key); fallback != defaultValues.end()) return fallback->second;
    return {};
}

bool LocalRemoteConfigService::GetBool(const std::string& key) const { return IsTrueText(GetString(key)); }

bool LocalRemoteConfigService::IsTrueText(const std::string& text) {
    const auto sameLetters = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // The whole text must match: "TRUE" and "1" are true, while "10", "yes", "true " and the empty
    // text of an unknown key are false.
    return text == "1" || std::ranges::equal(text, std::string_view("true"), sameLetters);
}

}  // namespace Services
