/*
 * Reads the host settings from a JSON text resource in two steps: Load fetches the text, and Parse
 * overlays the values it finds on the defaults. Problems are logged and never thrown for bad JSON
 * or a wrong type, so the hosts still get a usable object.
 */
#include "Foundation/Analytics/Hosts/AnalyticsHostSettings.h"

#include <nlohmann/json.hpp>

#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

namespace Ondara::Analytics {

namespace {

// Overlays one setting. An absent key keeps the default without a warning.
template <class T>
void Read(const nlohmann::json& section, const char* key, T& field) {
    const auto value = section.find(key);
    if (value == section.end()) return;
    try {
        // The conversion finishes before the assignment, so a wrong type, such as a number for
        // devKey, leaves the field untouched.
        field = value->get<T>();
    } catch (const nlohmann::json::exception&) {
        Engine::Log::Warning(std::string("[Analytics] The setting appsFlyer.") + key + " has the wrong type; it is ignored.");
    }
}

}  // namespace

AnalyticsHostSettings AnalyticsHostSettings::Load() {
    const auto text = Engine::Resources::LoadText(RESOURCE);
    if (!text) {
        Engine::Log::Warning(std::string("[Analytics] No resource ") + RESOURCE + "; the hosts start without their keys.");
        return {};
    }
    return Parse(*text);
}

AnalyticsHostSettings AnalyticsHostSettings::Parse(std::string_view json) {
    AnalyticsHostSettings settings;
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // below rejects along with arrays and plain values.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        Engine::Log::Warning(std::string("[Analytics] The resource ") + RESOURCE + " is not a JSON object; it is ignored.");
        return settings;
    }
    const auto section = document.find("appsFlyer");
    if (section == document.end() || !section->is_object()) return settings;
    Read(*section, "devKey", settings.appsFlyerDevKey);
    Read(*section, "appID", settings.appsFlyerAppId);
    Read(*section, "isDebug", settings.appsFlyerIsDebug);
    Read(*section, "getConversionData", settings.appsFlyerGetConversionData);
    return settings;
}

}  // namespace Ondara::Analytics
