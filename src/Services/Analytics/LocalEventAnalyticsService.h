#pragma once

#include <filesystem>

#include "Services/Analytics/EventAnalyticsService.h"
#include "Services/Analytics/JsonLinesFile.h"

namespace Services {

// Writes each event as one JSON line to analytics_events.jsonl in the given folder:
// {"event": name, "parameters": {name: value, ...}}.
class LocalEventAnalyticsService : public EventAnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics_events.jsonl";

    explicit LocalEventAnalyticsService(const std::filesystem::path& folder);

    // The local stand-in has no dependency check: its default app exists from the start.
    bool IsReady() const override { return true; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    JsonLinesFile file;
};

}  // namespace Services
