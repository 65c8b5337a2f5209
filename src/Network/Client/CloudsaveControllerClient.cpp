/*
 * Moves the save text both ways, read as plain text and written as JSON, with 200 expected for the
 * read and 202 for the write.
 */
#include "Network/Client/CloudsaveControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<std::optional<std::string>> CloudsaveControllerClient::GetCloudSaveAsync(Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/cloudsave/me", std::nullopt, TEXT, 200};
    co_return co_await SendForText(call, cancellationToken);
}

Engine::Task<void> CloudsaveControllerClient::SaveCloudSaveAsync(std::optional<std::string> body, Engine::CancellationToken cancellationToken) {
    if (!body) throw ArgumentNullException("body");
    // Json(*body) makes one JSON string, so a save that is itself JSON arrives quoted and escaped,
    // not as an object.
    const ApiCall call{"POST", "/cloudsave/me", ToJsonText(Json(*body)), nullptr, 202};
    co_await SendForNothing(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
