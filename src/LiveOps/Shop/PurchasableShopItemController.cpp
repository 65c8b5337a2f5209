/*
 * Builds the shop's catalogue of PurchasableShopItem records from store products, boosts, advanced
 * research and basic research. Start launches a coroutine that waits for the products, the cell
 * templates and the boosts; InitializeItems then runs the section builders in a fixed order, and
 * they append to Items. The list holds shared pointers, so a record reached through GetItem,
 * FindItem or the two member shortcuts is the same object that sits in the list. IsInitialized
 * turns true after the last section, so code that reads Items needs to check it first.
 */
#include "LiveOps/Shop/PurchasableShopItemController.h"

#include <stdexcept>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"
#include "LiveOps/Boosts/BoostIconManager.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Shop/ShopProducts.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"

namespace Ondara::Shop {

namespace {

constexpr const char* LOG_PREFIX = "[PurchasableShopItemController] ";

// The null check must come first: the wait may poll this before the singleton exists, and && then
// stops before IsInitialized is read.
bool TemplatesReady() { return ShopUIAssetsController::Instance != nullptr && ShopUIAssetsController::Instance->IsInitialized; }

bool BoostsReady() { return Boosts::BoostManager::Instance != nullptr && Boosts::BoostManager::Instance->Initialized; }

Engine::GameObject* TemplateObject(const Engine::Ref<ShopItemCellView>& cell) {
    return cell ? cell->gameObject() : nullptr;
}

}  // namespace

void PurchasableShopItemController::Start() { StartWhenReady().Forget(); }

Engine::Task<void> PurchasableShopItemController::StartWhenReady() {
    // The token is tied to this controller's destruction, so a pending wait ends with it and
    // InitializeItems does not run on a dead object.
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // The waits run one after another, but their order does not matter: all three conditions must
    // have been met before the list is built. AddProduct reads the products,
    // InitializeFiatUpgrades the templates and InitializeBoosts the boosts.
    auto products = Engine::Async::WaitUntil(ShopProducts::IsInitialized, token);
    co_await products;
    auto templates = Engine::Async::WaitUntil(TemplatesReady, token);
    co_await templates;
    auto boosts = Engine::Async::WaitUntil(BoostsReady, token);
    co_await boosts;
    InitializeItems();
}

std::shared_ptr<PurchasableShopItem> PurchasableShopItemController::GetItem(const std::string& id) const {
    if (auto item = FindItem(id)) return item;
    throw std::out_of_range(Engine::Text::Concat({"No shop item is named \"", id, "\"."}));
}

std::shared_ptr<PurchasableShopItem> PurchasableShopItemController::FindItem(const std::string& id) const {
    // The search is linear and the comparison exact, so with two items of one name the section
    // added earlier wins: a boost would hide a basic upgrade called the same.
    for (const auto& item : Items) {
        if (item->Name == id) return item;
    }
    return nullptr;
}

void PurchasableShopItemController::InitializeItems() {
    // Starting from an empty list keeps a second run from doubling the items; records handed out
    // earlier live on with their holders but are no longer in the list.
    Items.clear();
    GemVaultItem = AddProduct("gemcollector", "Cem Kolektör", PurchasableShopItemType::GEM_VAULT);
    PremiumMembershipItem = AddProduct("premium_membership",
                                       "-150 Gems Per Day\n-Skip All ADs\n-Gem Collector level +1\n-Gem Collector speed x2\n-Income bonus x2",
                                       PurchasableShopItemType::PREMIUM_MEMBERSHIP);
    InitializeGemOffers();
    InitializeFiatUpgrades();
    InitializeBoosts();
    InitializeAdvancedUpgrades();
    InitializeBasicUpgrades();
    IsInitialized = true;
}

// A product missing from the store leaves its item out; the rest of the shop stands.
std::shared_ptr<PurchasableShopItem> PurchasableShopItemController::AddProduct(const std::string& storeKey,
                                                                               const char* description,
                                                                               PurchasableShopItemType type) {
    const auto product = ShopProducts::ByStoreKey(storeKey);
    if (!product) {
        Engine::Log::Warning(Engine::Text::Concat({LOG_PREFIX, "No product is sold as \"", storeKey, "\"; the shop goes without it."}));
        return nullptr;
    }
    // Name comes from the product, not from storeKey, so GetItem must be asked for product->name.
    auto item = std::make_shared<PurchasableShopItem>();
    item->Name = product->name;
    item->Description = description;
    item->Preview = product->sprite;
    item->CurrencyType = CurrencyType::FIAT;
    item->Price = product->price;
    item->ItemType = type;
    // The list and the caller share this record, so what the caller sets afterwards, such as
    // IsBestOffer, also shows in Items.
    Items.push_back(item);
    return item;
}

void PurchasableShopItemController::InitializeGemOffers() {
    for (const ShopProduct& product : ShopProducts::GemOffers()) {
        auto item = std::make_shared<PurchasableShopItem>();
        item->Name = product.name;
        item->Description = "Gem Offer Description";
        item->Preview = product.sprite;
        item->CurrencyType = CurrencyType::FIAT;
        item->Price = product.price;
        item->ItemType = PurchasableShopItemType::GEM_OFFER;
        // The tags are chosen by store key, which can equal at most one of the two, so no gem
        // offer carries both.
        item->IsMostPopular = product.storeKey == "spacecart";
        item->IsBestOffer = product.storeKey == "elderofdiamonds";
        Items.push_back(std::move(item));
    }
}

void PurchasableShopItemController::InitializeFiatUpgrades() {
    const ShopUIAssetsController* assets = ShopUIAssetsController::Instance;
    if (auto turret = AddProduct("meteorturret", "Meteor Description", PurchasableShopItemType::FIAT_UPGRADE)) {
        turret->PromoTemplate = assets != nullptr ? TemplateObject(assets->MeteorTurretTemplate) : nullptr;
        turret->IsBestOffer = true;
    }
    if (auto solar = AddProduct("advancedsolarpanel", "Advanced Solar Description", PurchasableShopItemType::FIAT_UPGRADE)) {
        solar->PromoTemplate = assets != nullptr ? TemplateObject(assets->AdvancedSolarPanelTemplate) : nullptr;
        solar->IsMostPopular = true;
    }
}

void PurchasableShopItemController::InitializeBoosts() {
    const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
    if (boosts == nullptr) return;
    const Boosts::BoostIconManager* icons = Boosts::BoostIconManager::Instance;
    for (const auto& boost : boosts->Boosts) {
        auto item = std::make_shared<PurchasableShopItem>();
        item->Name = boost->Name;
        item->Description = "Boost Description";
        // Without the icon manager the preview is empty, which means no picture; the boost is
        // still listed.
        item->Preview = icons != nullptr ? icons->GetBoostIcon(*boost) : std::string();
        item->CurrencyType = CurrencyType::GEM;
        item->Price = boost->Cost;
        item->ItemType = PurchasableShopItemType::BOOST;
        Items.push_back(std::move(item));
    }
}

void PurchasableShopItemController::InitializeAdvancedUpgrades() {
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    if (epic == nullptr) return;
    for (const auto& tier : epic->tierList) {
        for (const auto& research : tier.tierSpec) {
            auto item = std::make_shared<PurchasableShopItem>();
            item->Name = research->eResearchName;
            item->Description = research->eResearchDescription;
            item->Preview = research->researchUpgradedIcon;
            item->CurrencyType = CurrencyType::GEM;
            item->ItemType = PurchasableShopItemType::ADVANCED_UPGRADE;
            item->research = research;
            // RefreshPrice comes after research and ItemType are set, since it works out the price
            // from the research's next level.
            item->RefreshPrice();
            Items.push_back(std::move(item));
        }
    }
}

// Built like the advanced upgrades, but from ResearchManager and priced in coins instead of gems.
void PurchasableShopItemController::InitializeBasicUpgrades() {
    const ResearchManager* basic = ResearchManager::Instance;
    if (basic == nullptr) return;
    for (const auto& tier : basic->tierList) {
        for (const auto& research : tier.tierSpec) {
            auto item = std::make_shared<PurchasableShopItem>();
            item->Name = research->researchName;
            item->Description = research->researchDescription;
            item->Preview = research->researchImage;
            item->CurrencyType = CurrencyType::COIN;
            item->ItemType = PurchasableShopItemType::BASIC_UPGRADE;
            item->research = research;
            item->RefreshPrice();
            Items.push_back(std::move(item));
        }
    }
}

}  // namespace Ondara::Shop
