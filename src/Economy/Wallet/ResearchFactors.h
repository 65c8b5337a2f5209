#pragma once

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"

namespace Ondara::ResearchFactors {

// The live research managers, null while absent, and the two factors that the
// wallet's colony value and the income loop both apply.
inline ResearchManager* Basic() { return ResearchManager::Instance; }
inline EpicResearchManager* Epic() { return EpicResearchManager::Instance; }

inline double BasicB() { return Basic() != nullptr ? Basic()->bIncreaseMineralValueByRate : 1; }
inline double EpicN() { return Epic() != nullptr ? Epic()->nIncreaseMiningRatePerAstronaut : 1; }

}  // namespace Ondara::ResearchFactors
