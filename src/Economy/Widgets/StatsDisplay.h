#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

class EpicResearchManager;
class ResearchManager;

// The statistics panel's three status rows: how full the colonies are, how
// loaded the fleet is, and whether an upgrade can be bought now. The row that
// holds the colony back stands out; a full colony or an overloaded fleet goes
// before available upgrades. The economy writes the two loads every frame.
class StatsDisplay : public Engine::Behaviour {
public:
    static constexpr int HIGHLIGHT_ABOVE = 90;
    static constexpr const char* UTILIZATION_KEY = "transportation_1_utilization";
    static constexpr const char* UPGRADES_KEY = "availableupg";

    enum RowId { COLONIES = 1, SHIPPING = 2, UPGRADES = 3 };

    struct ChangeableVisuals {
        int iD = 0;
        std::vector<Engine::Ref<Engine::Image>> backgroundImages;
        std::vector<Engine::Ref<Engine::Image>> darkBackgroundImages;
        Engine::Ref<Engine::UIText> titleText;
        Engine::Ref<Engine::UIText> utilizationText;
        Engine::Ref<Engine::Image> infoButtonDefault;
    };

    Engine::Color emptyColor = Engine::Color::FromBytes(30, 40, 82);
    Engine::Color fullColor = Engine::Color::FromBytes(255, 170, 40);
    Engine::Color emptyDarkColor = Engine::Color::FromBytes(20, 28, 60);
    Engine::Color fullDarkColor = Engine::Color::FromBytes(120, 60, 0);
    std::vector<ChangeableVisuals> visualsList;
    Engine::Ref<ResearchManager> researchManager;
    Engine::Ref<EpicResearchManager> epicResearchManager;

    int percentageShipping = 0;  // mined kg per minute over the fleet's capacity, truncated
    int percentageColony = 0;    // colony occupancy, rounded half to even
    bool percentageUpgrades = false;

    // Whether some research level can be bought now (tier locks aside): a
    // basic level whose next price the money covers, or an epic level whose
    // next gem price the gems cover.
    void CheckUpgradeStatus();
    void ChangeVisuals();

    void OpenColony();
    void OpenShipping();
    void OpenResearch();

protected:
    void Update() override;

private:
    void Highlight(const ChangeableVisuals& row, bool on) const;
    void ShowLoad(const ChangeableVisuals& row, int percentage) const;
};

}  // namespace Ondara
