#pragma once

#include <functional>
#include <string>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/SceneSingleton.h"
#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Storage {
class LocalDatabase;
}

namespace Ondara {

// The parts of the periodic copy, in the order they write. Each is filled in
// by the scene contributor of the subsystem that owns the values
// (SaveManagerScript::SetStep); a part whose owner is not built yet, or whose
// manager is absent from the scene, writes nothing.
enum class SaveStep {
    DIAMOND,
    MINERAL,
    MONEY,
    METEOR_DIAMOND,
    METEOR_MONEY,
    PRESTIGE_GATHERED,
    PRESTIGE_STABLE,
    LIFETIME_EARNINGS,
    LIFETIME_GEM_EARNINGS,
    METEOR_TAKE_DOWNS,
    TIME_TRAVEL_NUM,
    GATHERED_GEM,
    BANK_LEVEL,
    EPIC_RESEARCH_LEVELS,
    SILO_TUTORIAL,
    GEM_TUTORIAL,
    GEM_REWARD,
    ROCKET_TUTORIAL,
    COLONIES_TUTORIAL,
    SHIPPING_TUTORIAL,
    RESEARCH_TUTORIAL,
    TUTORIAL_PERM,
    MAP,
    COLONY_POPULATIONS,
    VEHICLE_SIZE,
    COLONY_LEVELS,
    VEHICLE_LEVELS,
    SOLAR_SNAPSHOT,
    COUNT
};

// What a step writes with: the key store's writes as the copy makes them.
class SaveWriter {
public:
    explicit SaveWriter(Storage::LocalDatabase& store) : store(store) {}

    // An amount as double text; a zero is left out unless writeZero (a stored
    // non-zero amount then stays until its owner writes it).
    void Amount(const Storage::StoredKey& key, double value, bool writeZero = false);
    void Int(const Storage::StoredKey& key, int value);
    // A double truncated toward zero (12.9 is 12), saturating at the int range; NaN is 0.
    void TruncatedInt(const Storage::StoredKey& key, double value);

private:
    Storage::LocalDatabase& store;
};

// The save cycle of the game scene: copies the managers' fast-changing values
// into the key store every 10 s of game time (the first 10 s after the scene
// starts), and on pause, resume, focus change and quit once the scene has run
// 3 s. A periodic, resume or focus-gain copy less than 10 s after the
// previous one (monotonic clock, so a clock set back never stops saving) does
// nothing; the copies at pause, focus loss and quit always run, since the
// game may not come back from them. No copy during a planet change or without
// a backend session. One copy is one commit of the store.
class SaveManagerScript : public Engine::SceneSingleton<SaveManagerScript> {
public:
    using Step = std::function<void(SaveWriter&)>;

    static constexpr float SAVE_PERIOD_SECONDS = 10;
    static constexpr float EVENT_GATE_SECONDS = 3;

    bool IsPlanetChanging = false;

    // Runs one copy (see the class comment for when it is held back).
    void SetSceneToSave();
    // Runs one copy whatever the time since the last: for the moments after
    // which the process may end before the next one (quit, pause, focus loss,
    // a claim that must be kept whole).
    void SaveNow();

    // Fills in one part of the copy, replacing what it had. The registry
    // belongs to the runtime, so it outlives scene loads.
    static void SetStep(SaveStep step, Step write);
    // A part that reads scene singleton T when the copy runs, and is skipped
    // while T::Instance is absent:
    //   SetStep(SaveStep::MAP, WhileExists<StoryManager>([](SaveWriter& w, StoryManager& m) { ... }));
    template <typename T, typename Write>
    static Step WhileExists(Write write) {
        return [write](SaveWriter& out) {
            if (T* manager = T::Instance) write(out, *manager);
        };
    }
    // How the copy asks whether the backend session exists; none set: it does not.
    static void SetSessionCheck(std::function<bool()> sessionExists);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    Engine::Coroutine PeriodicRoutine();
    void SaveOnAppEvent(bool always);
    void Copy(bool throttled);

    bool hasSaved = false;
    double lastSaveTime = 0;  // monotonic seconds of the last copy
};

}  // namespace Ondara

namespace Ondara::Storage {
using Ondara::SaveManagerScript;
}
