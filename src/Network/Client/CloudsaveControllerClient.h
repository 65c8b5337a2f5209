#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"

namespace Ondara::Network::Client {

// The cloud copy of the save, for the account of the bearer token. The save
// travels as text: uploaded as one JSON string, fetched back as it is stored.
class CloudsaveControllerClient : public ControllerClient {
public:
    CloudsaveControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    Engine::Task<std::optional<std::string>> GetCloudSaveAsync(Engine::CancellationToken cancellationToken = {});
    Engine::Task<void> SaveCloudSaveAsync(std::optional<std::string> body, Engine::CancellationToken cancellationToken = {});
};

}  // namespace Ondara::Network::Client
