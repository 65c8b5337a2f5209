#pragma once

#include "Engine/Net/HttpClient.h"

namespace Ondara::Network::Client {

// Puts the session's bearer token on the shared HTTP client.
class TokenInjector {
public:
    // Without a token (none yet, or empty) the default headers stay as they
    // are, an earlier Authorization value included; otherwise Authorization
    // becomes "Bearer " + token for every later request of the client.
    static void Inject(Engine::HttpClient& httpClient);
};

}  // namespace Ondara::Network::Client
