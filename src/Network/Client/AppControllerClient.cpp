/*
 * Asks the backend for a greeting as plain text and for its database time as a JSON record; both
 * expect status 200.
 */
#include "Network/Client/AppControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<std::optional<std::string>> AppControllerClient::GetHelloAsync(Engine::CancellationToken cancellationToken) {
    // The call lives in the coroutine's frame, so it outlasts the awaited send.
    const ApiCall call{"GET", "/", std::nullopt, TEXT, 200};
    co_return co_await SendForText(call, cancellationToken);
}

Engine::Task<DatabaseTimeDto> AppControllerClient::GetDatabaseTimeAsync(Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/getdbtime", std::nullopt, JSON, 200};
    co_return co_await SendForRecord<DatabaseTimeDto>(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
