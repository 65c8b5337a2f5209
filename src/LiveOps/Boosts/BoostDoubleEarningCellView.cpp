/*
 * Draws the Double Earning row and forwards its two buttons to DoubleEarningBoostManager. SetData
 * stores a copy of the row, and RefreshCellView redraws from that copy and the manager's current
 * state. Redraws come from three sides: new data, a one-second routine and the panel's reload
 * flag.
 */
#include "LiveOps/Boosts/BoostDoubleEarningCellView.h"

#include "Engine/Text/TextUtil.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"

namespace Ondara::Boosts {

void BoostDoubleEarningCellView::SetData(const BoostDoubleEarningCellData& row) {
    data = row;
    RefreshCellView();
}

void BoostDoubleEarningCellView::OnCloned(const Engine::CloneMap& map) {
    status.MapTo(map);
    iconImage = map.Map(iconImage);
    collectButton = map.Map(collectButton);
    collectText = map.Map(collectText);
}

// Routines stop while the row is out of sight; it starts its redraws again when shown.
void BoostDoubleEarningCellView::OnEnable() { StartCoroutine(RefreshEverySecond()); }

Engine::Coroutine BoostDoubleEarningCellView::RefreshEverySecond() {
    while (true) {
        // Redraws before the first wait, so a row coming back into sight does not show old values
        // for a second.
        RefreshCellView();
        auto second = Engine::WaitForSeconds(1);
        co_await second;
    }
}

void BoostDoubleEarningCellView::Update() {
    // The flag is only read here, so the row redraws each frame while it stays set.
    if (BoostPanelController::Instance != nullptr && BoostPanelController::Instance->ShouldReloadDoubleEarning) RefreshCellView();
}

void BoostDoubleEarningCellView::RefreshCellView() {
    // The routine can start in OnEnable before SetData has bound a boost.
    if (data.Boost == nullptr) return;
    status.Redraw(*data.Boost);
    if (Engine::Image* icon = iconImage.Get()) icon->sprite = data.Icon;
    const DoubleEarningBoostManager* manager = DoubleEarningBoostManager::Instance;
    const int due = manager != nullptr ? manager->GemRewardDue() : 0;
    if (Engine::GameObject* button = collectButton.Get()) button->SetActive(due > 0);
    // With 5 due the text is +5; with none it is set to +0 and the button is hidden.
    if (Engine::UIText* text = collectText.Get()) text->text = Engine::Text::Concat({"+", std::to_string(due)});
}

void BoostDoubleEarningCellView::WatchAd() {
    if (DoubleEarningBoostManager::Instance != nullptr) DoubleEarningBoostManager::Instance->WatchAd();
}

void BoostDoubleEarningCellView::Collect() {
    if (DoubleEarningBoostManager::Instance != nullptr) DoubleEarningBoostManager::Instance->CollectGemReward();
}

}  // namespace Ondara::Boosts
