#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "LiveOps/Shop/ShopItem.h"

namespace Ondara::Shop {

// A cell of the shop list: one entry of the shop document, drawn from its template.
class ShopItemCellView : public Engine::Behaviour {
public:
    // The header the list's jumps bring to its top.
    Engine::Ref<Engine::RectTransform> headerRectTransform;
    Engine::RectTransform* HeaderRectTransform() const { return headerRectTransform.Get(); }

    // Fills the cell from its entry; started without waiting, ended with the cell.
    virtual Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) = 0;
};

}  // namespace Ondara::Shop
