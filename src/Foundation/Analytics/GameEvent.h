#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Analytics/GameEventParameter.h"
#include "Services/Analytics/AttributionService.h"
#include "Services/Analytics/EventAnalyticsService.h"
#include "Services/Analytics/ProgressionAnalyticsService.h"

namespace Ondara::Analytics {

// The app-analytics service's predefined names, as the events use them.
using FirebaseAnalytics = Services::EventAnalyticsService;

// The base of every analytics event: its names and service switches, and the
// dispatcher that sends it, with the shared planet, money and gem values when
// asked, to the app-analytics and the social app-events service. Firing never
// throws: failures are logged.
class GameEvent {
public:
    virtual ~GameEvent() = default;

    virtual std::string EventName() const = 0;
    virtual bool LogToFirebase() const { return true; }
    virtual std::string FirebaseEventName() const { return EventName(); }
    virtual bool LogToFacebook() const { return true; }
    virtual std::string FacebookEventName() const { return EventName(); }

    void Fire(std::vector<GameEventParameter> parameters, bool withPlanetIndex, bool withCurrencyData) const;
    void Fire(GameEventParameter parameter, bool withPlanetIndex, bool withCurrencyData) const;
    void Fire(bool withPlanetIndex, bool withCurrencyData) const;

    static constexpr const char* STORAGE_NOT_READY = "Tried to fire an event before initializing local storage.";
    static constexpr const char* DISPATCH_FAILED =
        "A really important error has been occured! Send this to Oskel immediately! Error Log:\n";

protected:
    constexpr GameEvent() = default;

    // A blank name (empty or white space) falls back to EventName.
    void FireWithNames(const std::string& firebaseName, const std::string& facebookName,
                       std::vector<GameEventParameter> parameters, bool withPlanetIndex, bool withCurrencyData) const;

    // The further reports some events make after the dispatch. They run whatever
    // the dispatcher did; a missing service is skipped and a failing one logged.
    using ProgressionStatus = Services::ProgressionAnalyticsService::ProgressionStatus;
    using ResourceFlowType = Services::ProgressionAnalyticsService::ResourceFlowType;
    static void SendAttributionEvent(const std::string& name, const Services::AttributionService::Values& values = {});
    static void SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02 = {}, const std::string& progression03 = {},
                                     std::optional<int> score = std::nullopt);
    static void SendResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId);
    static void SendDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt);

    // The double rounded to single precision, infinite beyond its range (a plain
    // cast of such a value is undefined behaviour).
    static float ToSingle(double value);
};

}  // namespace Ondara::Analytics
