#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/AuthRecords.h"

namespace Ondara::Network::Client {

// The log-ins: device identifiers in, the account and its bearer token out.
// It has no token hook: its requests carry whatever Authorization the shared
// client already holds.
class AuthControllerClient : public ControllerClient {
public:
    AuthControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, false) {}

    Engine::Task<FoundAuthUserDto> AuthByDeviceIdAsync(std::optional<AuthRequestDto> body, Engine::CancellationToken cancellationToken = {});
    Engine::Task<FoundAuthUserDto> AuthByGoogleIdAsync(std::optional<AuthRequestDto> body, Engine::CancellationToken cancellationToken = {});
    Engine::Task<FoundAuthUserDto> AuthByAppleIdAsync(std::optional<AuthRequestDto> body, Engine::CancellationToken cancellationToken = {});

private:
    Engine::Task<FoundAuthUserDto> LogIn(const char* path, std::optional<AuthRequestDto> body, Engine::CancellationToken cancellationToken);
};

}  // namespace Ondara::Network::Client
