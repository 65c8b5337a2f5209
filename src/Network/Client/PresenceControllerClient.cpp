/*
 * Reports this account's presence and reads that of others, one HTTP request per operation. Login
 * and heartbeat discard the answer and need a 204, while the lookups return records. Nothing here
 * repeats the heartbeat; the caller sets its rhythm.
 */
#include "Network/Client/PresenceControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<void> PresenceControllerClient::LoginAsync(std::optional<PresenceLoginDto> body, Engine::CancellationToken cancellationToken) {
    if (!body) throw ArgumentNullException("body");
    const ApiCall call{"POST", "/presences/me/login", JsonBody(*body), nullptr, 204};
    co_await SendForNothing(call, cancellationToken);
}

Engine::Task<void> PresenceControllerClient::HeartbeatAsync(Engine::CancellationToken cancellationToken) {
    // A GET without body or Accept header; the path has no user id.
    const ApiCall call{"GET", "/presences/me/heartbeat", std::nullopt, nullptr, 204};
    co_await SendForNothing(call, cancellationToken);
}

Engine::Task<MultiplePresenceResponseDto> PresenceControllerClient::GetMultipleAsync(std::optional<MultiplePresenceRequestDto> body, Engine::CancellationToken cancellationToken) {
    if (!body) throw ArgumentNullException("body");
    // A lookup sent as POST, with the request in the body, so its success status is 201, not the
    // 200 of the single lookups.
    const ApiCall call{"POST", "/presences/getMultiple", JsonBody(*body), JSON, 201};
    co_return co_await SendForRecord<MultiplePresenceResponseDto>(call, cancellationToken);
}

Engine::Task<FoundPresenceDto> PresenceControllerClient::GetMeAsync(Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/presences/me", std::nullopt, JSON, 200};
    co_return co_await SendForRecord<FoundPresenceDto>(call, cancellationToken);
}

Engine::Task<FoundPresenceDto> PresenceControllerClient::GetOtherAsync(double userId, Engine::CancellationToken cancellationToken) {
    // User 42 gives "/presences/42"; the answer has the same record type as GetMeAsync.
    const ApiCall call{"GET", "/presences/" + PathValue(userId), std::nullopt, JSON, 200};
    co_return co_await SendForRecord<FoundPresenceDto>(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
