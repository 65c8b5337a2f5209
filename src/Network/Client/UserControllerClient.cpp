/*
 * Builds one ApiCall per request and awaits SendForRecord, which yields a User for the caller's
 * own account or a FoundViewUserDto for another's. Optional arguments are checked before the call
 * is built, so a missing one sends no request.
 */
#include "Network/Client/UserControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<User> UserControllerClient::CreateAsync(std::optional<CreateUserDto> body, Engine::CancellationToken cancellationToken) {
    // Being in a coroutine body, this throw goes to the task's promise, not straight out of a
    // plain call.
    if (!body) throw ArgumentNullException("body");
    const ApiCall call{"POST", "/users", JsonBody(*body), JSON, 201};
    co_return co_await SendForRecord<User>(call, cancellationToken);
}

Engine::Task<User> UserControllerClient::FindMeAsync(Engine::CancellationToken cancellationToken) {
    // As a local of the coroutine, call stays alive across the suspension until the send has
    // finished.
    const ApiCall call{"GET", "/users/me", std::nullopt, JSON, 200};
    co_return co_await SendForRecord<User>(call, cancellationToken);
}

Engine::Task<User> UserControllerClient::UpdateMeAsync(std::optional<UpdateUserDto> body, Engine::CancellationToken cancellationToken) {
    if (!body) throw ArgumentNullException("body");
    const ApiCall call{"PATCH", "/users/me", JsonBody(*body), JSON, 200};
    co_return co_await SendForRecord<User>(call, cancellationToken);
}

Engine::Task<FoundViewUserDto> UserControllerClient::FindUserByIdAsync(double userId, Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/users/findByUserId/" + PathValue(userId), std::nullopt, JSON, 200};
    co_return co_await SendForRecord<FoundViewUserDto>(call, cancellationToken);
}

Engine::Task<FoundViewUserDto> UserControllerClient::FindUserByFacebookIdAsync(std::optional<std::string> facebookId, Engine::CancellationToken cancellationToken) {
    // Only nullopt counts as missing; an empty string passes this check.
    if (!facebookId) throw ArgumentNullException("facebookId");
    const ApiCall call{"GET", "/users/findByFacebookId/" + PathValue(*facebookId), std::nullopt, JSON, 200};
    co_return co_await SendForRecord<FoundViewUserDto>(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
