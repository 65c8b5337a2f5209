/*
 * Fills the HUD strip with a copy of the template for each running boost and lets each copy look
 * after itself. The controller's SetData rebuilds the strip from BoostManager's ActiveBoosts;
 * after that each view refreshes its own countdown about once a second and destroys itself when
 * its boost is no longer active. Nothing here adds a new boost until SetData is called again.
 */
#include "LiveOps/Boosts/ActiveBoostsPanelController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"
#include "LiveOps/Boosts/BoostIconManager.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/Boosts/BoostTexts.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara::Panels::Boost {

namespace {

using Ondara::Boosts::BoostManager;

// A missing manager or picture gives an empty sprite name, so one boost without a picture cannot
// stop the rest of the strip from filling.
std::string Picture(const Ondara::Boosts::Boost& boost) {
    try {
        return Ondara::Boosts::BoostIconManager::Instance != nullptr
                   ? Ondara::Boosts::BoostIconManager::Instance->GetBoostIcon(boost)
                   : std::string();
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace

void View::ActiveBoostView::SetData(Ondara::Boosts::Boost& shown, double remainingTime) {
    // Kept as a bare pointer: the catalogue owns the boost and outlives the view.
    boost = &shown;
    if (Engine::Image* picture = image.Get()) picture->sprite = Picture(shown);
    if (Engine::UIText* label = text.Get()) {
        label->text = Ondara::Boosts::BoostTexts::Countdown(Engine::TimeSpan::FromSeconds(remainingTime));
    }
}

void View::ActiveBoostView::OnCloned(const Engine::CloneMap& map) {
    image = map.Map(image);
    text = map.Map(text);
}

void View::ActiveBoostView::Update() {
    updateTimer += Engine::Time::deltaTime();
    // The timer is reset only after a redraw, so while the manager is not ready the checks repeat
    // every frame instead of waiting another second.
    if (updateTimer <= 1) return;
    const BoostManager* manager = BoostManager::Instance;
    if (manager == nullptr || !manager->Initialized || boost == nullptr) return;
    if (manager->IsActive(*boost)) {
        if (Engine::UIText* label = text.Get()) {
            label->text = Ondara::Boosts::BoostTexts::Countdown(manager->GetRemainingBoostTime(*boost));
        }
        updateTimer = 0;
        return;
    }
    // The event badges' column follows the strip.
    if (SpecialEventManager* events = SpecialEventManager::Instance) events->RefreshEventBadgesPosition();
    Engine::Destroy(gameObject());
}

void View::ActiveBoostView::OpenPanel() {
    if (boost != nullptr && Controller::BoostPanelController::Instance != nullptr) {
        Controller::BoostPanelController::Instance->OpenBoostPanelWithScroll(boost->Name);
    }
}

void Controller::ActiveBoostsPanelController::SetData() {
    Engine::RectTransform* strip = parent.Get();
    View::ActiveBoostView* shape = cellView.Get();
    const BoostManager* manager = BoostManager::Instance;
    if (strip == nullptr || shape == nullptr || manager == nullptr) return;
    // Runs from the last child down, so the index stays valid even if a child leaves the list at
    // once.
    for (int i = strip->transform()->childCount() - 1; i >= 0; --i) Engine::Destroy(strip->transform()->GetChild(i)->gameObject());
    for (const auto& [boost, left] : manager->ActiveBoosts) {
        if (boost->Name == Ondara::Boosts::DOUBLE_EARNING) continue;
        Engine::GameObject* copy = Engine::Instantiate(shape->gameObject(), strip->transform());
        // The template may be inactive, and its copy would then start inactive too.
        copy->SetActive(true);
        if (auto* view = copy->GetComponent<View::ActiveBoostView>()) view->SetData(*boost, left);
    }
}

}  // namespace Ondara::Panels::Boost
