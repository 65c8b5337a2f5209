#pragma once

#include <functional>

namespace Ondara::HudSeams {

// What the HUD asks of subsystems built above it (shop, daily rewards,
// leaderboards). Each is a slot the owner fills when it builds its
// part of the scene; an empty slot answers as the game does without that
// owner. All slots are per runtime.
struct Slots {
    std::function<void()> openUFOMarket;           // opens the shop's store panel and reports it
    std::function<void()> reloadLeaderboards;      // both boards, fire-and-forget
    std::function<bool()> canCollectDailyReward;   // a daily reward waits
    std::function<void()> openShopAtGemCollector;  // the shop, scrolled to the gem collector's cell
    std::function<void()> openGemOffers;           // the shop, scrolled to the gem packs
};

Slots& Get();

// Without the shop's market the "ufostore" panel opens directly.
void OpenUFOMarket();
void ReloadLeaderboards();
bool CanCollectDailyReward();
// False when there is no shop to open.
bool OpenShopAtGemCollector();
void OpenGemOffers();

}  // namespace Ondara::HudSeams
