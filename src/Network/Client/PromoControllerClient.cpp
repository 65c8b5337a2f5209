/*
 * Reads and claims the caller's promo with two requests on one path, told apart by the HTTP
 * method.
 */
#include "Network/Client/PromoControllerClient.h"

namespace Ondara::Network::Client {

Engine::Task<Promo> PromoControllerClient::GetAsync(Engine::CancellationToken cancellationToken) {
    const ApiCall call{"GET", "/promo/me", std::nullopt, JSON, 200};
    co_return co_await SendForRecord<Promo>(call, cancellationToken);
}

Engine::Task<void> PromoControllerClient::ClaimAsync(Engine::CancellationToken cancellationToken) {
    // Gives back no record, so a caller that needs the patch has to fetch it first.
    const ApiCall call{"DELETE", "/promo/me", std::nullopt, nullptr, 200};
    co_await SendForNothing(call, cancellationToken);
}

}  // namespace Ondara::Network::Client
