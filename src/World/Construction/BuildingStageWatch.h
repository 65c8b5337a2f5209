#pragma once

#include <array>

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Raises a building with its construction sequence when it changes during
// play: the research lab at a new research stage, the shipping building at a
// new stage, the portal at a new level of its research, the turret in a
// newly owned skin (which shows at once, not after a reload). One sequence
// plays at a time; a change that comes while one plays waits its turn.
class BuildingStageWatch : public Engine::Behaviour {
public:
    static constexpr float FIRST_LOOK_SECONDS = 1;  // after the managers have loaded their stages
    static constexpr float LOOK_PERIOD_SECONDS = 0.5f;

protected:
    void Start() override;

private:
    enum Site { TURRET, RESEARCH, SHIPPING, PORTAL, SITE_COUNT };
    struct Seen {
        int research = 0;
        int shipping = 0;
        int portal = 0;
        int skins = 0;
    };
    static Seen Look();
    void Check();

    Seen seen;
    bool looked = false;
    std::array<bool, SITE_COUNT> pending{};
};

}  // namespace Ondara
