/*
 * Routes a click to the boost view the button belongs to. The view's class is found by
 * dynamic_cast, and for the two row classes action then picks the method; an action that does not
 * fit the row does nothing. After cloning, the button must point at the view in its own copy, or a
 * tap would act on the template.
 */
#include "LiveOps/Boosts/BoostCellButton.h"

#include "LiveOps/Boosts/ActiveBoostsPanelController.h"
#include "LiveOps/Boosts/BoostDoubleEarningCellView.h"
#include "LiveOps/Boosts/BoostInventoryCellView.h"

namespace Ondara::Boosts {

void BoostCellButton::OnPointerClick(Engine::PointerEventData& data) {
    Button::OnPointerClick(data);
    Engine::Behaviour* target = view.Get();
    if (target == nullptr || !IsInteractable()) return;
    if (auto* row = dynamic_cast<Panels::Boost::View::BoostInventoryCellView*>(target)) {
        if (action == Action::BUY) row->BuyBoost();
        if (action == Action::ACTIVATE) row->ActivateBoost();
    } else if (auto* doubleEarning = dynamic_cast<BoostDoubleEarningCellView*>(target)) {
        if (action == Action::WATCH_AD) doubleEarning->WatchAd();
        if (action == Action::COLLECT) doubleEarning->Collect();
    } else if (auto* strip = dynamic_cast<Panels::Boost::View::ActiveBoostView*>(target)) {
        // A strip view offers a single use, so action is not read here.
        strip->OpenPanel();
    }
}

void BoostCellButton::OnCloned(const Engine::CloneMap& map) {
    Button::OnCloned(map);
    view = map.Map(view);
}

}  // namespace Ondara::Boosts
