#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/UI/Color.h"
#include "LiveOps/Shop/ItemPromoItemCellView.h"

namespace Engine {
class Image;
}

namespace Ondara {
class PercentBar;
}

namespace Ondara::Shop {

// The gem collector's offer: its level, capacity, gathered and bonus gems,
// refreshed every second while the shop shows it.
class GemVaultItemCellView : public ItemPromoItemCellView {
public:
    Engine::Color sliderFullColor, sliderNotFullColor;
    Engine::Ref<Engine::Image> sliderFillImage;
    Engine::Ref<Engine::UIText> levelText, capacityText, gatheredGemText, bonusGemText, totalGemToGetText;
    Engine::Ref<PercentBar> gatheredGemBar, bonusGemBar;
    Engine::Ref<Engine::GameObject> fullBanner;

    int index = 0;
    std::shared_ptr<const ShopItem> shopItem;

    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> entry) override;

protected:
    void OnEnable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Coroutine RefreshEverySecond();
    void ShowFigures();
};

}  // namespace Ondara::Shop
