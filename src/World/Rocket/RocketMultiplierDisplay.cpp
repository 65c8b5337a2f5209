/*
 * Rewrites the current multiplier and its cap every frame, so a raise or a new research bonus
 * shows up without any notification. Without a wallet both texts keep what they last showed.
 */
#include "World/Rocket/RocketMultiplierDisplay.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/NumberFormat.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara {

std::string RocketMultiplierDisplay::MultiplierText(double value) {
    return Engine::Text::FormatNumber(value, "#,##0.0");
}

// Each absent manager falls back to a neutral value: 2 for the wallet's maximum, 0 for a bonus. A
// maximum of 2 with bonuses of 0.5 and 1 gives 3.5.
double RocketMultiplierDisplay::MaxMultiplier() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    const ResearchManager* basic = ResearchManager::Instance;
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    return (wallet != nullptr ? wallet->astroMultiplierMax : 2) + (basic != nullptr ? basic->oMaxRocketFlowBonus : 0) +
           (epic != nullptr ? epic->rIncreaseMaxRocketBonusByRate : 0);
}

void RocketMultiplierDisplay::Update() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr) return;
    if (Engine::UIText* text = currentMultiplierText.Get()) text->text = Engine::Text::Concat({"x", MultiplierText(wallet->astroMultiplier)});
    if (Engine::UIText* text = maxMultiplierText.Get()) text->text = LocalizationFacade::ReplacePlaceholder(LocalizationFacade::GetText("rocket_multiplier_max"), Engine::Text::Concat({"x", MultiplierText(MaxMultiplier())}));
}

}  // namespace Ondara
