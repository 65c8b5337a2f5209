#pragma once

#include <filesystem>

#include "Services/Analytics/AttributionService.h"
#include "Services/Analytics/JsonLinesFile.h"

namespace Services {

// Writes each event as one JSON line to attribution_events.jsonl in the given folder:
// {"event": name, "values": {key: text, ...}}. A local install has no attribution
// data, so no conversion-data callback is ever made; the developer key is kept
// out of every file.
class LocalAttributionService : public AttributionService {
public:
    static constexpr const char* FILE_NAME = "attribution_events.jsonl";

    explicit LocalAttributionService(const std::filesystem::path& folder);

    void SetIsDebug(bool debug) override { isDebug = debug; }
    void InitSDK(const std::string& devKey, const std::string& appId, ConversionDataListener* listener) override;
    void StartSDK() override { started = true; }
    void SendEvent(const std::string& name, const Values& values) override;
    void AFLog(const std::string& methodName, const std::string& text) override;

    bool IsStarted() const { return started; }

private:
    JsonLinesFile file;
    bool isDebug = false;
    bool started = false;
};

}  // namespace Services
