#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Views/ResearchData.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara::Research {

// Buying research levels and filling the research panels' rows.
class ResearchDataController : public Engine::Behaviour {
public:
    // Buys basic levels (payMoney false: a free grant capped only by the maximum).
    // A refusal plays "lowfunds" and changes nothing else.
    static void DoBasicResearch(BasicResearchData& row, int researchCount, bool payMoney, bool refreshExternal);
    // Buys epic levels; a refusal also sets EpicResearchManager.isLowFund.
    static void DoEpicResearch(EpicResearchData& row, int researchCount, bool payMoney, bool refreshExternal);

    static std::vector<std::shared_ptr<BasicResearchData>> GetBasicResearchPanelLines();
    static std::vector<std::shared_ptr<EpicResearchData>> GetEpicResearchPanelLines();
    static void UpdateBasicResearchData(BasicResearchData& row);
    static void UpdateEpicResearchData(EpicResearchData& row);
    static std::string GetBasicResearchIncreaseText(const ResearchManager::ResearchModel& item);
    static std::string GetEpicResearchIncreaseText(const EpicResearchManager::EpicResearchModel& item);

    static constexpr double BASIC_COLLECTOR_GEMS = 5;
    static constexpr double EPIC_COLLECTOR_GEMS = 15;
};

}  // namespace Ondara::Research
