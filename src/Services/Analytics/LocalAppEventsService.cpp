/*
 * Turns app events into JSON lines in the file, but drops them until Init has set the initialized
 * flag. ActivateApp goes through LogAppEvent, so both share one line layout. Events that come
 * before Init are not queued for later.
 */
#include "Services/Analytics/LocalAppEventsService.h"

#include <nlohmann/json.hpp>

#include "Engine/Platform/Log.h"

namespace Services {

LocalAppEventsService::LocalAppEventsService(const std::filesystem::path& folder) : file(folder / FILE_NAME) {}

void LocalAppEventsService::Init(std::function<void()> onInitComplete) {
    // Set before the callback runs, so events logged from inside it are written.
    initialized = true;
    if (!onInitComplete) return;
    try {
        onInitComplete();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Facebook] Init callback failed: ") + error.what());
    } catch (...) {
        Engine::Log::Error("[Facebook] Init callback failed.");
    }
}

void LocalAppEventsService::ActivateApp() {
    if (!initialized) return;
    LogAppEvent(ActivatedApp, std::nullopt, {});
}

void LocalAppEventsService::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                        const Parameters& parameters) {
    if (!initialized) return;
    file.Write([&] {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters) values[key] = ToJson(value);
        nlohmann::ordered_json sum = nullptr;
        // Without a number the key stays in the line as null, while a given 0 is written as a
        // number.
        if (valueToSum) sum = *valueToSum;
        return nlohmann::ordered_json{{"event", name}, {"valueToSum", std::move(sum)}, {"parameters", std::move(values)}};
    });
}

}  // namespace Services
