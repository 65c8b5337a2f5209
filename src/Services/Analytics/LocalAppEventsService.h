#pragma once

#include <filesystem>

#include "Services/Analytics/AppEventsService.h"
#include "Services/Analytics/JsonLinesFile.h"

namespace Services {

// Writes each event as one JSON line to app_events.jsonl in the given folder:
// {"event": name, "valueToSum": number or null, "parameters": {key: value, ...}}.
// Like the real service it logs nothing until Init has been called.
class LocalAppEventsService : public AppEventsService {
public:
    static constexpr const char* FILE_NAME = "app_events.jsonl";

    explicit LocalAppEventsService(const std::filesystem::path& folder);

    bool IsInitialized() const override { return initialized; }
    // Completes at once: there is nothing to reach.
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) override;

private:
    JsonLinesFile file;
    bool initialized = false;
};

}  // namespace Services
