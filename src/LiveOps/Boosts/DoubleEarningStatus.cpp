/*
 * Fills one double-earning display from the boost manager's current state. Redraw reads the active
 * flag, the time left and the cap, then writes them to whichever widgets are referenced, so a
 * layout may do without some of them. MapTo re-aims those references after the display's objects
 * have been cloned.
 */
#include "LiveOps/Boosts/DoubleEarningStatus.h"

#include "Engine/Core/CloneMap.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostTexts.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

namespace Ondara::Boosts {

void DoubleEarningStatus::MapTo(const Engine::CloneMap& map) {
    doubleEarningsText = map.Map(doubleEarningsText);
    remainingTimeText = map.Map(remainingTimeText);
    maxText = map.Map(maxText);
    slider = map.Map(slider);
    adImage = map.Map(adImage);
}

void DoubleEarningStatus::Redraw(const Boost& boost) const {
    const BoostManager* manager = BoostManager::Instance;
    if (manager == nullptr || !manager->Initialized) return;
    const bool active = manager->IsActive(boost);
    const Engine::TimeSpan left = manager->GetRemainingBoostTime(boost);
    // A cap of 0 or less becomes 1, so the slider's range is not empty; maxText then shows the
    // same one second.
    const float cap = manager->MaxRemainingSeconds(boost) > 0 ? static_cast<float>(manager->MaxRemainingSeconds(boost)) : 1;
    if (Engine::UIText* text = doubleEarningsText.Get()) text->text = BoostTexts::DoubleEarningsText(boost.Duration);
    if (Engine::UIText* text = remainingTimeText.Get()) text->text = BoostTexts::RemainingText(active, left);
    if (Engine::Slider* bar = slider.Get()) {
        // Range first, so the new value meets this boost's cap and not the one from an earlier
        // redraw.
        bar->SetMaxValue(cap);
        bar->SetValueWithoutNotify(static_cast<float>(left.TotalSeconds()));
    }
    if (Engine::UIText* text = maxText.Get()) text->text = BoostTexts::MaxText(Engine::TimeSpan::FromSeconds(cap));
    if (Engine::Image* image = adImage.Get()) image->sprite = GalaxyClubSubscriptionManager::IsPremiumActiveNow() ? premiumSprite : adSprite;
}

}  // namespace Ondara::Boosts
