/*
 * Turns the levels of the epic researches into the factors and bonuses other managers read. Awake
 * loads the levels at once, but the values are first built from them when
 * RefreshAllEpicResearchesValues runs a quarter of a second later. A refresh resets the values,
 * rebuilds them from level times magnitude, passes some on to views, fleet and silos, and at last
 * sets IsInitialized. FocusOnUpgrade is a separate path: it finds a research in the panel, scrolls
 * to it and fades the hider picture in and out.
 */
#include "Economy/Research/EpicResearchManager.h"

#include <algorithm>

#include "Economy/KeyStore.h"
#include "Economy/Research/ResearchLevels.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Views/ColonyDecorationsView.h"
#include "Economy/Views/DeployButtonView.h"
#include "Economy/Views/ResearchMultiplierView.h"
#include "Economy/Views/ResearchPanelView.h"
#include "Economy/Views/RocketMultiplierView.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Time.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Utils/AsyncTimingUtils.h"

namespace Ondara {

namespace {

constexpr double EFFECTS_DELAY_SECONDS = 0.25;

// Empty when the hider is missing or has no parent, so test it before calling SetActive.
Engine::Ref<Engine::GameObject> OverlayOf(const Engine::Ref<Engine::GameObject>& hider) {
    if (!hider) return {};
    Engine::Transform* parent = hider->transform()->parent();
    return parent != nullptr ? Engine::Ref<Engine::GameObject>(parent->gameObject()) : Engine::Ref<Engine::GameObject>();
}

// Fades the picture's alpha over duration seconds of game time, one step per frame.
Engine::Coroutine FadeAlpha(Engine::Ref<Engine::GameObject> image, float to, float duration) {
    const float from = UiWrite::GetAlpha(image);
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
        // The cap makes the last step land on the target: 0.72 of 0.7 seconds counts as 1, not
        // 1.03.
        UiWrite::SetAlpha(image, from + (to - from) * std::min(1.0f, elapsed / duration));
    }
}

}  // namespace

void EpicResearchManager::Awake() {
    InitializeStoredKeys();
    InitData();
    // The refresh reaches other managers and views through Instance and skips those that are still
    // null, so run directly in Awake it could miss them.
    AsyncTimingUtils::WaitAndDo<EpicResearchManager>(
        Engine::TimeSpan::FromSeconds(EFFECTS_DELAY_SECONDS),
        [](EpicResearchManager& epic) { epic.RefreshAllEpicResearchesValues(false, true); });
}

void EpicResearchManager::Start() {
    hasSpentDiamondBefore = KeyStore().GetInt(Storage::LocalData::FirstDiamondSpend) != 0;
    boostText = LocalizationFacade::GetText(WordIDs::doubleup);
}

void EpicResearchManager::InitializeStoredKeys() {
    Research::RegisterLevelKeys(tierList, true, [](const auto& item) { return item.eResearchName; });
}

void EpicResearchManager::InitData() { Research::LoadLevels(tierList); }

// Adding setters such as BVBBVAS and TAL build on what is here: 1 plus 0.3 gives 1.3, and without
// the reset a second refresh would make it 1.6. A new value needs its neutral start in this list,
// 0 for a sum or 1 for a factor.
void EpicResearchManager::ResetAllEpicResearchValues() {
    aAstroCreationSpeedByValueAsPerSec = 0;
    bVideoBoostByValueAsSec = 0;
    cAstroRefreshByRate = 1;
    dSolarPanelEfficiencyByRate = 1;
    eHenHousesCostReductionByRate = 1;
    fCarCostReductionByRate = 1;
    gMeteorPriceIncreaseByRate = 1;
    hSiloSavingTimeIncreaseByValueAsPerSilo = 0;
    iMineralValueByRate = 1;
    jRocketLauchBonus = 0;
    // PrestigeManager::IncomeFactor multiplies by this, so a start of 0 would cancel the banked
    // points' effect.
    kSciencePointBonus = 1;
    lIncereaseCarCapacity = 1;
    mIncreaseColonyValue = 1;
    nIncreaseMiningRatePerAstronaut = 1;
    oResearchValueDecrease = 1;
    pIncreasePortalWorth = 1;
    qIncreaseMeteorWorth = 1;
    rIncreaseMaxRocketBonusByRate = 0;
    sRocketMultiplierBonusForLaunch = 0;
    tIncreaseRocketLaunchBonusDuration = 1;
    uUnlockMultipleResearch = 0;
    vDeployAllAstronautOneClick = 0;
    wMeteorsOccurFrequently = 1;
}

void EpicResearchManager::BVBBVAS(double input) {
    bVideoBoostByValueAsSec += input;
    boostText = LocalizationFacade::GetText(WordIDs::doubleup);
}

void EpicResearchManager::TAL(double input) {
    tIncreaseRocketLaunchBonusDuration += input;
    // Follows the new duration on each refresh, also when refreshExternal is false.
    if (RocketMultiplierView::Instance != nullptr) RocketMultiplierView::Instance->UpdateMaxTime();
}

void EpicResearchManager::UMR(double input) {
    uUnlockMultipleResearch = input;
    if (researchMultiplierButtons) researchMultiplierButtons->UpdateMultiplierButtons();
}

// exceptHoldButton passes over the deploy-all case; refreshExternal allows the call into the
// fleet, while the silo visual is updated either way.
void EpicResearchManager::RefreshAllEpicResearchesValues(bool exceptHoldButton, bool refreshExternal) {
    using Type = EpicResearchType;
    ResetAllEpicResearchValues();
    totalEpicResearchNum = 0;
    // Kept for the one silo call after the loop, which takes levels and not values; a research not
    // in the list counts as level 0.
    int efficiencyLevel = 0;
    int storageLevel = 0;
    for (const auto& tier : tierList) {
        for (const auto& item : tier.tierSpec) {
            const int level = item->currentResearchNum;
            // Linear in the level: level 4 at 0.05 each gives 0.2, and level 0 gives 0, which
            // leaves a sum at its start.
            const double value = level * item->magnitudePerResearch;
            totalEpicResearchNum += level;
            switch (item->eResearchType) {
                case Type::aAstroCreationSpeedByValueAsPerSec: AACSBVAPS(value); break;
                case Type::bVideoBoostByValueAsSec: BVBBVAS(value); break;
                case Type::cAstroRefreshByRate: CARBR(value); break;
                case Type::dSolarPanelEfficiencyByRate:
                    DSPEBR(value);
                    efficiencyLevel = level;
                    break;
                case Type::eHenHousesCostReductionByRate: EHHCRBR(value); break;
                case Type::fCarCostReductionByRate: FCCRBR(value); break;
                case Type::gMeteorPriceIncreaseByRate: GMPIBR(value); break;
                case Type::hSiloSavingTimeIncreaseByValueAsPerSilo:
                    HSSTIBVAPS(value);
                    storageLevel = level;
                    break;
                case Type::iMineralValueByRate: IMVBR(value); break;
                case Type::jRocketLauchBonus: JRLB(value); break;
                case Type::kSciencePointBonus: KSPB(value); break;
                case Type::lIncereaseCarCapacity:
                    LICC(value);
                    // Only the capacities change here; the fleet's spots follow basic research.
                    if (refreshExternal && ShippingManager::Instance != nullptr) {
                        ShippingManager& fleet = *ShippingManager::Instance;
                        // linePerm is off only while ResearchCarCapacity runs and is true
                        // afterwards, whatever it was before.
                        fleet.linePerm = false;
                        fleet.ResearchCarCapacity();
                        fleet.linePerm = true;
                    }
                    break;
                case Type::mIncreaseColonyValue: MICV(value); break;
                case Type::nIncreaseMiningRatePerAstronaut: NIMRPA(value); break;
                case Type::oResearchValueDecrease: ORVD(value); break;
                case Type::pIncreasePortalWorth: PIPW(value); break;
                case Type::qIncreaseMeteorWorth: QSA(value); break;
                case Type::rIncreaseMaxRocketBonusByRate: RHO(value); break;
                case Type::sRocketMultiplierBonusForLaunch: SLS(value); break;
                case Type::tIncreaseRocketLaunchBonusDuration: TAL(value); break;
                case Type::uUnlockMultipleResearch: UMR(value); break;
                case Type::vDeployAllAstronautOneClick:
                    if (exceptHoldButton) break;
                    VAD(value);
                    if (level > 0 && DeployButtonView::Instance != nullptr) DeployButtonView::Instance->ActivateHoldButton();
                    break;
                case Type::wMeteorsOccurFrequently: WMOF(value); break;
            }
        }
    }
    if (GameSiloManager::Instance != nullptr) GameSiloManager::Instance->FixSolarPanelVisual(efficiencyLevel, storageLevel);
    // Set after the last value, so code that waits for it does not meet a half-built set on the
    // first refresh; later refreshes leave it true while they rebuild.
    IsInitialized = true;
}

int EpicResearchManager::GetResearchLevel(EpicResearchType type) const {
    for (const auto& tier : tierList) {
        for (const auto& item : tier.tierSpec) {
            if (item->eResearchType == type) return item->currentResearchNum;
        }
    }
    return 0;
}

void EpicResearchManager::OnPurchase() {
    // The stored flag is written on the first purchase only; Start reads it back in later
    // sessions.
    if (!hasSpentDiamondBefore) {
        KeyStore().Set(Storage::LocalData::FirstDiamondSpend, 1);
        hasSpentDiamondBefore = true;
    }
    if (ColonyDecorationsView::Instance != nullptr) ColonyDecorationsView::Instance->PickActiveEnvironmentObjects();
}

void EpicResearchManager::FocusOnUpgrade(const std::string& researchName) {
    ManagerCalls::OpenScene("research", 0, true);
    // Blocks taps from here on. Both ways out must lift it again, the failure branch below and the
    // end of ScrollAndFocus, or the overlay would go on catching input.
    UiWrite::SetRaycastTarget(OverlayOf(hiderImage), true);
    if (ResearchManager::Instance != nullptr) ResearchManager::Instance->OpenEpicResearchTab();
    int target = -1;
    if (researchPanelController) {
        const auto& rows = researchPanelController->PanelData;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Empty rows and rows with another kind of model give null and are passed over, yet
            // they still count in i, because the scroller jumps by position in the whole list.
            // With two rows of the same name the last one wins.
            const auto* item = rows[i] ? dynamic_cast<const EpicResearchModel*>(rows[i]->ResearchModel.get()) : nullptr;
            if (item != nullptr && item->eResearchName == researchName) target = static_cast<int>(i);
        }
    }
    if (target < 0) {
        // A tap on a decoration must never take the game down.
        Engine::Log::Error(std::string("[EpicResearchManager] ") + FOCUS_FAILED + " (" + researchName + ")");
        UiWrite::SetRaycastTarget(OverlayOf(hiderImage), false);
        return;
    }
    StartCoroutine(ScrollAndFocus(target));
}

Engine::Coroutine EpicResearchManager::ScrollAndFocus(int targetId) {
    // The panel has only just been opened, so the scroller may not be ready to jump yet.
    co_await Engine::WaitUntil([this] { return researchPanelController && researchPanelController->scroller.isInitialized; });
    researchPanelController->scroller.JumpToDataIndex(targetId);
    co_await Engine::WaitForSeconds(0.33f);
    const Engine::Ref<Engine::GameObject> overlay = OverlayOf(hiderImage);
    if (overlay) overlay->SetActive(true);
    co_await FadeAlpha(hiderImage, 0.7f, 0.7f);
    // Fade-in and hold make 1.5 seconds together, 0.7 + 0.8; with the fade-out the hider is in
    // play for about 2.2.
    co_await Engine::WaitForSeconds(1.5f - 0.7f);
    co_await FadeAlpha(hiderImage, 0, 0.7f);
    if (overlay) overlay->SetActive(false);
    UiWrite::SetRaycastTarget(overlay, false);
}

void EpicResearchManager::RefreshLanguage() {
    if (researchPanelController) researchPanelController->RefreshLanguage();
}

}  // namespace Ondara
