#pragma once

#include <functional>
#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "LiveOps/Rewards/DailyReward.h"

namespace Ondara::Shop::DailyRewards {

// What collecting the entry gives, ready to run; empty when it cannot be
// granted (a value that does not read, an unknown boost, a manager missing),
// so the collection is refused before anything moves or is stored.
std::function<void()> PrepareGrant(const Data::DailyReward& reward, const Analytics::ResourceSource& source);

// Pours astronauts into the colonies in slot order, each up to its free room
// (capacity less population less those on their way); what is left after the
// last colony is dropped. A colony with no room is passed over as it is.
void PourAstronauts(double amount, const std::vector<GameColoniesManager::ColoniesInGameModel*>& colonies);

}  // namespace Ondara::Shop::DailyRewards
