/*
 * Declares a client with two operations that take a request record and give back the backend's
 * answer record, on top of the shared request handling.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/NotificationRecords.h"

namespace Ondara::Network::Client {

// Server-scheduled push notifications: schedule one for this device, withdraw one.
class NotificationsControllerClient : public ControllerClient {
public:
    // The final true turns on the token hook, which runs before each request.
    NotificationsControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    // The body is optional in type only: passing none throws ArgumentNullException before a
    // request is built.
    Engine::Task<CreateNotificationResponseDto> CreateNotificationForMeAsync(std::optional<CreateNotificationRequestDto> body, Engine::CancellationToken cancellationToken = {});
    Engine::Task<CancelNotificationResponseDto> CancelNotificationAsync(std::optional<CancelNotificationRequestDto> body, Engine::CancellationToken cancellationToken = {});
};

}  // namespace Ondara::Network::Client
