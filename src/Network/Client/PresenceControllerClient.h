/*
 * Declares the calls that log a presence in, keep it alive and read it back, on top of a
 * ControllerClient that receives the base URL and HTTP client.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/PresenceRecords.h"

namespace Ondara::Network::Client {

// Presence: the login with the app version, heartbeats, and who is online.
class PresenceControllerClient : public ControllerClient {
public:
    PresenceControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    Engine::Task<void> LoginAsync(std::optional<PresenceLoginDto> body, Engine::CancellationToken cancellationToken = {});
    Engine::Task<void> HeartbeatAsync(Engine::CancellationToken cancellationToken = {});
    // An answer read from JSON has its list filled, since presences is a required member that may
    // not be null.
    Engine::Task<MultiplePresenceResponseDto> GetMultipleAsync(std::optional<MultiplePresenceRequestDto> body, Engine::CancellationToken cancellationToken = {});
    Engine::Task<FoundPresenceDto> GetMeAsync(Engine::CancellationToken cancellationToken = {});
    // The id is a double, as in FoundPresenceDto, so one read from a record passes without
    // conversion.
    Engine::Task<FoundPresenceDto> GetOtherAsync(double userId, Engine::CancellationToken cancellationToken = {});
};

}  // namespace Ondara::Network::Client
