/*
 * Sends the three kinds of log-in through one shared method; they differ only in path. Each posts
 * its request as JSON and turns the answer into an account record.
 */
#include "Network/Client/AuthControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<FoundAuthUserDto> AuthControllerClient::LogIn(const char* path, std::optional<AuthRequestDto> body,
                                                           Engine::CancellationToken cancellationToken) {
    // A missing body fails here, before a request is built, and makes the dereference below valid.
    if (!body) throw ArgumentNullException("body");
    // Log-ins expect status 201, not the 200 of the plain GET calls.
    const ApiCall call{"POST", path, JsonBody(*body), JSON, 201};
    co_return co_await SendForRecord<FoundAuthUserDto>(call, cancellationToken);
}

Engine::Task<FoundAuthUserDto> AuthControllerClient::AuthByDeviceIdAsync(std::optional<AuthRequestDto> body, Engine::CancellationToken cancellationToken) {
    co_return co_await LogIn("/auth/device", std::move(body), cancellationToken);
}

Engine::Task<FoundAuthUserDto> AuthControllerClient::AuthByGoogleIdAsync(std::optional<AuthRequestDto> body, Engine::CancellationToken cancellationToken) {
    co_return co_await LogIn("/auth/google", std::move(body), cancellationToken);
}

Engine::Task<FoundAuthUserDto> AuthControllerClient::AuthByAppleIdAsync(std::optional<AuthRequestDto> body, Engine::CancellationToken cancellationToken) {
    co_return co_await LogIn("/auth/apple", std::move(body), cancellationToken);
}

}  // namespace Ondara::Network::Client
