#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// The portal's clock: every frame the global shader value "_PortalTime" is
// the renderer's shader time in seconds.
class ShaderTimeController : public Engine::Behaviour {
public:
    static constexpr const char* PORTAL_TIME = "_PortalTime";

    static int PortalTimeId();
    static int TimeId();

protected:
    void Update() override;
};

}  // namespace Ondara
