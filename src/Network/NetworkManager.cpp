#include "Network/NetworkManager.h"

#include "Engine/Time/Time.h"

namespace Ondara::Network {

bool NetworkManager::ShouldWaitForCloudSave() const {
    if (IsThereCloudSave) return !IsCloudDataProcessed;
    if (IsCloudDataProcessed) return false;
    return Engine::Time::timeSinceLevelLoad() < CLOUD_CHECK_GRACE_SECONDS;
}

}  // namespace Ondara::Network
