#pragma once

namespace Ondara::Network {

// The game-services sign-in of the device. The desktop has no such service:
// the request is remembered and the sign-in never reports a player.
class GameServicesAuthentication {
public:
    bool IsAuthenticationRequested = false;
    bool IsLoggedIn = false;

    void Authenticate() {
        if (IsAuthenticationRequested || IsLoggedIn) return;
        IsAuthenticationRequested = true;
    }
    // The social platform's local player id, as it reads now ("" on the desktop).
    static const char* LocalUserId() { return ""; }
};

}  // namespace Ondara::Network
