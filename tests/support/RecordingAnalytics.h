/*
 * Stands in for the analytics services and keeps what the calls passed, so that a test can compare
 * it afterwards. Code under test reaches the fakes through the AnalyticsServices value that
 * RecordingAnalytics builds, while the test reads the same objects through its shared pointers.
 * Each fake's fail flag makes its event calls throw before they enter the calls list; start-up
 * calls ignore it. No lock guards the lists, so calls and checks belong on one thread.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Analytics/AnalyticsServices.h"
#include "Services/Analytics/AppEventsService.h"
#include "Services/Analytics/AttributionService.h"
#include "Services/Analytics/EventAnalyticsService.h"
#include "Services/Analytics/ProgressionAnalyticsService.h"

namespace Testing {

// Fakes of the four analytics services that record every call. Each can be
// made not ready and told to fail (throw) on its calls.
class RecordingEventAnalytics : public Services::EventAnalyticsService {
public:
    struct Call {
        std::string name;
        std::vector<Parameter> parameters;
    };

    bool IsReady() const override { return ready; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        // Thrown before the push, so a failed call leaves nothing in calls.
        if (fail) throw std::runtime_error("event analytics failed");
        calls.push_back({name, parameters});
    }

    // Only reported by IsReady. LogEvent does not look at it, so an event sent while not ready is
    // still recorded and a test can notice it.
    bool ready = true;
    bool fail = false;
    std::vector<Call> calls;
};

class RecordingAppEvents : public Services::AppEventsService {
public:
    struct Call {
        std::string name;
        std::optional<float> valueToSum;
        Parameters parameters;
    };

    bool IsInitialized() const override { return initialized; }
    // Completes at once unless completeInit is off; then CompleteInit finishes it.
    void Init(std::function<void()> onInitComplete) override {
        ++initCalls;
        // Stored even when completion is immediate, because CompleteInit takes the callback from
        // here. A second Init before completion replaces the first callback.
        pendingInit = std::move(onInitComplete);
        if (completeInit) CompleteInit();
    }
    void CompleteInit() {
        initialized = true;
        // The member is emptied before the callback runs, so completing twice calls it once, and a
        // callback that calls Init again does not have its new one wiped. An empty callback is
        // skipped.
        if (auto done = std::exchange(pendingInit, {})) done();
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) override {
        if (fail) throw std::runtime_error("app events failed");
        calls.push_back({name, valueToSum, parameters});
    }

    // Starts true, so a test of the start-up path has to set it false first; Init then turns it
    // true through CompleteInit.
    bool initialized = true;
    bool completeInit = true;
    bool fail = false;
    int initCalls = 0;
    int activations = 0;
    std::function<void()> pendingInit;
    std::vector<Call> calls;
};

class RecordingAttribution : public Services::AttributionService {
public:
    struct Call {
        std::string name;
        Values values;
    };

    // Debug, init and start calls share the steps list, which lets a test check their order
    // relative to each other, e.g. "debug on", then the init line, then "start".
    void SetIsDebug(bool debug) override { steps.push_back(std::string("debug ") + (debug ? "on" : "off")); }
    void InitSDK(const std::string& devKey, const std::string& appId, Services::ConversionDataListener* callbacks) override {
        // Kept as a bare pointer for the test to call back through; it is not owned, so the
        // listener must outlive that use.
        listener = callbacks;
        steps.push_back("init " + devKey + " " + appId + (callbacks != nullptr ? " with callbacks" : " without callbacks"));
    }
    void StartSDK() override { steps.push_back("start"); }
    void SendEvent(const std::string& name, const Values& values) override {
        if (fail) throw std::runtime_error("attribution failed");
        calls.push_back({name, values});
    }
    void AFLog(const std::string& methodName, const std::string& text) override { logLines.push_back(methodName + ": " + text); }

    bool fail = false;
    std::vector<Call> calls;
    std::vector<std::string> steps;  // the start-up calls, in order
    Services::ConversionDataListener* listener = nullptr;
    std::vector<std::string> logLines;
};

// Records each call as one line of text, e.g. "progression Complete Planet - - 2",
// "resource Sink Money 10 colony 1", "design GameplayTime 15" (a "-" for what is not given).
class RecordingProgression : public Services::ProgressionAnalyticsService {
public:
    void Initialize() override { ++initializeCalls; }
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03,
                             std::optional<int> score) override {
        // An absent score gives "-", but a score of 0 gives "0", so the two stay distinct in the
        // line.
        Record("progression " + std::string(StatusName(status)) + " " + progression01 + " " + OrDash(progression02) +
               " " + OrDash(progression03) + " " + (score ? std::to_string(*score) : "-"));
    }
    void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override {
        // Keeps the exact float, since the text line holds at most six decimals. It is stored
        // before Record can throw, so with fail set amounts still grows while calls does not.
        amounts.push_back(amount);
        Record("resource " + std::string(FlowName(flow)) + " " + currency + " " + Number(amount) + " " + itemType +
               " " + itemId);
    }
    void NewDesignEvent(const std::string& eventId, std::optional<float> value) override {
        Record("design " + eventId + " " + (value ? Number(*value) : "-"));
    }
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override {
        Record("business " + currency + " " + std::to_string(amount) + " " + itemType + " " + itemId + " " + cartType);
    }

    bool fail = false;
    int initializeCalls = 0;
    std::vector<std::string> calls;
    std::vector<float> amounts;  // of the resource events

private:
    // The one place where event lines are stored or refused, so fail acts alike on progression,
    // resource, design and business events.
    void Record(std::string line) {
        if (fail) throw std::runtime_error("progression analytics failed");
        calls.push_back(std::move(line));
    }
    static std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }
    // Shortens the six decimals of std::to_string: 10 becomes "10.000000", then "10.", then "10",
    // while 0.5 becomes "0.5". The decimal point stops the trimming, so the zero of 10 survives.
    // Amounts that round to zero at six decimals print as zero.
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

// Shared ownership keeps the fakes readable by the test even after the services that used them are
// gone.
struct RecordingAnalytics {
    std::shared_ptr<RecordingEventAnalytics> eventAnalytics = std::make_shared<RecordingEventAnalytics>();
    std::shared_ptr<RecordingAppEvents> appEvents = std::make_shared<RecordingAppEvents>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
    std::shared_ptr<RecordingProgression> progression = std::make_shared<RecordingProgression>();

    // Hands over the same four fakes on every call, so whatever is installed records into the
    // members above.
    Ondara::Analytics::AnalyticsServices Services() const { return {eventAnalytics, appEvents, attribution, progression}; }
    // Into the current runtime.
    void Install() const { Ondara::Analytics::AnalyticsServices::Install(Services()); }
};

}  // namespace Testing
