/*
 * Sends both operations to one path, where the HTTP method tells them apart: POST schedules and
 * expects 201, DELETE withdraws and expects 200.
 */
#include "Network/Client/NotificationsControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<CreateNotificationResponseDto> NotificationsControllerClient::CreateNotificationForMeAsync(std::optional<CreateNotificationRequestDto> body, Engine::CancellationToken cancellationToken) {
    // Has to come before *body below, since dereferencing an empty optional is undefined
    // behaviour.
    if (!body) throw ArgumentNullException("body");
    const ApiCall call{"POST", "/notifications/me", JsonBody(*body), JSON, 201};
    co_return co_await SendForRecord<CreateNotificationResponseDto>(call, cancellationToken);
}

Engine::Task<CancelNotificationResponseDto> NotificationsControllerClient::CancelNotificationAsync(std::optional<CancelNotificationRequestDto> body, Engine::CancellationToken cancellationToken) {
    if (!body) throw ArgumentNullException("body");
    // This DELETE carries a JSON body, because the path doesn't say which notification is meant.
    const ApiCall call{"DELETE", "/notifications/me", JsonBody(*body), JSON, 200};
    co_return co_await SendForRecord<CancelNotificationResponseDto>(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
