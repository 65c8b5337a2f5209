#include "Engine/Async/Async.h"
#include "Network/NetworkManager.h"

namespace Ondara::Network {

// Any failure at all (a refusal, another status, no connection) means no.
Engine::Task<bool> NetworkManager::CheckCheats() {
    Log("Checking cheat status...");
    auto loaded = Engine::Async::WaitUntil([this] { return IsDataLoaded; }, GetCancellationTokenOnDestroy());
    co_await loaded;
    bool allowed = false;
    try {
        // Only the answer counts, not the entry's contents.
        auto status = cheatControllerClient->FindCheatStatusAsync(GetCancellationTokenOnDestroy());
        const Client::Cheat entry = co_await status;
        (void)entry;
        allowed = true;
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        allowed = false;
    }
    Log(allowed ? "Cheats are enabled." : "Cheats are disabled.");
    co_return allowed;
}

}  // namespace Ondara::Network
