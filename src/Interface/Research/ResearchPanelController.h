#pragma once

#include <memory>
#include <vector>

#include "Economy/Views/ResearchData.h"
#include "Engine/Core/Behaviour.h"
#include "Interface/Components/RecycledListState.h"

namespace Ondara {

// Stand-in until its subsystem is built: a research panel's rows (PanelData), its list and RefreshLanguage.
// The list of a research panel: its rows in panel order and its recycled list.
class ResearchPanelController : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<ResearchData>> PanelData;
    RecycledListState scroller;

    // Re-localizes every row's description and refills its values.
    void RefreshLanguage();
};

class BasicResearchPanelController : public ResearchPanelController {};
class EpicResearchPanelController : public ResearchPanelController {};

}  // namespace Ondara
