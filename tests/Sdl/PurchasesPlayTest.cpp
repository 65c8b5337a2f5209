#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "App/GameScene.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Purchases/DesktopStoreSheet.h"
#include "LiveOps/Purchases/SpecialPacksBadgeDisplay.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "Services/Store/LocalStoreService.h"
#include "SteppedTimer.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "support/EventDates.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using Ondara::Storage::LocalData;

void TapObject(Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name();
    Testing::Tap(Engine::RectTransform::Of(object)->screenRect());
}

Engine::GameObject* Below(Engine::GameObject* root, const std::string& path) {
    Engine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

// The starter packs run (their dates injected): the badge opens the popup,
// its second pack's button brings the store's sheet, a click on Buy pays,
// and the pack's gems fly to the counter while the turret becomes the player's.
TEST(PurchasesPlay, AStarterPackIsBoughtOnTheStoreSheetAndItsGemsFlyToTheCounter) {
    Testing::TestEngine engine;
    Testing::TempDir folder;
    engine.preferences().SetInt("policy", 1);
    engine.preferences().SetInt("TutorialIndex", 11);
    auto store = std::make_shared<Services::LocalStoreService>(Services::LocalStoreService::Settings{folder / "store_ledger.json", false, {}, 30});
    store->Start(*Engine::Resources::LoadText("Ondara/Store/catalogue"));
    Ondara::PurchasableItemManager::UseStore(store);
    Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    Ondara::LocalizationFacade::UseGameTables();
    auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
    ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
    // The event's dates are in before the scene's first frame.
    Engine::SceneManager::RegisterScene(Ondara::SceneHelper::GAME_SCENE, "GameScene", [] {
        Ondara::App::BuildGameScene();
        const Engine::DateTime now = Engine::Clock::UtcNow();
        Testing::SetEventDates(Ondara::IAP::SpecialPacksBadgeDisplay::EVENT_NAME, now.AddDays(-1), now.AddDays(3), now.AddDays(-1),
                               now.AddDays(2).AddHours(3).AddMinutes(4).AddSeconds(5));
    });
    Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
    ASSERT_TRUE(engine.RunUntil([] { return Ondara::SpecialEventManager::Instance != nullptr; }, 1));
    Ondara::IAP::SpecialPacksBadgeDisplay* packs = Ondara::SpecialEventManager::Instance->specialPacksBadgeDisplay.Get();
    ASSERT_NE(packs, nullptr);

    const std::filesystem::path shots = std::filesystem::current_path() / "purchases-play";
    std::filesystem::create_directories(shots);
    Testing::SteppedTimer timer;
    Engine::Sdl::DesktopHost::Options options;
    options.timer = &timer;
    options.title = Testing::HOST_WINDOW_TITLE;
    options.screenshotFolder = shots;
    options.windowWidth = 540;
    options.windowHeight = 960;
    Testing::ScriptedSource source(engine.runtime(), 2);
    Engine::Sdl::DesktopHost host(source, options);

    auto* wallet = Ondara::AnimalCreator::Instance;
    auto* sheet = Ondara::IAP::DesktopStoreSheet::Instance;
    bool popupOpen = false;
    std::string counter;
    std::string price;
    bool sheetShown = false;
    std::string sheetProduct;
    bool flying = false;
    bool cancelHidesSheet = false;
    double gemsAfterCancel = -1;
    bool popupClosed = false;
    double gemsBefore = 0;
    std::vector<Testing::PlayStep> steps = {
        {"00-colony-with-badge", 3, {}, {}},
        {"01-starter-packs", 1.2, [&] { TapObject(packs->specialPacksNotifyBadge.Get()); },
         [&] {
             popupOpen = packs->specialPacksUI->activeSelf();
             counter = packs->displayPanelEndDateCounter->text;
             price = packs->specialPackTwoPriceText->text;
             gemsBefore = wallet->diamondNum;
         }},
        {"02-store-sheet-to-cancel", 1.2, [&] { TapObject(Below(packs->specialPacksUI.Get(), "PackTwo/BuyButton")); }, {}},
        {"02-cancelled", 1.2, [&] { TapObject(Below(sheet->sheet.Get(), "Card/CancelButton")); },
         [&] {
             cancelHidesSheet = !sheet->sheet->activeSelf();
             gemsAfterCancel = wallet->diamondNum;
         }},
        {"02-store-sheet", 1.2, [&] { TapObject(Below(packs->specialPacksUI.Get(), "PackTwo/BuyButton")); },
         [&] {
             sheetShown = sheet->sheet->activeSelf();
             sheetProduct = sheet->productText->text;
         }},
        {"03-gems-flying", 0.5, [&] { TapObject(Below(sheet->sheet.Get(), "Card/BuyButton")); },
         [&] { flying = Ondara::ResourceGatherEffect::Instance->isActive; }},
        {"04-granted", 3, {}, {}},
        {"05-popup-closed", 1, [&] { TapObject(Below(packs->specialPacksUI.Get(), "CloseButton")); },
         [&] { popupClosed = !packs->specialPacksUI->activeSelf(); }},
        {"06-end", 0.5, {}, {}},
    };
    ASSERT_EQ(Testing::RunPlay(host, source, 2, steps, shots), 0);

    EXPECT_TRUE(popupOpen);
    EXPECT_EQ(counter.substr(counter.size() - 11), " 2:03:04:05") << counter << " (the test clock stands still)";
    EXPECT_EQ(price, "$4.99");
    EXPECT_TRUE(cancelHidesSheet) << "Cancel takes the tap";
    EXPECT_EQ(gemsAfterCancel, gemsBefore) << "a cancelled sheet grants nothing";
    EXPECT_TRUE(sheetShown);
    EXPECT_EQ(sheetProduct, "Starter Pack II");
    EXPECT_TRUE(flying) << "the pack's gems fly to the counter";
    EXPECT_EQ(wallet->diamondNum, gemsBefore + 15000);
    EXPECT_EQ(Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::TurretIap), 1);
    EXPECT_TRUE(store->PendingPurchases().empty()) << "finished once granted";
    EXPECT_FALSE(sheet->sheet->activeSelf());
    EXPECT_TRUE(popupClosed) << "the close button takes the tap";
    for (const char* name : {"01-starter-packs.png", "02-cancelled.png", "02-store-sheet.png", "03-gems-flying.png", "04-granted.png", "05-popup-closed.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
