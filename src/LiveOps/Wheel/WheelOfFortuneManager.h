#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the wheel's tuning values, which remote configuration writes once the game scene runs.
// The wheel of fortune's cooldowns (hours), spin counts, prize amounts and
// prize chances (percent).
class WheelOfFortuneManager : public Engine::SceneSingleton<WheelOfFortuneManager> {
public:
    double FreeDailyCooldownInHours = 24;
    double FreeDailyExtraSpinCooldownInHours = 24;
    double freeDailySpinAmount = 1;
    double freeDailyExtraSpinAmount = 3;
    double lowPiggyAmount = 500;
    double midPiggyAmount = 1000;
    double highPiggyAmount = 5000;
    double lowGemAmount = 10;
    double midGemAmount = 250;
    double highGemAmount = 1000;
    double spinAmount = 1;
    double lowPiggyChance = 20;
    double midPiggyChance = 15;
    double highPiggyChance = 7;
    double lowGemChance = 20;
    double midGemChance = 5;
    double highGemChance = 3;
    double extraSpinChance = 20;
    double astroClickerChance = 10;
};

}  // namespace Ondara
