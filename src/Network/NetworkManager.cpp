#include "Network/NetworkManager.h"

#include "Engine/Time/Time.h"

namespace Ondara::Network {

void NetworkManager::Awake() { Client::BearerTokenSource::Instance = this; }

void NetworkManager::OnDestroy() {
    if (Client::BearerTokenSource::Instance == this) Client::BearerTokenSource::Instance = nullptr;
}

bool NetworkManager::ShouldWaitForCloudSave() const {
    if (IsThereCloudSave) return !IsCloudDataProcessed;
    if (IsCloudDataProcessed) return false;
    return Engine::Time::timeSinceLevelLoad() < CLOUD_CHECK_GRACE_SECONDS;
}

}  // namespace Ondara::Network
