/*
 * Declares a small client with two body-less GET requests, one for a greeting and one for the
 * database time.
 */
#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/AuthRecords.h"

namespace Ondara::Network::Client {

// Whether the backend answers, and its time.
class AppControllerClient : public ControllerClient {
public:
    // The base receives true here, where the log-in client, which has no token hook, passes false.
    AppControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    Engine::Task<std::optional<std::string>> GetHelloAsync(Engine::CancellationToken cancellationToken = {});
    Engine::Task<DatabaseTimeDto> GetDatabaseTimeAsync(Engine::CancellationToken cancellationToken = {});
};

}  // namespace Ondara::Network::Client
