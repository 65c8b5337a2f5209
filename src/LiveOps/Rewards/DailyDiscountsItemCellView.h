#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Shop/ShopItemCellView.h"

namespace Ondara::Panels::Shop::View {

// The shop's daily-discount cell: the offer's three item boxes and the time
// to the next offer; when that runs out the cell draws the next one.
class DailyDiscountsItemCellView : public Ondara::Shop::ShopItemCellView {
public:
    Engine::Ref<Engine::RectTransform> itemsParentObject;
    Engine::Ref<Engine::UIText> remainingTimeText;

    // Both arguments are ignored: the cell shows the current offer.
    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const Ondara::Shop::ShopItem> shopItem) override;

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void UpdateCountdown();
    bool rebuilding = false;
    std::int64_t rebuiltFor = -1;  // the ended offer's reset time a rebuild was started for
};

}  // namespace Ondara::Panels::Shop::View
