#pragma once

#include "LiveOps/Shop/ShopItemCellView.h"

namespace Ondara::Shop {

// The cell of a section whose owner has not given the shop its own template:
// a titled card that shows nothing more.
class ShopPlaceholderCellView : public ShopItemCellView {
public:
    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) override {
        (void)dataIndex;
        (void)shopItem;
        co_return;
    }

protected:
    void OnCloned(const Engine::CloneMap& map) override { headerRectTransform = map.Map(headerRectTransform); }
};

}  // namespace Ondara::Shop
