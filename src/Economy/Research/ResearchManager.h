#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Economy/Research/ResearchModel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Foundation/Localization/WordIDs.h"

namespace Ondara {

class ResearchPanelView;

// Basic research: bought with money, lost at a planet change. It holds the items
// in tiers, registers and loads their levels and turns them into the effect
// fields the economy reads; it also unlocks tiers, shows the research building's
// stage and reminds the player of research.
class ResearchManager : public Engine::SceneSingleton<ResearchManager> {
public:
    enum class ResearchType : std::int32_t {
        aIncreaseMineralValueByRate = 0,
        bIncreaseAstronautMiningRate = 1,
        cRocketFlowBonusByRate = 2,
        dSpaceRocketReplenishRate = 3,
        eIncreaseSpaceRocketCapacityByValue = 4,
        fEachMiningSiteAddsAstronautByValue = 5,
        hIncreaseAllMiningSitesCapacityByRate = 6,
        iIncreaseVehicleCapacityByRate = 7,
        kIncreaseFleetSizeByValue = 8,
        mIncreaseVehicleCapacityBySpeedRate = 9,
        nDoublesMineralValueByValue = 10,
        oMaxRocketFlowBonus = 11,
    };

    struct ResearchModel : Research::ResearchModel {
        std::string researchName;  // also the level key and the analytics name
        std::string researchNameStringLocId;
        WordIDs researchNameLocId = WordIDs::none;
        std::string researchDescription;  // the localized text with the effect marked up
        std::string researchDescriptionStringLocId;
        WordIDs researchDescriptionLocId = WordIDs::none;
        std::string researchInfoImage;
        std::string researchInfoDescription;
        std::string researchInfoStringLocId;
        WordIDs researchInfoLocId = WordIDs::none;
        std::string researchImage;
        float magnitudePerResearch = 0;
        ResearchType researchType = ResearchType::aIncreaseMineralValueByRate;
        double researchCost = 0;
        double researchConstant = 1;
        int tierNum = 0;
        int lineNum = 0;
    };

    struct TierModel {
        std::string tierName;
        std::vector<std::shared_ptr<ResearchModel>> tierSpec;
    };

    static constexpr int NOTICE_STOP_LEVELS = 150;
    static constexpr float NOTICE_MAX_SECONDS = 150;

    Engine::Ref<Engine::GameObject> researchObj;
    Engine::Ref<Engine::GameObject> epicResearchObj;
    std::vector<TierModel> tierList;
    std::vector<int> tierLockList;
    double aIncreaseMineralValueByRate = 1;
    double bIncreaseMineralValueByRate = 1;
    double cRocketFlowBonusByRate = 1;
    double dSpaceRocketReplenishRate = 1;
    double eIncreaseSpaceRocketCapacityByValue = 0;
    double fEachMiningSiteAddsAstronautByValue = 0;
    double hIncreaseAllMiningSitesCapacityByRate = 1;
    double iIncreaseVehicleCapacityByRate = 1;
    double kIncreaseFleetSizeByValue = 0;
    double mIncreaseVehicleCapacityBySpeedRate = 1;
    double nDoublesMineralValueByValue = 1;
    double oMaxRocketFlowBonus = 0;
    std::vector<Engine::Ref<Engine::GameObject>> researchBuildings;
    float researchTimer = 0;
    int notifCounter = 0;
    Engine::Ref<ResearchPanelView> researchPanelController;
    int multiplier = 1;
    int totalResearchNum = 0;

    void RefreshAllResearchValues(bool refreshExternal);
    void InitializeStoredKeys();
    void InitData();
    void CheckResearchNotificationTimer();
    void UpdateResearchBuilding(int researchCount);
    void OpenResearchTab();
    void OpenEpicResearchTab();
    void CloseResearchPopup();
    void RefreshLanguage();
    void ChangeMultiplier(int value) { multiplier = value; }
    void ResetAllResearchValues();
    void AIMVBR(double input) { aIncreaseMineralValueByRate *= input / 100 + 1; }
    void BIMVBR(double input) { bIncreaseMineralValueByRate *= input / 100 + 1; }
    void DSRRR(double input) { dSpaceRocketReplenishRate *= input / 100 + 1; }
    void HIAMSCBR(double input) { hIncreaseAllMiningSitesCapacityByRate *= input / 100 + 1; }
    void IIVCBR(double input) { iIncreaseVehicleCapacityByRate *= input / 100 + 1; }
    void MIVCBSR(double input) { mIncreaseVehicleCapacityBySpeedRate *= input / 100 + 1; }
    void CRFBBR(double input) { cRocketFlowBonusByRate += input; }
    void EISRCBV(double input) { eIncreaseSpaceRocketCapacityByValue += input; }
    void FEMSAABV(double input) { fEachMiningSiteAddsAstronautByValue += input; }
    void KIFSBV(double input) { kIncreaseFleetSizeByValue += input; }
    void OMRFB(double input) { oMaxRocketFlowBonus += input; }
    void NDMVBV(double input) { nDoublesMineralValueByValue *= input; }

    // True while the tier's lock total is not yet reached (a tier without a lock entry stays locked).
    bool IsTierLocked(int tierNum) const;
    // The building stage for a total of basic levels: 0 below 70, ... 4 from 650.
    static int ResearchBuildingStage(int researchCount);

protected:
    void Awake() override;
    void Update() override { CheckResearchNotificationTimer(); }
};

}  // namespace Ondara
