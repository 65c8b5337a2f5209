#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// Stand-in until its subsystem is built: the cooldowns (hours) of the four Christmas pack days, which remote configuration writes once the game scene runs, and the two badges the left column slides in.
// The Christmas pack badge: a notice that slides in and out again, then the
// timer badge that stays. Its layout group sits on this object.
class ChristmasBadgeDisplay : public Engine::Behaviour {
public:
    // Where the slides take the badges, relative to the column's left edge.
    static constexpr float NOTIFY_SHOWN_X = 198.5f;
    static constexpr float NOTIFY_GONE_X = -301;
    static constexpr float TIMER_SHOWN_X = 128;

    double ChristmasPackDay0CooldownInHours = 24;
    double ChristmasPackDay1CooldownInHours = 24;
    double ChristmasPackDay2CooldownInHours = 24;
    double ChristmasPackDay3CooldownInHours = 24;
    Engine::Ref<Engine::GameObject> christmasNotifyBadge;
    Engine::Ref<Engine::GameObject> christmasTimerBadge;
};

}  // namespace Ondara
