/*
 * Passes the HUD's requests on to callbacks that other subsystems store in a per-runtime Slots
 * extension, so the HUD code needs no link to them. Owners write through Get; the forwarding
 * functions look the slots up on each call and tolerate missing slots or an empty callback.
 */
#include "Interface/Hud/HudSeams.h"

#include "Engine/Core/Runtime.h"
#include "Foundation/ManagerCalls.h"

namespace Ondara::HudSeams {

Slots& Get() { return Engine::Runtime::Require().GetExtension<Slots>(); }

namespace {
const Slots* Find() { return Engine::Runtime::FindCurrentExtension<Slots>(); }
}  // namespace

void OpenUFOMarket() {
    const Slots* slots = Find();
    if (slots != nullptr && slots->openUFOMarket) {
        slots->openUFOMarket();
    } else {
        ManagerCalls::OpenScene("ufostore", 0, true);
    }
}

void ReloadLeaderboards() {
    const Slots* slots = Find();
    if (slots != nullptr && slots->reloadLeaderboards) slots->reloadLeaderboards();
}

bool CanCollectDailyReward() {
    const Slots* slots = Find();
    // The slot is tested before the call because calling an empty std::function throws; no answer
    // counts as no reward.
    return slots != nullptr && slots->canCollectDailyReward && slots->canCollectDailyReward();
}

bool OpenShopAtGemCollector() {
    const Slots* slots = Find();
    if (slots == nullptr || !slots->openShopAtGemCollector) return false;
    slots->openShopAtGemCollector();
    return true;
}

void OpenGemOffers() {
    const Slots* slots = Find();
    if (slots != nullptr && slots->openGemOffers) slots->openGemOffers();
}

}  // namespace Ondara::HudSeams
