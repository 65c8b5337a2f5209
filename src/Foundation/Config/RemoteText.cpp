/*
 * Waits in game time for fetched remote values, up to a limit, then reads the key from whichever
 * config instance is live at that moment.
 */
#include "Foundation/Config/RemoteText.h"

#include "Engine/Async/Async.h"
#include "Foundation/Config/CrashlyticsInit.h"

namespace Ondara {

Engine::Task<std::string> AwaitRemoteText(std::string key, double maxWaitSeconds) {
    // Game time: the wait stands still while the game is paused.
    const double start = Engine::Detail::ClockSeconds(Engine::DelayType::SCALED);
    // The instance is looked up on each check, so one created during the wait still counts.
    auto fetchedOrLate = Engine::Async::WaitUntil([start, maxWaitSeconds] {
        const CrashlyticsInit* config = CrashlyticsInit::Instance;
        return (config != nullptr && config->RemoteConfigFetched()) ||
               Engine::Detail::ClockSeconds(Engine::DelayType::SCALED) - start >= maxWaitSeconds - 1e-6;
    });
    co_await fetchedOrLate;
    const CrashlyticsInit* config = CrashlyticsInit::Instance;
    co_return config != nullptr ? config->GetString(key) : std::string();
}

}  // namespace Ondara
