#pragma once

#include <string>

#include "Engine/Core/PersistentSingleton.h"
#include "Services/Analytics/AttributionService.h"

namespace Ondara::Analytics {

// Starts the attribution service before its first frame and receives its
// conversion-data callbacks, which only go to the service's own log. The key
// and the application id are settings from configuration, never from code.
class AppsFlyerObjectScript : public Engine::PersistentSingleton<AppsFlyerObjectScript>,
                              public Services::ConversionDataListener {
public:
    std::string devKey;
    std::string appID;
    std::string UWPAppID;  // not used
    bool isDebug = false;
    bool getConversionData = true;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Start() override;

private:
    static void Log(const char* methodName, const std::string& text);
};

}  // namespace Ondara::Analytics
