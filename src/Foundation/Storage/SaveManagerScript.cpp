/*
 * Copies the scene's fast-changing values into the key store by running a table of registered
 * steps, in enum order, inside one store transaction. The timer, the app events and the public
 * calls all end in Copy and differ in whether its throttle applies; app events must also pass a
 * gate on scene age. Steps write through SaveWriter, which skips a value the store is known to
 * hold.
 */
#include "Foundation/Storage/SaveManagerScript.h"

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara {

namespace {

constexpr const char* PREFIX = "[SaveManagerScript] ";

struct SaveSteps {
    // Indexed by the numeric value of SaveStep, so the enum's order is the write order. A slot
    // nobody has filled stays an empty function, which Copy skips.
    std::array<SaveManagerScript::Step, static_cast<std::size_t>(SaveStep::COUNT)> steps;
    std::function<bool()> sessionExists;
};

SaveSteps& Registry() { return Engine::Runtime::Require().GetExtension<SaveSteps>(); }

}  // namespace

// The copy runs every 10 s over values that mostly stay the same: a value
// the store already holds is not written again.
void SaveWriter::Amount(const Storage::StoredKey& key, double value, bool writeZero) {
    if (value == 0 && !writeZero) return;
    if (key.KeyType != Storage::StoredKeyType::STRING) {
        store.SetDouble(key, value);  // refused, with the key store's own error
        return;
    }
    // StoredValue has no double alternative, so the amount is kept as text, and Holds must compare
    // that same text.
    std::string text = Engine::Text::ToInvariantString(value);
    if (store.Holds(key, text)) return;
    store.Set(key, text);
}

void SaveWriter::Int(const Storage::StoredKey& key, int value) {
    if (store.Holds(key, value)) return;
    store.Set(key, value);
}

void SaveWriter::TruncatedInt(const Storage::StoredKey& key, double value) {
    constexpr double LOW = std::numeric_limits<int>::min();
    constexpr double HIGH = std::numeric_limits<int>::max();
    const double whole = std::isnan(value) ? 0 : std::trunc(value);
    // The limits are tested as doubles before the cast, because casting an out-of-range double to
    // int is undefined. So 3e9 gives 2147483647 and -7.8 gives -7. NaN is replaced earlier since
    // it would fail both tests and reach the cast.
    Int(key, whole <= LOW ? std::numeric_limits<int>::min() : whole >= HIGH ? std::numeric_limits<int>::max() : static_cast<int>(whole));
}

void SaveManagerScript::SetStep(SaveStep step, Step write) {
    Registry().steps.at(static_cast<std::size_t>(step)) = std::move(write);
}

void SaveManagerScript::SetSessionCheck(std::function<bool()> sessionExists) {
    Registry().sessionExists = std::move(sessionExists);
}

void SaveManagerScript::Start() { StartCoroutine(PeriodicRoutine()); }

Engine::Coroutine SaveManagerScript::PeriodicRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds(SAVE_PERIOD_SECONDS);
        // This wait follows game time but the throttle follows the monotonic clock: at double time
        // scale a tick comes about every 5 real seconds, and one that comes too early is turned
        // away.
        SetSceneToSave();
    }
}

void SaveManagerScript::OnApplicationPause(bool paused) { SaveOnAppEvent(paused); }

// Inverted, because losing focus is the case that must skip the throttle, as pausing is.
void SaveManagerScript::OnApplicationFocus(bool focused) { SaveOnAppEvent(!focused); }

void SaveManagerScript::OnApplicationQuit() { SaveOnAppEvent(true); }

void SaveManagerScript::SaveOnAppEvent(bool always) {
    // The gate applies even when always is set: that flag lifts only the throttle. SaveNow does
    // not pass through here.
    if (Engine::Time::timeSinceLevelLoad() >= EVENT_GATE_SECONDS) Copy(!always);
}

void SaveManagerScript::SetSceneToSave() { Copy(true); }

void SaveManagerScript::SaveNow() { Copy(false); }

void SaveManagerScript::Copy(bool throttled) {
    const SaveSteps& registry = Registry();
    if (IsPlanetChanging || !registry.sessionExists || !registry.sessionExists()) return;
    const double now = Engine::Clock::MonotonicSeconds();
    // Without hasSaved, the initial lastSaveTime of 0 would count as a copy made at clock zero and
    // could hold back the first one.
    if (throttled && hasSaved && now - lastSaveTime < SAVE_PERIOD_SECONDS) return;
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store == nullptr) return;
    // Set after every early return, so a copy that was held back starts no throttle window. A copy
    // at 100 s turns away a throttled one at 104 s and lets one at 110 s through, whether or not
    // its commit is kept.
    hasSaved = true;
    lastSaveTime = now;

    SaveWriter writer(*store);
    // Closes when Copy returns, after the steps and after the report below is queued. AfterCommit
    // needs it still open: outside a transaction it would report success at once.
    Storage::LocalDatabase::Transaction transaction(*store);
    for (const Step& step : registry.steps) {
        if (!step) continue;
        // One faulty part must not cost the rest of the copy.
        try {
            step(writer);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(PREFIX) + "A part of the save failed: " + error.what());
        }
    }
    // The store holds what it held before a refused copy; the managers still
    // hold the values, so the next copy writes them all again.
    store->AfterCommit([](bool kept) {
        if (kept) {
            Engine::Log::Info(std::string(PREFIX) + "Game data saved.");
        } else {
            Engine::Log::Error(std::string(PREFIX) + "Game data could not be saved; the next save tries again.");
        }
    });
}

}  // namespace Ondara
