/*
 * Carries an event from its Fire call to the analytics services. The Fire overloads all end in
 * FireWithNames, which appends planet, money and gem values from the key store and then logs to
 * the app-analytics and the social service, each only if the event allows it and the service is
 * ready. The Send methods are a separate path: they go through Report to the attribution or
 * progression service and do not look at the key store. On both paths a service's exception is
 * logged and goes no further.
 */
#include "Foundation/Analytics/GameEvent.h"

#include <cmath>
#include <exception>
#include <limits>

#include "Engine/Platform/Log.h"
#include "Engine/Text/Abbreviate.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/AnalyticsServices.h"
#include "Foundation/Analytics/GameEventExtensions.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::Analytics {
namespace {

using Extensions::GameEventExtensions;
using Storage::LocalData;
using Storage::LocalDatabase;

// A text of nothing but white space counts as blank, as an empty one does.
bool IsBlank(const std::string& text) { return Engine::Text::TrimWhiteSpace(text).empty(); }

const AnalyticsServices* CurrentServices() { return AnalyticsServices::Current(); }

// Fills a copy of the holder, so its keys are reused while the parameter kept by AnalyticsManager
// stays without this event's value.
GameEventParameter Shared(const GameEventParameter& holder, ParameterValue value) {
    GameEventParameter parameter = holder;
    parameter.WithValue(std::move(value));
    return parameter;
}

// Lists parameters by their Key, even where the app-analytics service gets another name: a price
// sent under the predefined value name still shows as Price.
std::string FirebaseLogLine(const std::string& name, const std::vector<GameEventParameter>& parameters) {
    std::string line = "Firebase Analytics Logged. Event Name: " + name + " " + "Parameters:\n";
    for (const GameEventParameter& parameter : parameters) {
        line += "Key: " + parameter.Key + " Value: " + GameEventExtensions::ValueText(parameter.Value) + "\n";
    }
    return line;
}

// Service calls outside the dispatcher never reach the game with an error.
template <class Service, class Call>
void Report(std::shared_ptr<Service> AnalyticsServices::*slot, Call call) {
    // The slot is a pointer to a member, so one helper serves the attribution and the progression
    // service. With no services or an empty slot the report is dropped without a log line.
    const AnalyticsServices* services = CurrentServices();
    if (services == nullptr) return;
    // This copy keeps the service alive through the call, even if the call installs other
    // services.
    const std::shared_ptr<Service> service = services->*slot;
    if (!service) return;
    try {
        call(*service);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Analytics] A service report failed: ") + error.what());
    } catch (...) {
        Engine::Log::Error("[Analytics] A service report failed.");
    }
}

}  // namespace

// Both names come from virtual methods, so a subclass sets them without touching the dispatch.
void GameEvent::Fire(std::vector<GameEventParameter> parameters, bool withPlanetIndex, bool withCurrencyData) const {
    FireWithNames(FirebaseEventName(), FacebookEventName(), std::move(parameters), withPlanetIndex, withCurrencyData);
}

void GameEvent::Fire(GameEventParameter parameter, bool withPlanetIndex, bool withCurrencyData) const {
    std::vector<GameEventParameter> parameters;
    parameters.push_back(std::move(parameter));
    Fire(std::move(parameters), withPlanetIndex, withCurrencyData);
}

void GameEvent::Fire(bool withPlanetIndex, bool withCurrencyData) const {
    Fire(std::vector<GameEventParameter>{}, withPlanetIndex, withCurrencyData);
}

// The event's own parameters come first, then planet index, money and gems. Subclasses call this
// directly when the name depends on an argument, as for a product id.
void GameEvent::FireWithNames(const std::string& firebaseName, const std::string& facebookName,
                              std::vector<GameEventParameter> parameters, bool withPlanetIndex,
                              bool withCurrencyData) const {
    // One try covers the whole dispatch: a throw at any step is logged and ends the event there.
    try {
        if (withPlanetIndex || withCurrencyData) {
            LocalDatabase* database = LocalDatabase::Instance;
            // Without a ready key store the whole event is dropped, not just the stored values.
            // The caller is not told, so reports it sends after Fire still go out.
            if (database == nullptr || !database->IsStorageInitialized()) {
                Engine::Log::Error(STORAGE_NOT_READY);
                return;
            }
            if (withPlanetIndex) {
                parameters.push_back(Shared(AnalyticsManager::PlanetIndexParameter, database->GetInt(LocalData::Map)));
            }
            if (withCurrencyData) {
                // Stored texts are outside input: a huge one must not ride along in every event.
                parameters.push_back(Shared(AnalyticsManager::MoneyParameter, Engine::Text::Abbreviate(database->GetString(LocalData::Money))));
                parameters.push_back(Shared(AnalyticsManager::GemParameter, Engine::Text::Abbreviate(database->GetString(LocalData::Diamond))));
            }
        }

        const AnalyticsServices* services = CurrentServices();
        if (services == nullptr) return;
        // Copies: a service call may install other services.
        const auto eventAnalytics = services->eventAnalytics;
        const auto appEvents = services->appEvents;

        // The event's own switch is tested first, then whether the service exists and is ready; an
        // event with this service OFF can still reach the social one below.
        if (LogToFirebase() && eventAnalytics && eventAnalytics->IsReady()) {
            // A blank name falls back to the event's own name, so the service is not given an
            // empty one from here.
            const std::string name = IsBlank(firebaseName) ? EventName() : firebaseName;
            eventAnalytics->LogEvent(name, GameEventExtensions::ToFirebaseParameters(parameters));
            Engine::Log::Info(FirebaseLogLine(name, parameters));
        }

        if (LogToFacebook() && appEvents && appEvents->IsInitialized()) {
            const std::string name = IsBlank(facebookName) ? EventName() : facebookName;
            appEvents->LogAppEvent(name, 1.0f, GameEventExtensions::ToFacebookDictionary(parameters));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(DISPATCH_FAILED) + error.what());
    } catch (...) {
        Engine::Log::Error(std::string(DISPATCH_FAILED) + "unknown error");
    }
}

// Narrows a double without casting a value beyond float range, which C++ leaves undefined: 1e39
// gives infinity. Callers test the result before sending a resource report.
float GameEvent::ToSingle(double value) {
    // Halfway between the largest float and the next power of two rounds to infinity.
    constexpr double overflow = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    // NaN compares false with both limits below, so it needs a test of its own.
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    if (value >= overflow) return std::numeric_limits<float>::infinity();
    if (value <= -overflow) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The lambda borrows the arguments by reference, which holds because Report runs it before
// returning.
void GameEvent::SendAttributionEvent(const std::string& name, const Services::AttributionService::Values& values) {
    Report(&AnalyticsServices::attribution, [&](Services::AttributionService& service) { service.SendEvent(name, values); });
}

// The score stays optional down to the service, so no score is distinct from the 0 sent with a
// Prestige start.
void GameEvent::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, const std::string& progression03,
                                     std::optional<int> score) {
    Report(&AnalyticsServices::progression, [&](Services::ProgressionAnalyticsService& service) {
        service.NewProgressionEvent(status, progression01, progression02, progression03, score);
    });
}

// The amount is passed on as given; callers that narrow a double rule out infinity and NaN first.
void GameEvent::SendResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) {
    Report(&AnalyticsServices::progression, [&](Services::ProgressionAnalyticsService& service) {
        service.NewResourceEvent(flow, currency, amount, itemType, itemId);
    });
}

// Uses the same service slot as progression and resource events, so when that slot is empty all
// three kinds are dropped.
void GameEvent::SendDesignEvent(const std::string& eventId, std::optional<float> value) {
    Report(&AnalyticsServices::progression,
           [&](Services::ProgressionAnalyticsService& service) { service.NewDesignEvent(eventId, value); });
}

}  // namespace Ondara::Analytics
