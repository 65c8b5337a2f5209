#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Views/ShopScreenView.h"
#include "LiveOps/Shop/ShopItem.h"
#include "LiveOps/Shop/ShopSerializer.h"

namespace Ondara::Shop {

// The shop screen: one scrolling list with a cell per entry of the shop
// document, in the document's order. Opened by switching its root, with the
// main interface hidden.
class ShopPanelController : public Engine::SceneSingleton<ShopPanelController, ShopScreenView> {
public:
    static constexpr double JUMP_SECONDS = 0.33;

    std::vector<std::shared_ptr<const ShopItem>> PanelData;
    Engine::Ref<Engine::GameObject> shopUI;
    Engine::Ref<Engine::GameObject> scroller;
    Engine::Ref<Engine::RectTransform> scrollerContent;
    Engine::Ref<Engine::GameObject> extendedDailyRewardPanel;
    bool IsInitialized = false;

    void OpenShopUI() override;
    void CloseShopUI();
    void OpenDailyRewards();
    void CloseDailyRewards();
    void Refresh();
    // Scrolls the first cell of exactly that class to the top, once the list is built.
    Engine::Task<void> JumpTo(std::type_index cellClass);
    // The document's entries the shop shows, in order, with their discounts
    // copied into the catalogue's items.
    static std::vector<std::shared_ptr<const ShopItem>> ShownEntries(const ShopYaml& document);
    // The template an entry's cell is made from; std::out_of_range for an entry without one.
    Engine::GameObject* GetCellTemplate(const ShopItem& shopItem) const;

protected:
    void Start() override;

private:
    Engine::Task<void> StartWhenReady();
    Engine::Task<void> InitializeScroller();
    void SetContentLayout(bool enabled);
    void DestroyCells();
};

}  // namespace Ondara::Shop
