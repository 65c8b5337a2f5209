#pragma once

#include <array>

#include "Engine/Time/DateTime.h"

namespace Ondara::UI::Data {

// What the solar panels gathered while the game was closed, as the
// welcome-back popup shows it.
struct WelcomeBackData {
    static constexpr int BATTERY_COUNT = 8;

    double GatheredAstronaut = 0;
    double GatheredMoney = 0;
    Engine::TimeSpan PassedTime;
    float MaxGrowingTime = 0;
    bool IAPMade = false;
    std::array<float, BATTERY_COUNT> SliderPercentages{};
    int BoughtBatteryCount = 0;
};

}  // namespace Ondara::UI::Data
