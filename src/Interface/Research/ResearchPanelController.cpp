#include "Interface/Research/ResearchPanelController.h"

#include "Economy/Research/ResearchDataController.h"
#include "Economy/Research/ResearchUtils.h"

namespace Ondara {

void ResearchPanelController::RefreshLanguage() {
    for (const auto& row : PanelData) {
        if (row == nullptr) continue;
        Research::ResearchUtils::RefreshResearchLanguage(row.get());
        if (auto* basic = dynamic_cast<BasicResearchData*>(row.get())) {
            Research::ResearchDataController::UpdateBasicResearchData(*basic);
        } else if (auto* epic = dynamic_cast<EpicResearchData*>(row.get())) {
            Research::ResearchDataController::UpdateEpicResearchData(*epic);
        }
    }
}

}  // namespace Ondara
