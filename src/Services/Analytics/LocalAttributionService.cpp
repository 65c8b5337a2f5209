/*
 * Writes attribution events as JSON lines and passes debug text to the log. SendEvent does not
 * look at the started flag, so events sent before StartSDK are written too.
 */
#include "Services/Analytics/LocalAttributionService.h"

#include <nlohmann/json.hpp>

#include "Engine/Platform/Log.h"

namespace Services {

LocalAttributionService::LocalAttributionService(const std::filesystem::path& folder) : file(folder / FILE_NAME) {}

void LocalAttributionService::InitSDK(const std::string&, const std::string&, ConversionDataListener*) {}

void LocalAttributionService::SendEvent(const std::string& name, const Values& values) {
    file.Write([&] {
        nlohmann::ordered_json texts = nlohmann::ordered_json::object();
        for (const auto& [key, value] : values) texts[key] = value;
        return nlohmann::ordered_json{{"event", name}, {"values", std::move(texts)}};
    });
}

void LocalAttributionService::AFLog(const std::string& methodName, const std::string& text) {
    // The message is joined inside the try below, so no failure in building or logging it reaches
    // the caller.
    if (!isDebug) return;
    try {
        Engine::Log::Info("[AppsFlyer] " + methodName + ": " + text);
    } catch (...) {
    }
}

}  // namespace Services
