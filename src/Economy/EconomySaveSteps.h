#pragma once

namespace Ondara {

// Fills in the economy's parts of the periodic copy: wallet, prestige,
// statistics, epic research levels, planet, colonies and fleet. Each part
// reads its manager's Instance when the copy runs and writes nothing while
// that manager is absent.
void AddEconomySaveSteps();

}  // namespace Ondara
