#pragma once

#include <map>
#include <string>

namespace Services {

// Receives the attribution service's conversion-data callbacks.
class ConversionDataListener {
public:
    virtual ~ConversionDataListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The attribution service: named in-app events with text values.
class AttributionService {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~AttributionService() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    // listener may be null: no conversion-data callbacks are wanted.
    virtual void InitSDK(const std::string& devKey, const std::string& appId, ConversionDataListener* listener) = 0;
    virtual void StartSDK() = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    // A line in the service's own log.
    virtual void AFLog(const std::string& methodName, const std::string& text) = 0;
};

}  // namespace Services
