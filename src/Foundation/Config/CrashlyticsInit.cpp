/*
 * Drives remote configuration through a chain of coroutines and reads its values with checks.
 * Awake installs the defaults and starts StartUp, which waits for the dependency check;
 * InitializeRemoteConfig then fetches, and FetchComplete writes the values into the managers.
 * Service callbacks store their answers in shared objects that the coroutines wait on, under a
 * token cancelled when this object is destroyed. A failure in fetching or handing out is logged in
 * InitializeRemoteConfig and leaves remoteConfigFetched false. Numeric reads pass through
 * ConvertDouble, and an unusable value ends in DefaultInstead.
 */
#include "Foundation/Config/CrashlyticsInit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "Engine/Async/Async.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Services/RemoteConfig/LocalRemoteConfigService.h"

namespace Ondara {

namespace {

struct RemoteConfigState {
    std::shared_ptr<Services::RemoteConfigService> service;
};

// Creates the local service on first use if none was given, or if UseService was last handed null.
Services::RemoteConfigService& Service() {
    RemoteConfigState& state = Engine::Runtime::Require().GetExtension<RemoteConfigState>();
    if (!state.service) {
        state.service = std::make_shared<Services::LocalRemoteConfigService>(
            std::filesystem::path(Engine::Application::persistentDataPath()) / "remote_config.json");
    }
    return *state.service;
}

// Filled in by the fetch callback and read by the waiting coroutine; ok and error mean something
// only once done is true.
struct FetchOutcome {
    bool done = false;
    bool ok = false;
    std::string error;
};

void Info(const std::string& text) { Engine::Log::Info(CrashlyticsInit::LogPrefix + text); }

// A value quoted in a warning: a designer's typo, not a whole document.
std::string Quoted(const std::string& text) {
    constexpr std::size_t SHOWN = 40;
    return "\"" + (text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text) + "\"";
}

}  // namespace

// Has to run before Awake: the defaults are installed once, in whichever service is current then.
void CrashlyticsInit::UseService(std::shared_ptr<Services::RemoteConfigService> service) {
    Engine::Runtime::Require().GetExtension<RemoteConfigState>().service = std::move(service);
}

void CrashlyticsInit::Awake() {
    // The defaults go in before anything can read a value, whatever the
    // dependency check will say. The sequence starts here rather than before
    // the first frame, so that the session waking next in this scene reads
    // the fetched "url_v3" wherever the fetch answers at once.
    Info("Initializing default remote config values.");
    std::map<std::string, Services::RemoteConfigDefault> defaults(CompiledDefaults().begin(), CompiledDefaults().end());
    Service().SetDefaults(defaults);
    Info("Default remote config values initialized.");
    // Nothing awaits the task, so StartUp and the coroutines below it have to log their own
    // failures.
    StartUp(GetCancellationTokenOnDestroy()).Forget();
}

// The awaiters are named locals: g++ 12 destroys a temporary one twice (and
// with it the predicate's copy of what it shares).
Engine::Task<void> CrashlyticsInit::StartUp(Engine::CancellationToken token) {
    // Shared ownership keeps the answer's storage alive even if the callback comes after the
    // coroutine has been cancelled.
    auto status = std::make_shared<std::optional<std::string>>();
    Service().CheckDependencies([status](const std::string& answer) { *status = answer; });
    auto checked = Engine::Async::WaitUntil([status] { return status->has_value(); }, token);
    co_await checked;
    if (**status != Services::RemoteConfigService::AVAILABLE) {
        Engine::Log::Error(LogPrefix + std::string("Could not resolve all Firebase dependencies: ") + **status);
        co_return;
    }
    firebaseInitialized = true;
    Info("Firebase has initialized.");
    Engine::Task<void> initialized = InitializeRemoteConfig(token);
    co_await initialized;
}

Engine::Task<void> CrashlyticsInit::InitializeRemoteConfig(Engine::CancellationToken token) {
    try {
        Info("Fetching Firebase remote config values.");
        auto outcome = std::make_shared<FetchOutcome>();
        Service().FetchAndActivate([outcome](bool ok, const std::string& error) {
            outcome->done = true;
            outcome->ok = ok;
            outcome->error = error;
        });
        auto fetched = Engine::Async::WaitUntil([outcome] { return outcome->done; }, token);
        co_await fetched;
        // Throwing sends a failed fetch down the same logging path as a failed row.
        if (!outcome->ok) throw std::runtime_error(outcome->error);
        Info("Firebase remote config values fetched.");
        Engine::Task<void> handedOut = FetchComplete(token);
        co_await handedOut;
    } catch (const Engine::OperationCanceledException&) {
        throw;  // the app is closing: nothing to report
    } catch (const std::exception& failure) {
        Engine::Log::Error(LogPrefix +
                           std::string("An error occured while fetching Firebase remote config values. Exception: ") +
                           failure.what());
    }
}

Engine::Task<void> CrashlyticsInit::FetchComplete(Engine::CancellationToken token) {
    Info("Waiting for loading scene to end.");
    auto gameSceneRuns = Engine::Async::WaitUntil([] { return !SceneHelper::IsLoadingScene(); }, token);
    co_await gameSceneRuns;
    const std::string* waitedFor = nullptr;
    for (const RemoteValueRow& row : distribution) {
        // Neighbouring rows of one manager share a single wait: rows for A, A, B wait for A once
        // and then for B. Rows ordered A, B, A would wait for A again, so a manager's rows belong
        // together.
        if (waitedFor == nullptr || *waitedFor != row.manager) {
            waitedFor = &row.manager;
            Info("Waiting for " + row.manager);
            auto managerLive = Engine::Async::WaitUntil(row.managerLive, token);
            co_await managerLive;
        }
        try {
            row.write(*this);
        } catch (const std::exception& failure) {
            // Names the row by its first key, or by its manager if it lists none. The rethrow
            // stops the remaining rows, while those already written keep their new values.
            const std::string keys = row.keys.empty() ? row.manager : row.keys.front();
            throw std::runtime_error("handing out " + keys + ": " + failure.what());
        }
    }
    Info("Remote config values loaded.");
    // Set last, so a true flag means that every row was written.
    remoteConfigFetched = true;
}

std::string CrashlyticsInit::GetString(const std::string& key) const { return Service().GetString(key); }

bool CrashlyticsInit::GetBool(const std::string& key) const { return Service().GetBool(key); }

double CrashlyticsInit::ConvertDouble(const std::string& key) const {
    std::string text = GetString(key);
    // Lets a decimal comma through: "0,055" is read as 0.055.
    std::ranges::replace(text, ',', '.');
    double value = 0;
    if (Engine::Text::TryParseInvariantDouble(text, value) && std::isfinite(value)) return value;
    return DefaultInstead(key, "is not a number");
}

double CrashlyticsInit::CheckedNumber(const std::string& key, double low, double high) const {
    const double value = ConvertDouble(key);
    // Both bounds are inclusive. The default that stands in is not checked against them, so it has
    // to fit the field by itself.
    return value >= low && value <= high ? value : DefaultInstead(key, "is negative or too large for its field");
}

double CrashlyticsInit::DefaultInstead(const std::string& key, const char* reason) const {
    const auto& defaults = CompiledDefaults();
    const auto entry = std::ranges::find(defaults, key, &Defaults::value_type::first);
    const long* whole = entry != defaults.end() ? std::get_if<long>(&entry->second) : nullptr;
    const double* fraction = entry != defaults.end() ? std::get_if<double>(&entry->second) : nullptr;
    // Reached for an unknown key as well as for one whose default is a bool or a string. Thrown
    // while a row is being written, it ends the handing out.
    if (whole == nullptr && fraction == nullptr) throw std::invalid_argument("\"" + key + "\" has no numeric default");
    const double used = whole != nullptr ? static_cast<double>(*whole) : *fraction;
    Engine::Log::Warning(LogPrefix + std::string("The remote value of \"") + key + "\", " + Quoted(GetString(key)) + ", " +
                         reason + "; using its default " + Engine::Text::ToInvariantString(used) + ".");
    return used;
}

template <>
double CrashlyticsInit::FieldValue<double>(const std::string& key) const {
    return CheckedNumber(key, 0, std::numeric_limits<double>::max());
}

template <>
float CrashlyticsInit::FieldValue<float>(const std::string& key) const {
    // The upper bound is checked while the value is still a double, so the narrowing cannot
    // overflow.
    return static_cast<float>(CheckedNumber(key, 0, std::numeric_limits<float>::max()));
}

template <>
int CrashlyticsInit::FieldValue<int>(const std::string& key) const {
    // Below 2^31 the value truncates to an int.
    const double value = CheckedNumber(key, 0, std::nextafter(2147483648.0, 0.0));
    return static_cast<int>(std::trunc(value));
}

}  // namespace Ondara
