#pragma once

#include "Economy/Views/ResearchPanelView.h"

namespace Ondara {

// Stand-in until its subsystem is built: a research panel's rows (PanelData), its list and RefreshLanguage.
// The list of a research panel: its rows in panel order and its recycled list.
class ResearchPanelController : public ResearchPanelView {
public:
    // Re-localizes every row's description and refills its values.
    void RefreshLanguage() override;
};

class BasicResearchPanelController : public ResearchPanelController {};
class EpicResearchPanelController : public ResearchPanelController {};

}  // namespace Ondara
