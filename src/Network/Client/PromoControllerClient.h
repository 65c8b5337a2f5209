#pragma once

#include <optional>
#include <string>

#include "Network/Client/ControllerClient.h"
#include "Network/Client/Promo.h"

namespace Ondara::Network::Client {

// The account's pending promo: fetch it, claim it (which removes it).
class PromoControllerClient : public ControllerClient {
public:
    PromoControllerClient(std::string baseUrl, Engine::HttpClient& httpClient)
        : ControllerClient(std::move(baseUrl), httpClient, true) {}

    Engine::Task<Promo> GetAsync(Engine::CancellationToken cancellationToken = {});
    Engine::Task<void> ClaimAsync(Engine::CancellationToken cancellationToken = {});
};

}  // namespace Ondara::Network::Client
