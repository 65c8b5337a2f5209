#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Ondara::Ads {

// The claim panel of the random offer, shown once its video was watched.
class RewardAdUIController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> shuttleClaimPanel;
    Engine::Ref<Engine::Button> shuttleClaimButton;

    // The claim button: pays the reward and puts the panel away.
    void ClaimAdReward();
    void ShowShuttleClaimButton();
};

}  // namespace Ondara::Ads
