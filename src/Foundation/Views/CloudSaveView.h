#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The backend session's cloud-save check, which research notices and the notification rail wait for (Network/NetworkManager).
class CloudSaveView : public Engine::SingletonView<CloudSaveView> {
public:
    virtual bool ShouldWaitForCloudSave() const = 0;

    // ShouldWaitForCloudSave of the live session; false without one.
    static bool WaitForCloudSaveNow() { return Instance != nullptr && Instance->ShouldWaitForCloudSave(); }
};

}  // namespace Ondara
