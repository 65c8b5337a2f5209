/*
 * Declares the typed account calls over ControllerClient. The caller's own account comes back as a
 * full User, others as the smaller FoundViewUserDto.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/User.h"

namespace Ondara::Network::Client {

// Accounts: sign-up, the caller's own account, look-ups of others.
class UserControllerClient : public ControllerClient {
public:
    UserControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    // The body is taken by value, so the coroutine frame holds its own copy and the caller's
    // object may go away before the task ends. Nullopt ends in ArgumentNullException.
    Engine::Task<User> CreateAsync(std::optional<CreateUserDto> body, Engine::CancellationToken cancellationToken = {});
    Engine::Task<User> FindMeAsync(Engine::CancellationToken cancellationToken = {});
    Engine::Task<User> UpdateMeAsync(std::optional<UpdateUserDto> body, Engine::CancellationToken cancellationToken = {});
    Engine::Task<FoundViewUserDto> FindUserByIdAsync(double userId, Engine::CancellationToken cancellationToken = {});
    Engine::Task<FoundViewUserDto> FindUserByFacebookIdAsync(std::optional<std::string> facebookId, Engine::CancellationToken cancellationToken = {});
};

}  // namespace Ondara::Network::Client
