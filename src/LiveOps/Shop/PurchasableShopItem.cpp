/*
 * Prices a catalogue item and carries out its purchase. For research and boosts, Buy finds the
 * target, refreshes the price, takes gems or money from the wallet and only then applies the
 * effect, so a failed step before the payment costs nothing. Real-money types are handed to
 * ShopProducts without touching the wallet. RefreshPrice keeps the undiscounted amount in Price,
 * and CurrentPrice applies the discount on top of it.
 */
#include "LiveOps/Shop/PurchasableShopItem.h"

#include <cmath>
#include <stdexcept>

#include "Economy/Research/ResearchDataController.h"
#include "Economy/Research/ResearchUtils.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "Interface/Research/ResearchPanelController.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Shop/ShopProducts.h"

namespace Ondara::Shop {

namespace {

using Research::ResearchUtils;
using BasicItem = ResearchManager::ResearchModel;
using EpicItem = EpicResearchManager::EpicResearchModel;

Analytics::ResourceSource Source(const std::string& name) { return {Analytics::ResourceSource::SHOP_PURCHASE, name}; }

// The first row of a research panel whose research has this name.
template <typename Row, typename Item>
std::shared_ptr<Row> RowOf(const ResearchPanelView* panel, const std::string& name, std::string Item::*nameField) {
    // A missing panel gives no row, which makes Buy return false.
    if (panel == nullptr) return nullptr;
    for (const auto& row : panel->PanelData) {
        // Rows holding another kind of research fail the cast and are skipped. The member pointer
        // lets one search serve both kinds, whose name fields differ.
        const auto* item = row != nullptr ? dynamic_cast<const Item*>(row->ResearchModel.get()) : nullptr;
        if (item != nullptr && item->*nameField == name) return std::dynamic_pointer_cast<Row>(row);
    }
    return nullptr;
}

// At level 4 of 5 one more step is allowed; at 5 of 5 it is not.
bool CanRise(const Research::ResearchModel* research) {
    return research != nullptr && research->currentResearchNum < research->maxResearchNum;
}

}  // namespace

// The negative divisor turns the discount into a deduction: 200 at 25 gives 200 - 50 = 150.
float PurchasableShopItem::DiscountedExact(float price, float discount) { return price + price * discount / -100.0f; }

// Rounds up to a whole amount: 199 at 25 is 149.25 exactly, and 150 is charged.
float PurchasableShopItem::DiscountedPrice(float price, float discount) { return std::ceil(DiscountedExact(price, discount)); }

float PurchasableShopItem::ActiveDiscount() const {
    // MinValue stands for no end date, so such a discount does not expire. Otherwise it is over
    // from the end moment itself.
    if (DiscountEndDate != Engine::DateTime::MinValue && DiscountEndDate <= Engine::Clock::UtcNow()) return 0;
    return Discount;
}

// When the research, boost or product is not found, Price keeps its previous value.
void PurchasableShopItem::RefreshPrice() {
    int count = 1;
    switch (ItemType) {
        case PurchasableShopItemType::ADVANCED_UPGRADE:
            if (const auto* epic = dynamic_cast<const EpicItem*>(research.get())) {
                Price = static_cast<float>(ResearchUtils::GetMultipliedEpicResearchCost(*epic, count, false));
            }
            break;
        case PurchasableShopItemType::BASIC_UPGRADE:
            if (const auto* basic = dynamic_cast<const BasicItem*>(research.get())) {
                Price = static_cast<float>(ResearchUtils::GetMultipliedBasicResearchCost(*basic, count, false));
            }
            break;
        case PurchasableShopItemType::BOOST:
            if (const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance) {
                try {
                    Price = boosts->GetBoostByName(Name).Cost;
                } catch (const std::out_of_range&) {
                }
            }
            break;
        default:
            if (const auto product = ShopProducts::ByName(Name)) Price = product->price;
            break;
    }
}

float PurchasableShopItem::CurrentPrice() {
    // Refreshed first, because the cost may have changed since Price was last set.
    RefreshPrice();
    return DiscountedPrice(Price, ActiveDiscount());
}

bool PurchasableShopItem::Buy() {
    AnimalCreator* wallet = AnimalCreator::Instance;
    switch (ItemType) {
        case PurchasableShopItemType::ADVANCED_UPGRADE: {
            const auto row = RowOf<EpicResearchData>(EpicResearchPanelController::Instance, Name, &EpicItem::eResearchName);
            if (row == nullptr || !CanRise(row->ResearchModel.get()) || wallet == nullptr) return false;
            // Must be set before CurrentPrice, since RefreshPrice computes the cost from this
            // field.
            research = row->ResearchModel;
            const float price = CurrentPrice();
            // Written as a negated comparison so that a price that is not a number is refused too.
            // RemoveGem can still decline, and then nothing is granted.
            if (!(wallet->diamondNum >= price) || !wallet->RemoveGem(price, Source(Name))) return false;
            Research::ResearchDataController::DoEpicResearch(*row, 1, false, true);
            return true;
        }
        case PurchasableShopItemType::BASIC_UPGRADE: {
            const auto row = RowOf<BasicResearchData>(BasicResearchPanelController::Instance, Name, &BasicItem::researchName);
            if (row == nullptr || !CanRise(row->ResearchModel.get()) || wallet == nullptr) return false;
            research = row->ResearchModel;
            // A locked tier would take the money and raise nothing.
            Research::ResearchDataController::UpdateBasicResearchData(*row);
            if (row->isLocked) return false;
            const float price = CurrentPrice();
            if (!(wallet->moneyNum >= price) || !wallet->RemoveMoney(price, Source(Name))) return false;
            Research::ResearchDataController::DoBasicResearch(*row, 1, false, true);
            return true;
        }
        case PurchasableShopItemType::BOOST: {
            Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
            if (boosts == nullptr || wallet == nullptr) return false;
            // A pointer, because the boost is found inside the try block but needed after it.
            Boosts::Boost* boost = nullptr;
            try {
                boost = &boosts->GetBoostByName(Name);
            } catch (const std::out_of_range&) {
                return false;
            }
            const float price = CurrentPrice();
            if (!(wallet->diamondNum >= price) || !wallet->RemoveGem(price, Source(Name))) return false;
            boosts->BuyBoost(*boost, false);
            return true;
        }
        case PurchasableShopItemType::FIAT_UPGRADE:
        case PurchasableShopItemType::GEM_OFFER:
        case PurchasableShopItemType::PREMIUM_MEMBERSHIP:
        case PurchasableShopItemType::GEM_VAULT:
            // The answer comes from ShopProducts, and neither CurrentPrice nor the item's discount
            // plays a part.
            return ShopProducts::Buy(Name);
    }
    // Reached by item types without a case above, which cannot be bought here.
    return false;
}

}  // namespace Ondara::Shop
