#pragma once

#include <memory>
#include <vector>

#include "Economy/Views/RecycledListState.h"
#include "Economy/Views/ResearchData.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara {

// What the research managers ask of a research panel's list: its rows in panel
// order, its recycled list and a language refresh (Interface/Research/ResearchPanelController).
class ResearchPanelView : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<ResearchData>> PanelData;
    RecycledListState scroller;

    virtual void RefreshLanguage() = 0;
};

}  // namespace Ondara
