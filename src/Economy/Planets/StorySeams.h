#pragma once

#include <functional>
#include <string>

namespace Ondara::StorySeams {

// What the planet's start-up and its reminder loops ask of subsystems built
// above the economy. Each is a slot the owner fills when it builds its part of
// the scene; an empty slot answers as the game does without that owner. All
// slots are per runtime.
struct Slots {
    std::function<void()> dailyRewardWarningOpen;  // the HUD's badge, up only while a reward waits
    std::function<bool()> boostsReady;             // the boost manager exists and has read its boosts
    std::function<double(const std::string&)> remainingBoostSeconds;  // 0 while the boost does not run
};

Slots& Get();

void DailyRewardWarningOpen();
bool BoostsReady();
double RemainingBoostSeconds(const std::string& boostName);

}  // namespace Ondara::StorySeams
