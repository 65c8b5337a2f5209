#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stand-in until its subsystem is built: the cooldowns (hours) of the four Christmas pack days, which remote configuration writes once the game scene runs.
// The Christmas pack badge.
class ChristmasBadgeDisplay : public Engine::Behaviour {
public:
    double ChristmasPackDay0CooldownInHours = 24;
    double ChristmasPackDay1CooldownInHours = 24;
    double ChristmasPackDay2CooldownInHours = 24;
    double ChristmasPackDay3CooldownInHours = 24;
};

}  // namespace Ondara
