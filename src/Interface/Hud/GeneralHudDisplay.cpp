/*
 * Reads the wallet each frame and writes its formatted amounts into the texts, then sets the
 * slider from the farm's value against the next planet's requirement. Without a wallet Refresh
 * changes nothing, and a text that is not set is skipped.
 */
#include "Interface/Hud/GeneralHudDisplay.h"

#include <cmath>

#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara::UI::Display {

using Helpers::NumberFormatType;

namespace {
constexpr int FULL = 100;
}

int GeneralHudDisplay::GalaxyProgress(double colonyValue, double requiredColonyValue) {
    // Written as a negated comparison so that a NaN on either side also counts as full; a
    // requirement of 0 is met by a value of 0.
    if (!(colonyValue < requiredColonyValue)) return FULL;
    // Close to a cube root, so early progress shows sooner: an eighth of the requirement gives
    // about 50, not 12. The cast drops the fraction.
    const double shown = std::pow(colonyValue, PROGRESS_EXPONENT) / std::pow(requiredColonyValue, PROGRESS_EXPONENT) * 100;
    return static_cast<int>(shown);
}

std::string GeneralHudDisplay::IncomeText(double moneyPerSecond) {
    return MoneyString::Instance().Format(moneyPerSecond, NumberFormatType::TYPE_1) + "<color=#666666><size=80%>/" +
           LocalizationFacade::GetText(WordIDs::time_sec) + "</size></color>";
}

void GeneralHudDisplay::SetProgressBar() {
    if (!galaxySlider) return;
    AnimalCreator* wallet = AnimalCreator::Instance;
    const Planets::PlanetDataController* planets = Planets::PlanetDataController::Instance;
    // On map index 0 the target is planet 1; past the last planet the bar is simply full.
    const int next = (StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0) + 1;
    if (planets == nullptr || next >= static_cast<int>(planets->planets.size())) {
        galaxySlider->SetValue(FULL);
        return;
    }
    const double value = wallet != nullptr ? wallet->FarmValue() : 0;
    galaxySlider->SetValue(static_cast<float>(GalaxyProgress(value, planets->planets[static_cast<std::size_t>(next)].requiredColonyValue)));
}

void GeneralHudDisplay::Refresh() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr) return;
    MoneyString& format = MoneyString::Instance();
    if (moneyPerSecondText) moneyPerSecondText->text = IncomeText(wallet->moneyPerSec);
    if (moneyText) moneyText->text = format.Format(wallet->moneyNum, NumberFormatType::TYPE_1);
    if (astronautText) {
        // Astronauts still walking are counted as well.
        astronautText->text = format.Format(wallet->astronautNum + static_cast<double>(wallet->walkingnum), NumberFormatType::TYPE_23);
    }
    SetProgressBar();
}

}  // namespace Ondara::UI::Display
