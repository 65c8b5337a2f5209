/*
 * Keeps the player's running totals in memory and writes the statistics panel. The totals are
 * loaded from the key store at creation and written back together when a time travel is counted.
 * While the panel is visible, its texts are rebuilt every frame from these fields and from the
 * planet, research, prestige and wallet data.
 */
#include "Economy/Stats/StatsManager.h"

#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Foundation/Utils/MathUtils.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Text/TextCase.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"

namespace Ondara {

namespace {

using UI::Helpers::NumberFormatType;
using Storage::LocalData;

std::string Format(double number, NumberFormatType layout) { return MoneyString::Instance().Format(number, layout); }

std::string UpperText(WordIDs id) { return Engine::Text::ToUpperInvariant(LocalizationFacade::GetText(id)); }

}  // namespace

// Overwrites the fields, so calling it again later drops whatever was counted since the totals
// were last stored.
void StatsManager::StartCheck() {
    auto& store = KeyStore();
    meteorTakeDowns = store.GetInt(LocalData::MeteorTakedowns);
    timeTravelNum = store.GetInt(LocalData::TimeTravelNum);
    lifetimeEarnings = ReadStoredDouble(LocalData::LifetimeEarnings);
    lifetimeGemEarnings = ReadStoredDouble(LocalData::LifeTimeGemEarnings);
}

// Changes the field alone; TimeTravelsCount writes it to its key.
void StatsManager::MeteorTakeDowns() { meteorTakeDowns = MathUtils::AddSaturated(meteorTakeDowns, 1); }

void StatsManager::TimeTravelsCount() {
    // Raised before the writes, so the stored count includes this travel.
    timeTravelNum = MathUtils::AddSaturated(timeTravelNum, 1);
    auto& store = KeyStore();
    store.SetDouble(LocalData::LifetimeEarnings, lifetimeEarnings);
    store.SetDouble(LocalData::LifeTimeGemEarnings, lifetimeGemEarnings);
    store.Set(LocalData::TimeTravelNum, timeTravelNum);
    store.Set(LocalData::MeteorTakedowns, meteorTakeDowns);
}

void StatsManager::Update() {
    if (statsPanel && statsPanel->activeInHierarchy()) UpdateValues();
}

// Multiplies the planet's base value by three research factors and the prestige income factor:
// base 2 with research factors 1.5, 2 and 1 and income factor 1.2 gives 7.2. Without a current
// planet the result is 0; without the research manager its factors are left out.
double StatsManager::MineralValue() {
    const ResearchManager* basic = ResearchManager::Instance;
    const Planets::PlanetData* planet = Planets::PlanetDataController::CurrentPlanet();
    double mineralValue = planet != nullptr ? planet->mineralValue : 0;
    if (basic != nullptr) {
        mineralValue *= basic->aIncreaseMineralValueByRate * basic->bIncreaseMineralValueByRate * basic->nDoublesMineralValueByValue;
    }
    return mineralValue * PrestigeManager::IncomeFactor();
}

void StatsManager::UpdateValues() {
    // A missing prestige manager counts as nothing banked, so the bonus shows as zero.
    const double banked = PrestigeManager::Instance != nullptr ? PrestigeManager::Instance->prestigeStable : 0;
    const double mineralValue = MineralValue();
    UiWrite::SetText(colonyPopulationText, Format(colonyPopulation, NumberFormatType::TYPE_4));
    UiWrite::SetText(mineralValueText, Format(mineralValue, NumberFormatType::TYPE_1) + "/" + LocalizationFacade::GetText("unit_kg"));
    // Each banked point is shown as 10 percent: 25 points are formatted as 250.
    UiWrite::SetText(sciencePointBonusText, Engine::Text::Concat({"+", Format(banked * 10, NumberFormatType::TYPE_1), "%"}));
    UiWrite::SetText(miningRatePerAstronautText, Format(miningRate * 60, NumberFormatType::TYPE_1) + "/" + LocalizationFacade::GetText("unit_kg") + "/" + UpperText(WordIDs::time_sec));
    UiWrite::SetText(astronautsCloningRateText, Format(astronautRate, NumberFormatType::TYPE_1) + "/" + UpperText(WordIDs::time_min));
    // The two counts are written as plain digits, without the number formatter.
    UiWrite::SetText(meteorTakeDownsText, std::to_string(meteorTakeDowns));
    UiWrite::SetText(timeTravelsText, std::to_string(timeTravelNum));
    UiWrite::SetText(lifetimeEarningsText, Format(lifetimeEarnings, NumberFormatType::TYPE_1));
    const double colonyValue = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->FarmValue() : 0;
    UiWrite::SetText(colonyValueText, Format(colonyValue, NumberFormatType::TYPE_19));
}

}  // namespace Ondara
