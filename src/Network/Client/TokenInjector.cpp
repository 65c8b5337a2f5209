/*
 * Copies the current bearer token, if there is one, into an HTTP client's default headers.
 */
#include "Network/Client/TokenInjector.h"

#include "Network/Client/BearerTokenSource.h"

namespace Ondara::Network::Client {

void TokenInjector::Inject(Engine::HttpClient& httpClient) {
    if (BearerTokenSource::Instance == nullptr) return;
    const std::string& token = BearerTokenSource::Instance->BearerToken();
    if (token.empty()) return;
    // A token that changes later needs another Inject.
    httpClient.DefaultRequestHeaders().Set("Authorization", "Bearer " + token);
}

}  // namespace Ondara::Network::Client
