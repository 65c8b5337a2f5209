#pragma once

#include "LiveOps/Shop/ItemPromoItemCellView.h"

namespace Ondara::Shop {

// The meteor turret's promotion: what meteors have earned so far.
class MeteorTurretPromoItemCellView : public ItemPromoItemCellView {
public:
    Engine::Ref<Engine::UIText> lifeTimeGemEarningText;
    Engine::Ref<Engine::UIText> lifeTimeMoneyEarningText;

    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) override;

protected:
    // Replaces the discount display, which then runs only inside SetData.
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void UpdateEarnings();
};

}  // namespace Ondara::Shop
