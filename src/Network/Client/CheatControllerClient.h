#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/Cheat.h"

namespace Ondara::Network::Client {

// Whether the signed-in account is on the developer allow-list: its entry, or
// ApiException (403 for an account that is not on it).
class CheatControllerClient : public ControllerClient {
public:
    CheatControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    Engine::Task<Cheat> FindCheatStatusAsync(Engine::CancellationToken cancellationToken = {});
};

}  // namespace Ondara::Network::Client
