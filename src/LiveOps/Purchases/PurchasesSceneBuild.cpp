/*
 * Builds the purchase side of the game scene: the product manager with its products, the offer
 * badges, the store sheet and the market objects. The manager part runs only when no manager
 * exists, while the rest runs on each call. At the end the shop's slots are filled with functions
 * that look the manager up when called, so the shop works with names and plain ShopProduct data
 * and never holds a product itself.
 */
#include "LiveOps/Purchases/PurchasesSceneBuild.h"

#include "Engine/Core/GameObject.h"
#include "LiveOps/Purchases/DesktopStoreSheet.h"
#include "LiveOps/Purchases/IAPManager.h"
#include "LiveOps/Purchases/OfferBadgesBuild.h"
#include "LiveOps/Purchases/ProductPictures.h"
#include "LiveOps/Purchases/SpecialPacksBadgeDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/Purchases/Products/GemPacks.h"
#include "LiveOps/Purchases/Products/SkinProducts.h"
#include "LiveOps/Purchases/Products/Upgrades.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "LiveOps/Shop/ShopProducts.h"
#include "LiveOps/Shop/UFOMarket.h"

namespace Ondara::IAP {

namespace {

using Common::PurchasableItem;
using Common::PurchasableItemManager;
using Common::PurchasableItemType;
using namespace Common::PurchasableItems;

// Creates the product on a child object of the manager and appends it to purchasableItems. The
// display name is also the key by which the shop's canPurchase and buy slots find the product, so
// two products must not share one. The store key selects the picture as well.
template <typename Product>
void Add(PurchasableItemManager& manager, const char* name, const char* storeKey, PurchasableItemType type) {
    auto* product = Engine::GameObject::Create(name, manager.transform())->AddComponent<Product>();
    product->name = name;
    product->storeKey = storeKey;
    product->itemType = type;
    product->itemSprite = ProductPictures::ForStoreKey(storeKey);
    manager.purchasableItems.emplace_back(product);
}

// The order here is the order of purchasableItems, and so the order in which the products slot
// lists them to the shop.
void AddProducts(PurchasableItemManager& m) {
    using T = PurchasableItemType;
    Add<DiamondsPile>(m, "Pile of Gems", "diamondspile", T::GEM_OFFER);
    Add<BoxOfDiamonds>(m, "Box of Gems", "boxofdiamonds", T::GEM_OFFER);
    Add<SpaceCart>(m, "Space Cart", "spacecart", T::GEM_OFFER);
    Add<RocketOfDiamonds>(m, "Rocket of Gems", "rocketofdiamonds", T::GEM_OFFER);
    Add<HouseOfDiamonds>(m, "House of Gems", "houseofdiamonds", T::GEM_OFFER);
    Add<ElderOfDiamonds>(m, "Elder of Gems", "elderofdiamonds", T::GEM_OFFER);
    Add<GemCollector>(m, "Gem Collector", "gemcollector", T::GEM_VAULT);
    Add<MeteorTurret>(m, "Meteor Turret", "meteorturret", T::UPGRADE);
    Add<AdvancedSolarPanel>(m, "Advanced Solar Panel", "advancedsolarpanel", T::UPGRADE);
    Add<Turret50kGems>(m, "Turret and Gems", "turret50kgems", T::EVENT_OFFER);
    Add<ChristmasTurret>(m, "Christmas Turret", "christmasturret", T::EVENT_OFFER);
    Add<ChristmasSolar>(m, "Christmas Solar Panel", "christmassolar", T::EVENT_OFFER);
    Add<ChristmasSkinBundle>(m, "Christmas Skin Bundle", "christmasskinbundle", T::EVENT_OFFER);
    // The store keys of these three say "valentinas" where the display names say "Valentine".
    // Neither is derived from the other, so changing a shown name leaves the key as it is.
    Add<ValentineTurret>(m, "Valentine Turret", "valentinasturret", T::EVENT_OFFER);
    Add<ValentineSolar>(m, "Valentine Solar Panel", "valentinassolar", T::EVENT_OFFER);
    Add<ValentineSkinBundle>(m, "Valentine Skin Bundle", "valentinasskinbundle", T::EVENT_OFFER);
    Add<Christmas::JumpStartXMasPack>(m, "Jump Start Xmas Pack", "jumpstartxmaspack", T::EVENT_OFFER);
    Add<Christmas::FastTrackNewYearPack>(m, "Fast Track New Year Pack", "fasttracknewyearpack", T::EVENT_OFFER);
    Add<Christmas::UltimateChristmasPack>(m, "Ultimate Christmas Pack", "ultimatechristmaspack", T::EVENT_OFFER);
    Add<Halloween::ZombiesGemsPack>(m, "Zombies Gems Pack", "zombiesgemspack", T::EVENT_OFFER);
    Add<Halloween::GhostsChestPack>(m, "Ghosts Chest Pack", "ghostschestpack", T::EVENT_OFFER);
    Add<Halloween::VampiresTreasurePack>(m, "Vampires Treasure Pack", "vampirestreasurepack", T::EVENT_OFFER);
    // SpecialPacksBadgeDisplay buys the two starter packs by these store keys, so a key changed
    // here has to change there too.
    Add<StarterPacks::StarterPackOne>(m, "Starter Pack I", "starterpackone", T::EVENT_OFFER);
    Add<StarterPacks::StarterPackTwo>(m, "Starter Pack II", "starterpacktwo", T::EVENT_OFFER);
    Add<PremiumMembership>(m, "Galaxy Club", "premium_membership", T::PREMIUM);
}

// The shop sells the products through the manager, by name (slots already
// filled, by a test's store, are kept).
void ShareProductsWithTheShop() {
    Shop::ShopProductSlots& slots = Shop::ShopProducts::Get();
    // A filled products slot means the whole set is in place, so a second scene build leaves it
    // alone. That works because the functions below capture nothing and read Instance at each
    // call.
    if (slots.products) return;
    // A runtime without any store service has nothing to wait for and nothing to sell.
    slots.isInitialized = [] {
        return PurchasableItemManager::Store() == nullptr ||
               (PurchasableItemManager::Instance != nullptr && PurchasableItemManager::Instance->IsInitialized);
    };
    slots.products = [] {
        std::vector<Shop::ShopProduct> products;
        // Without a manager or a store the list is empty, which goes with isInitialized answering
        // true when there is no store: the shop stops waiting and finds nothing to list.
        if (PurchasableItemManager::Instance == nullptr || PurchasableItemManager::Store() == nullptr) return products;
        for (const auto& reference : PurchasableItemManager::Instance->purchasableItems) {
            const PurchasableItem* item = reference.Get();
            if (item == nullptr) continue;
            // The last field is true for GEM_OFFER alone, so the gem collector, being a GEM_VAULT,
            // is not flagged as a gem offer.
            products.push_back({item->name, item->storeKey, item->itemSprite, static_cast<float>(item->Price), item->PriceText,
                                item->itemType == PurchasableItemType::GEM_OFFER});
        }
        return products;
    };
    // Asks only about ownership, not PurchasableItem::CanPurchase, which tells whether a grant may
    // run now. Without a manager the answer is yes, but buy then does nothing.
    slots.canPurchase = [](const std::string& name) {
        return PurchasableItemManager::Instance == nullptr || !PurchasableItemManager::Instance->GetPurchasableItemByName(name).IsOwned();
    };
    slots.buy = [](const std::string& name) {
        if (PurchasableItemManager* manager = PurchasableItemManager::Instance) manager->BuyItem(&manager->GetPurchasableItemByName(name));
    };
}

}  // namespace

void AddPurchasesToGameScene() {
    // A second manager would bring a second copy of each product, so this block is skipped while
    // one exists.
    if (PurchasableItemManager::Instance == nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("PurchasableItemManager");
        auto* manager = object->AddComponent<PurchasableItemManager>();
        // ReadyToGrant needs eventManager to be set, so without this line the base check would
        // hold back grants for good.
        manager->eventManager = object->AddComponent<Events::IAPEventManager>();
        manager->visualEffects = object->AddComponent<Common::IAPVisualEffects>();
        AddProducts(*manager);
    }
    ProductPictures::RegisterAll();
    DesktopStoreSheet::Build();
    SpecialPacksBadgeDisplay* packs = BuildOfferBadges();
    // Points the event manager at the badge display returned by this build, replacing the one from
    // an earlier scene.
    if (SpecialEventManager::Instance != nullptr) SpecialEventManager::Instance->specialPacksBadgeDisplay = packs;
    Engine::GameObject::Create("IAPManager")->AddComponent<Common::IAPManager>();
    Engine::GameObject::Create("UFOMarket")->AddComponent<UFOMarket>();
    ShareProductsWithTheShop();
}

}  // namespace Ondara::IAP
