#pragma once

#include <string>

#include "Economy/Views/CloudSaveView.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Network/Client/BearerTokenSource.h"

namespace Ondara::Network {

// Stand-in until its subsystem is built: the session's cloud-save check (ShouldWaitForCloudSave) and bearer token (Token).
// The backend session, as far as other parts ask about it: the cloud-save
// check. Sign-in and the online features come with the session.
class NetworkManager : public Engine::PersistentSingleton<NetworkManager, CloudSaveView>, public Client::BearerTokenSource {
public:
    using Engine::PersistentSingleton<NetworkManager, CloudSaveView>::Instance;

    // The bearer token of the signed-in account; empty until the sign-in.
    std::string Token;
    const std::string& BearerToken() const override { return Token; }

    static constexpr float CLOUD_CHECK_GRACE_SECONDS = 5;

    bool IsThereCloudSave = false;
    bool IsCloudDataProcessed = false;

    // Whether a cloud copy may still be offered: with one found, until it is
    // processed; with none found yet, until the check ends or 5 s have passed
    // since the scene loaded.
    bool ShouldWaitForCloudSave() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Ondara::Network
