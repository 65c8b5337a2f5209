/*
 * A coroutine resumes the stored count, reports a mark when the count stands on one, then advances
 * and stores it once a second. The count lives in local storage, so it carries over between runs;
 * without a database at the start nothing is counted.
 */
#include "Foundation/Analytics/Hosts/GameplayTimeTracker.h"

#include <cmath>
#include <exception>

#include "Engine/Platform/Log.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::Analytics {

namespace {

using Storage::LocalData;
using Storage::LocalDatabase;

// The stored count; a text that is no count (outside input) counts from 0.
double StoredCount(LocalDatabase& store) {
    try {
        const double t = store.GetDouble(LocalData::GameplayTime);
        // Infinities, NaN and negative numbers fall through to the warning, as a failed read does.
        if (std::isfinite(t) && t >= 0) return t;
    } catch (const std::exception&) {
    }
    Engine::Log::Warning("[GameplayTimeTracker] The stored play time is not a count of seconds; counting from 0.");
    return 0;
}

}  // namespace

bool GameplayTimeTracker::IsMark(double t) {
    if (t <= 0) return false;
    // The step changes after 450: 465 is a multiple of 15 but leaves 15 when divided by 50, so it
    // is no mark.
    return t <= 450 ? std::fmod(t, 15) == 0 : std::fmod(t, 50) == 0;
}

void GameplayTimeTracker::Start() { StartCoroutine(CountRoutine()); }

Engine::Coroutine GameplayTimeTracker::CountRoutine() {
    if (LocalDatabase::Instance == nullptr) co_return;
    double t = StoredCount(*LocalDatabase::Instance);
    if (t >= LAST_MARK) co_return;
    while (true) {
        // The mark is reported before the count moves on. At 15 the event fires and 16 is stored,
        // so a restart does not report 15 again.
        if (IsMark(t)) AnalyticsManager::GameplayTimeEvent.Fire(static_cast<float>(t));
        if (t >= LAST_MARK) co_return;
        t += 1;
        // Checked on each round, since the database may go away while the coroutine waits.
        if (LocalDatabase::Instance != nullptr) LocalDatabase::Instance->SetDouble(LocalData::GameplayTime, t);
        co_await Engine::WaitForSeconds(1);
    }
}

}  // namespace Ondara::Analytics
