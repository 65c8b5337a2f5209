/*
 * Declares a progression service that writes its events to a local file instead of sending them.
 * The event methods share one JsonLinesFile, and the initialized flag only records that Initialize
 * was called.
 */
#pragma once

#include <filesystem>

#include "Services/Analytics/JsonLinesFile.h"
#include "Services/Analytics/ProgressionAnalyticsService.h"

namespace Services {

// Writes each event as one JSON line to progression_events.jsonl in the given
// folder, tagged by "type": "progression", "resource", "design" or "business".
class LocalProgressionAnalyticsService : public ProgressionAnalyticsService {
public:
    // Joined to the folder in the constructor; the file must not be shared with the other local
    // services if lines are to be read by "type".
    static constexpr const char* FILE_NAME = "progression_events.jsonl";

    explicit LocalProgressionAnalyticsService(const std::filesystem::path& folder);

    void Initialize() override { initialized = true; }
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03,
                             std::optional<int> score) override;
    void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void NewDesignEvent(const std::string& eventId, std::optional<float> value) override;
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;

    bool IsInitialized() const { return initialized; }

private:
    // Set up once by the constructor; the folder cannot be changed afterwards.
    JsonLinesFile file;
    bool initialized = false;
};

}  // namespace Services
