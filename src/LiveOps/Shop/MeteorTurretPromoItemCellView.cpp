/*
 * Adds the gems and money earned from meteors to the promo cell, reading the totals from
 * BoostManagement in SetData and again on each Update.
 */
#include "LiveOps/Shop/MeteorTurretPromoItemCellView.h"

#include "Economy/Stats/MoneyString.h"
#include "Engine/UI/UIText.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara::Shop {

namespace {
constexpr int GEM_FORMAT = 95;
constexpr int MONEY_FORMAT = 4;
}  // namespace

void MeteorTurretPromoItemCellView::OnCloned(const Engine::CloneMap& map) {
    ItemPromoItemCellView::OnCloned(map);
    lifeTimeGemEarningText = map.Map(lifeTimeGemEarningText);
    lifeTimeMoneyEarningText = map.Map(lifeTimeMoneyEarningText);
}

Engine::Task<void> MeteorTurretPromoItemCellView::SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) {
    auto base = ItemPromoItemCellView::SetData(dataIndex, std::move(shopItem));
    // The base finishes normally even when it finds no item, so the earnings are still written in
    // that case.
    co_await base;
    UpdateEarnings();
}

void MeteorTurretPromoItemCellView::Update() { UpdateEarnings(); }

// Without a BoostManagement instance the texts keep what they last showed. Either text may be
// unset.
void MeteorTurretPromoItemCellView::UpdateEarnings() {
    const BoostManagement* turret = BoostManagement::Instance;
    if (turret == nullptr) return;
    MoneyString& format = MoneyString::Instance();
    if (lifeTimeGemEarningText) lifeTimeGemEarningText->text = format.MoneyJustString(turret->totalGemFromMeteor, GEM_FORMAT);
    if (lifeTimeMoneyEarningText) lifeTimeMoneyEarningText->text = format.MoneyJustString(turret->totalMoneyFromMeteor, MONEY_FORMAT);
}

}  // namespace Ondara::Shop
