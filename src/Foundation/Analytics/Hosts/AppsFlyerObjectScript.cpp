/*
 * Configures, initialises and starts the attribution service in Start, then forwards the four
 * conversion callbacks to that service's log through one helper. Without a services object or an
 * attribution service, each of these steps does nothing.
 */
#include "Foundation/Analytics/Hosts/AppsFlyerObjectScript.h"

#include "Foundation/Analytics/AnalyticsServices.h"

namespace Ondara::Analytics {

void AppsFlyerObjectScript::Start() {
    AnalyticsServices* services = AnalyticsServices::Current();
    if (services == nullptr || services->attribution == nullptr) return;
    services->attribution->SetIsDebug(isDebug);
    // A null listener means that no conversion callbacks are delivered to this object. Otherwise
    // the service receives a plain pointer to it, which does not keep it alive.
    services->attribution->InitSDK(devKey, appID, getConversionData ? this : nullptr);
    services->attribution->StartSDK();
}

void AppsFlyerObjectScript::Log(const char* methodName, const std::string& text) {
    // The services are looked up again on each call, because a callback may arrive long after
    // Start.
    AnalyticsServices* services = AnalyticsServices::Current();
    if (services != nullptr && services->attribution != nullptr) services->attribution->AFLog(methodName, text);
}

void AppsFlyerObjectScript::onConversionDataSuccess(const std::string& conversionData) {
    Log("didReceiveConversionData", conversionData);
}

void AppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
    Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerObjectScript::onAppOpenAttribution(const std::string& attributionData) {
    Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
    Log("onAppOpenAttributionFailure", error);
}

}  // namespace Ondara::Analytics
