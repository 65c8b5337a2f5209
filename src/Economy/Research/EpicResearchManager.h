#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Economy/Research/ResearchModel.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Foundation/Localization/WordIDs.h"

namespace Ondara {

class ResearchPanelView;
class ResearchMultiplierView;

// Epic research: bought with gems and kept for the whole game. It holds the
// items in tiers, registers and loads their levels and turns them into the
// effect fields read across the game; it marks the first gem spend and opens
// the research panel on a given item.
class EpicResearchManager : public Engine::SceneSingleton<EpicResearchManager> {
public:
    enum class EpicResearchType : std::int32_t {
        aAstroCreationSpeedByValueAsPerSec,
        bVideoBoostByValueAsSec,
        cAstroRefreshByRate,
        dSolarPanelEfficiencyByRate,
        eHenHousesCostReductionByRate,
        fCarCostReductionByRate,
        gMeteorPriceIncreaseByRate,
        hSiloSavingTimeIncreaseByValueAsPerSilo,
        iMineralValueByRate,
        jRocketLauchBonus,
        kSciencePointBonus,
        lIncereaseCarCapacity,
        mIncreaseColonyValue,
        nIncreaseMiningRatePerAstronaut,
        oResearchValueDecrease,
        pIncreasePortalWorth,
        qIncreaseMeteorWorth,
        rIncreaseMaxRocketBonusByRate,
        sRocketMultiplierBonusForLaunch,
        tIncreaseRocketLaunchBonusDuration,
        uUnlockMultipleResearch,
        vDeployAllAstronautOneClick,
        wMeteorsOccurFrequently,
    };

    struct EpicResearchModel : Research::ResearchModel {
        std::string eResearchName;  // also the level key, the analytics name and the focus name
        std::string eResearchNameStringLocId;
        WordIDs eResearchNameLocId = WordIDs::none;
        std::string eResearchDescription;
        std::string eResearchDescriptionStringLocId;
        WordIDs eResearchDescriptionLocId = WordIDs::none;
        std::string eResearchImage;
        std::string researchNormalIcon;
        std::string researchUpgradedIcon;
        double magnitudePerResearch = 0;
        EpicResearchType eResearchType = EpicResearchType::aAstroCreationSpeedByValueAsPerSec;
        double eResearchCost = 0;
        double eResearchConstant = 0;
        int lineNum = 0;
        std::string researchInfoDescription;
        std::string eResearchInfoStringLocId;
        WordIDs eResearchInfoLocId = WordIDs::none;
        std::string researchInfoImage;
        bool playConfetti = false;
    };

    struct TierModel {
        std::string tierName;
        std::vector<std::shared_ptr<EpicResearchModel>> tierSpec;
    };

    // The least one item's price factor falls to: a reduction of 100 % or more
    // never makes a price zero or negative, and two of them cannot multiply
    // back to a full price.
    static constexpr double MIN_COST_FACTOR = 0.01;
    static double CostFactor(double percent) { return std::max(1 - percent / 100, MIN_COST_FACTOR); }
    static constexpr const char* FOCUS_FAILED = "Something bad happened! Can't focus on r&d upgrade.";

    double aAstroCreationSpeedByValueAsPerSec = 0;
    double bVideoBoostByValueAsSec = 0;
    double cAstroRefreshByRate = 1;
    double dSolarPanelEfficiencyByRate = 1;
    double eHenHousesCostReductionByRate = 1;
    double fCarCostReductionByRate = 1;
    double gMeteorPriceIncreaseByRate = 1;
    double hSiloSavingTimeIncreaseByValueAsPerSilo = 0;
    double iMineralValueByRate = 1;
    double jRocketLauchBonus = 0;
    double kSciencePointBonus = 1;
    double lIncereaseCarCapacity = 1;
    double mIncreaseColonyValue = 1;
    double nIncreaseMiningRatePerAstronaut = 1;
    double oResearchValueDecrease = 1;
    double pIncreasePortalWorth = 1;
    double qIncreaseMeteorWorth = 1;
    double rIncreaseMaxRocketBonusByRate = 0;
    double sRocketMultiplierBonusForLaunch = 0;
    double tIncreaseRocketLaunchBonusDuration = 1;
    double uUnlockMultipleResearch = 0;
    double vDeployAllAstronautOneClick = 0;
    double wMeteorsOccurFrequently = 1;
    int totalEpicResearchNum = 0;
    std::vector<TierModel> tierList;
    std::string boostText;
    bool hasSpentDiamondBefore = false;
    Engine::Ref<ResearchPanelView> researchPanelController;
    Engine::Ref<Engine::GameObject> hiderImage;  // its parent is the overlay
    Engine::Ref<ResearchMultiplierView> researchMultiplierButtons;
    bool IsInitialized = false;
    bool isLowFund = false;

    void RefreshAllEpicResearchesValues(bool exceptHoldButton, bool refreshExternal);
    int GetResearchLevel(EpicResearchType type) const;
    void OnPurchase();
    // Opens the research panel on the epic tab and highlights the item's row; an
    // unknown name is logged and nothing more happens.
    void FocusOnUpgrade(const std::string& researchName);
    Engine::Coroutine ScrollAndFocus(int targetId);
    void RefreshLanguage();
    void InitializeStoredKeys();
    void InitData();
    void ResetAllEpicResearchValues();

    void AACSBVAPS(double input) { aAstroCreationSpeedByValueAsPerSec += input; }
    void BVBBVAS(double input);
    void HSSTIBVAPS(double input) { hSiloSavingTimeIncreaseByValueAsPerSilo += input; }
    void JRLB(double input) { jRocketLauchBonus += input; }
    void RHO(double input) { rIncreaseMaxRocketBonusByRate += input; }
    void SLS(double input) { sRocketMultiplierBonusForLaunch += input; }
    void TAL(double input);
    void CARBR(double input) { cAstroRefreshByRate *= input / 100 + 1; }
    void DSPEBR(double input) { dSolarPanelEfficiencyByRate *= input / 100 + 1; }
    void GMPIBR(double input) { gMeteorPriceIncreaseByRate *= input / 100 + 1; }
    void IMVBR(double input) { iMineralValueByRate *= input / 100 + 1; }
    void KSPB(double input) { kSciencePointBonus *= input / 100 + 1; }
    void LICC(double input) { lIncereaseCarCapacity *= input / 100 + 1; }
    void MICV(double input) { mIncreaseColonyValue *= input / 100 + 1; }
    void NIMRPA(double input) { nIncreaseMiningRatePerAstronaut *= input / 100 + 1; }
    void PIPW(double input) { pIncreasePortalWorth *= input / 100 + 1; }
    void QSA(double input) { qIncreaseMeteorWorth *= input / 100 + 1; }
    void EHHCRBR(double input) { eHenHousesCostReductionByRate *= CostFactor(input); }
    void FCCRBR(double input) { fCarCostReductionByRate *= CostFactor(input); }
    void ORVD(double input) { oResearchValueDecrease *= CostFactor(input); }
    void WMOF(double input) { wMeteorsOccurFrequently *= input / 100 - 1; }
    void UMR(double input);
    void VAD(double input) { vDeployAllAstronautOneClick = input; }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Ondara
