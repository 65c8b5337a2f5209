#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Economy/Views/ResearchData.h"
#include "Economy/Views/ResearchPanelView.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

class SpaceRocketCellView;

// The rocket's research list: a fixed set of epic research items, each shown
// by a row view bound to the epic list's own row object, so that a purchase
// in either list shows in both.
class SpaceRocketPanelController : public Engine::Behaviour {
public:
    struct ResearchList {
        std::string researchName;
    };

    Engine::Ref<Engine::Transform> parent;              // where the row views go
    Engine::Ref<SpaceRocketCellView> rowTemplate;       // hidden
    Engine::Ref<ResearchPanelView> epicResearchPanelController;
    std::vector<ResearchList> spaceRocketResearchList;  // in display order
    std::vector<Engine::Ref<SpaceRocketCellView>> SpaceRocketCellViews;

    // A view for every epic row of that item name (none when no row has it).
    void GetResearch(const std::string& researchName);
    void InstantiateResearchCell(int targetId, const std::shared_ptr<ResearchData>& data);

protected:
    void Start() override;

private:
    Engine::Task<void> BuildWhenEpicResearchIsReady();
};

}  // namespace Ondara
