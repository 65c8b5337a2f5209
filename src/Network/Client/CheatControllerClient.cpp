/*
 * Fetches the caller's own entry with one GET; a 403 fails with the fixed message below, other
 * unexpected statuses with the general one.
 */
#include "Network/Client/CheatControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<Cheat> CheatControllerClient::FindCheatStatusAsync(Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/cheats/me", std::nullopt, JSON, 200, 403, "A server side error occurred."};
    co_return co_await SendForRecord<Cheat>(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
