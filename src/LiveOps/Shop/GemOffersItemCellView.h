#pragma once

#include "Engine/Core/Ref.h"
#include "LiveOps/Shop/ShopItemCellView.h"

namespace Ondara::Shop {

// The real-money gem packs, one item box each.
class GemOffersItemCellView : public ShopItemCellView {
public:
    Engine::Ref<Engine::RectTransform> itemsParentObject;

    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Shop
