/*
 * Buys three things the way a player does, with taps on the screen, and checks what the player
 * owns afterwards. The first test builds the game scene by hand around its own store service and
 * plays a list of timed steps through RunPlay. The other two seed a save folder with SeedPlayer,
 * start the whole game on it and drive it with a staged script, which polls the game until the
 * next thing to tap is there. In those two, BuyOnTheSheet makes the payment on the store's sheet.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "App/GameApp.h"
#include "App/GameScene.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/Log.h"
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
#include "LiveOps/Rewards/UfoBank.h"
#include "Foundation/Views/CloudSaveView.h"
#include "LiveOps/Shop/GemVaultItemCellView.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "LiveOps/Shop/ShopPanelController.h"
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

// The assertions leave this helper only: after a failed one no tap is sent, but the calling step
// or script goes on.
void TapObject(Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name();
    Testing::Tap(Engine::RectTransform::Of(object)->screenRect());
}

// A missing root or path gives null, which TapObject then reports as a failure, so calls can be
// nested without checks between them.
Engine::GameObject* Below(Engine::GameObject* root, const std::string& path) {
    Engine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

// Once the store's sheet shows: its product read, a screenshot, and Buy
// clicked; false while it is not up yet.
bool BuyOnTheSheet(Engine::Sdl::DesktopHost& host, const std::filesystem::path& shot, std::string& product) {
    // Meant to be called again on each frame until it returns true; a false return has changed
    // nothing.
    const Ondara::IAP::DesktopStoreSheet* sheet = Ondara::IAP::DesktopStoreSheet::Instance;
    if (sheet == nullptr || !sheet->sheet->activeInHierarchy()) return false;
    // The product's name is copied before Buy is tapped, while the sheet is known to be showing
    // it.
    product = sheet->productText->text;
    host.RequestScreenshot(shot);
    TapObject(Below(sheet->sheet.Get(), "Card/BuyButton"));
    return true;
}

// A player past the tutorial who owns the turret and the advanced solar
// panel, from an earlier session of the game.
void SeedPlayer(const Testing::TempDir& data) {
    Ondara::App::GameApp seed({true, 0, data.path().string(), ""});
    // One step of the game comes before the database is looked up; the assertion below stops the
    // seeding if it still is not there.
    seed.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    auto* keys = Ondara::Storage::LocalDatabase::Instance;
    ASSERT_NE(keys, nullptr);
    for (const auto* key : {&LocalData::Policy, &LocalData::TurretIap}) keys->Set(*key, 1);
    keys->Set(LocalData::TutorialIndex, 11);
    keys->Set(LocalData::AdvancedSilo, 5);
    // This session ends here, before the caller starts its own GameApp on the same folder and
    // finds the keys set above.
    seed.Shutdown();
    Engine::Log::CloseFile();
}

// The shop's shown cell of that kind, or none.
template <typename Cell>
Engine::GameObject* ShopCell() {
    // Null until the shop has its scroller content, so a script can call this each frame while the
    // panel opens.
    const Ondara::Shop::ShopPanelController* shop = Ondara::Shop::ShopPanelController::Instance;
    Engine::RectTransform* content = shop != nullptr ? shop->scrollerContent.Get() : nullptr;
    if (content == nullptr) return nullptr;
    for (Engine::Transform* child : content->transform()->GetChildren()) {
        Engine::GameObject* cell = child->gameObject();
        // Inactive cells are passed over even when they are of the right kind, as a tap needs one
        // that is on the screen.
        if (cell->activeInHierarchy() && cell->GetComponent<Cell>() != nullptr) return cell;
    }
    return nullptr;
}

// The starter packs run (their dates injected): the badge opens the popup,
// its second pack's button brings the store's sheet, a click on Buy pays,
// and the pack's gems fly to the counter while the turret becomes the player's.
TEST(PurchasesPlay, AStarterPackIsBoughtOnTheStoreSheetAndItsGemsFlyToTheCounter) {
    Testing::TestEngine engine;
    Testing::TempDir folder;
    // Policy and tutorial are marked as done before the database and the scene exist, so that the
    // play can start at the colony.
    engine.preferences().SetInt("policy", 1);
    engine.preferences().SetInt("TutorialIndex", 11);
    auto store = std::make_shared<Services::LocalStoreService>(Services::LocalStoreService::Settings{folder / "store_ledger.json", false, {}, 30});
    store->Start(*Engine::Resources::LoadText("Ondara/Store/catalogue"));
    // The store is handed over before the scene is built. The test keeps its own pointer to it, to
    // look at the pending purchases at the end.
    Ondara::PurchasableItemManager::UseStore(store);
    Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    Ondara::LocalizationFacade::UseGameTables();
    auto tables = Engine::Localization::LocalizationSettings::Current().InitializationOperation();
    // The text tables must be loaded before the scene starts; the wait gives up after 5 seconds.
    ASSERT_TRUE(engine.RunUntil([&] { return tables->IsDone(); }, 5));
    // The event's dates are in before the scene's first frame.
    Engine::SceneManager::RegisterScene(Ondara::SceneHelper::GAME_SCENE, "GameScene", [] {
        Ondara::App::BuildGameScene();
        const Engine::DateTime now = Engine::Clock::UtcNow();
        // The last date lies 2 days, 3 hours, 4 minutes and 5 seconds ahead, which the popup's
        // counter must show as 2:03:04:05. The other dates put the present moment inside the
        // event.
        Testing::SetEventDates(Ondara::IAP::SpecialPacksBadgeDisplay::EVENT_NAME, now.AddDays(-1), now.AddDays(3), now.AddDays(-1),
                               now.AddDays(2).AddHours(3).AddMinutes(4).AddSeconds(5));
    });
    Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
    // The scene's objects are awaited, not assumed, after LoadScene; the pointers taken below rely
    // on them.
    ASSERT_TRUE(engine.RunUntil([] { return Ondara::SpecialEventManager::Instance != nullptr; }, 1));
    Ondara::IAP::SpecialPacksBadgeDisplay* packs = Ondara::SpecialEventManager::Instance->specialPacksBadgeDisplay.Get();
    ASSERT_NE(packs, nullptr);

    const std::filesystem::path shots = std::filesystem::current_path() / "purchases-play";
    std::filesystem::create_directories(shots);
    Testing::SteppedTimer timer;
    // Two game frames for each drawn one, the same number that RunPlay gets below. With it a step
    // of 1.2 seconds lasts 1.2 * 60 / 2 = 36 drawn frames.
    Testing::ScriptedSource source(engine.runtime(), 2);
    Engine::Sdl::DesktopHost host(source, Testing::PhoneWindow(timer, shots));

    auto* wallet = Ondara::AnimalCreator::Instance;
    auto* sheet = Ondara::IAP::DesktopStoreSheet::Instance;
    bool popupOpen = false;
    std::string counter;
    std::string price;
    bool sheetShown = false;
    std::string sheetProduct;
    bool flying = false;
    bool cancelHidesSheet = false;
    // Starts at -1, so the comparison with gemsBefore fails if the cancelling step never ran.
    double gemsAfterCancel = -1;
    bool popupClosed = false;
    double gemsBefore = 0;
    // The sheet is opened twice: once to be cancelled, which must leave the gems as they were, and
    // once to buy. The steps hold references to the variables above, which therefore have to
    // outlive the run.
    std::vector<Testing::PlayStep> steps = {
        {"00-colony-with-badge", 3, {}, {}},
        {"01-starter-packs", 1.2, [&] { TapObject(packs->specialPacksNotifyBadge.Get()); },
         [&] {
             popupOpen = packs->specialPacksUI->activeSelf();
             counter = packs->displayPanelEndDateCounter->text;
             price = packs->specialPackTwoPriceText->text;
             // Taken before either visit to the sheet, so it is the base for both the cancelled
             // and the paid purchase.
             gemsBefore = wallet->diamondNum;
         }},
        {"02-store-sheet-to-cancel", 1.2, [&] { TapObject(Below(packs->specialPacksUI.Get(), "PackTwo/BuyButton")); }, {}},
        {"02-cancelled", 1.2, [&] { TapObject(Below(sheet->sheet.Get(), "Card/CancelButton")); },
         [&] {
             // Read 1.2 seconds after the tap on Cancel, which leaves time for a wrong grant to
             // show up in the gems.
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
    // The gems fly for a while after Buy, so the step 04-granted waits 3 more seconds before the
    // wallet's final count is read below.
    ASSERT_EQ(Testing::RunPlay(host, source, 2, steps, shots), 0);

    EXPECT_TRUE(popupOpen);
    // Compares the last 11 characters, the length of " 2:03:04:05" with its leading space;
    // whatever text stands before them is free to change.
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
    // The closing step 06-end is not in this list, because RunPlay stops before its screenshot.
    for (const char* name : {"01-starter-packs.png", "02-cancelled.png", "02-store-sheet.png", "03-gems-flying.png", "04-granted.png", "05-popup-closed.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// Christmas runs (its dates from the remote configuration) for a player who
// owns the turret and the solar panel: the badge opens the skin bundle's
// panel with the store's price, its Buy brings the store's sheet, and a click
// on Buy makes both skins the player's.
TEST(PurchasesPlay, AnEventPackIsBoughtFromItsDiscountPanelOnTheStoreSheet) {
    Testing::TempDir data;
    SeedPlayer(data);
    // Written after the seeding session has ended and before the real one starts. The stream is a
    // temporary, so the file is complete and closed at the end of this statement.
    std::ofstream(data.path() / "remote_config.json")
        << R"({"specialEventDates":{"Christmas":{"EventStartDate":"2026-12-10T00:00:00Z","EventEndDate":"2027-01-08T00:00:00Z",)"
        << R"("DiscountStartDate":"2026-12-10T00:00:00Z","DiscountEndDate":"2026-12-24T00:00:00Z"}}})";
    const std::filesystem::path shots = std::filesystem::current_path() / "purchases-play";
    std::filesystem::create_directories(shots);

    // 18 December lies within both the event (10 December to 8 January) and its discount (10 to 24
    // December). The clock is declared before the app, so it is destroyed after it.
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    Ondara::App::GameApp app({false, 0, data.path().string(), ""});
    app.runtime().SetClockSource(&clock);
    Testing::SteppedTimer timer;
    Testing::ScriptedSource source(app.runtime(), Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME);
    Engine::Sdl::DesktopHost host(source, Testing::PlayedGame::Options(timer, shots));

    const char* const PANEL = "Christmas discount scene";
    const char* const BIG_BADGE = "EventBadgeColumn/DiscountBadge/BigBadge";
    int stage = 0;
    int wait = 0;
    std::string panelPrice, sheetProduct;
    source.script = [&](int frame) {
        // A limit for a play that gets stuck: 1500 drawn frames of 4 game frames are 100 seconds
        // of game time. The stage then stays below 5 and the check after the run fails.
        if (frame > 1500) source.done = true;
        // A wait of 20 lets the next 20 calls pass and acts on the one after, about 20 * 4 / 60 =
        // 1.3 seconds of game time later.
        if (wait > 0) {
            --wait;
            return;
        }
        auto* navigator = Ondara::GameSceneManager::Instance;
        switch (stage) {
            case 0: {  // the badge, once it has slid in
                const Ondara::MainUIController* ui = Ondara::MainUIController::Instance;
                Engine::Transform* badge = ui != nullptr && ui->hudUi ? ui->hudUi->transform()->Find(BIG_BADGE) : nullptr;
                // Returning without a change of stage means that the same question is asked again
                // on the next frame.
                if (badge == nullptr || !badge->gameObject()->activeInHierarchy()) return;
                // The badge may be active while it is still moving, and a tap goes to where it
                // stands at that moment, so it gets time to settle.
                wait = 20;
                stage = 1;
                return;
            }
            case 1:
                Testing::TapHudButton(BIG_BADGE);
                wait = 15;
                stage = 2;
                return;
            case 2:
                // The panel is polled after the fixed wait, so a slow opening delays the play and
                // does not break it.
                if (navigator == nullptr || !navigator->CheckSceneOpen(PANEL)) return;
                // With no chosen discount the price stays empty and the play goes on; the price
                // check after the run reports it.
                if (const auto* chosen = Ondara::SpecialEventManager::Instance->GetEvent("Christmas")->ChosenDiscount()) {
                    panelPrice = chosen->specialEventDiscountText->text;
                }
                host.RequestScreenshot(shots / "10-event-pack-panel.png");
                Testing::TapPanel(PANEL, "DiscountContent/BuyButton");
                wait = 15;
                stage = 3;
                return;
            case 3:
                if (!BuyOnTheSheet(host, shots / "11-event-pack-sheet.png", sheetProduct)) return;
                // 90 drawn frames are 6 seconds of game time, for the purchase to be granted
                // before the screenshot.
                wait = 90;
                stage = 4;
                return;
            case 4:
                host.RequestScreenshot(shots / "12-event-pack-granted.png");
                // The request is given two more frames before the next stage ends the loop.
                wait = 2;
                stage = 5;
                return;
            default:
                source.done = true;
        }
    };
    ASSERT_EQ(host.Run(), 0);
    auto* keys = Ondara::Storage::LocalDatabase::Instance;
    // The keys are read while the app is still up; only the copies are used after Shutdown.
    const int turretSkin = keys->GetInt(LocalData::ChristmasTurret);
    const int solarSkin = keys->GetInt(LocalData::ChristmasSolarPanel);
    app.Shutdown(true);
    Engine::Log::CloseFile();

    // Stage 5 is reached only by way of every earlier stage, so this one number shows that the
    // badge, the panel and the sheet all came up.
    EXPECT_EQ(stage, 5) << "the play got through";
    EXPECT_EQ(panelPrice, "$9.99") << "the store's price on the panel";
    EXPECT_EQ(sheetProduct, "Christmas Skin Bundle");
    EXPECT_EQ(turretSkin, 1);
    EXPECT_EQ(solarSkin, 1);
}

// The gem collector fills: its notice on the rail opens the shop at the
// collector's cell, whose Buy brings the store's sheet, and a click on Buy
// pays the gathered gems and the bonus at once and empties the collector.
TEST(PurchasesPlay, TheFullCollectorsNoticeLeadsToItsCellWhichPaysOutOnTheStoreSheet) {
    Testing::TempDir data;
    SeedPlayer(data);
    const std::filesystem::path shots = std::filesystem::current_path() / "purchases-play";
    std::filesystem::create_directories(shots);
    Ondara::App::GameApp app({false, 0, data.path().string(), ""});
    Testing::SteppedTimer timer;
    Testing::ScriptedSource source(app.runtime(), Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME);
    Engine::Sdl::DesktopHost host(source, Testing::PlayedGame::Options(timer, shots));

    const char* const NOTICE = "NotificationRail/gemcollectorwarning";
    int stage = 0;
    int wait = 0;
    // All start at -1, so a play that stops early cannot pass: the payout would not be above 0,
    // nor the gathered gems equal to 0.
    double payout = -1, gemsBefore = -1, gemsAtGrant = -1, gatheredAfter = -1;
    bool flying = false;
    std::string sheetProduct;
    source.script = [&](int frame) {
        if (frame > 1500) source.done = true;
        if (wait > 0) {
            --wait;
            return;
        }
        Ondara::UfoBank* bank = Ondara::UfoBank::Instance;
        switch (stage) {
            case 0:  // the game runs, its rail icons allowed
                // Waits for the game scene, the bank and the end of any wait for the cloud save,
                // since the notice could not be expected on the rail before.
                if (!Ondara::SceneHelper::IsGameScene() || bank == nullptr || Ondara::CloudSaveView::WaitForCloudSaveNow()) return;
                wait = 15;
                stage = 1;
                return;
            case 1:  // and the collector fills
                // The collector is filled directly up to its capacity instead of waiting for gems
                // to gather. Stage 10 comes next, before stage 2.
                bank->gatheredGem = bank->Capacity();
                stage = 10;
                return;
            case 10:  // its notice slides onto the rail
                // A missing notice gives an empty rectangle, and a negative x means that its left
                // edge is still off the screen; both keep the script waiting.
                if (Testing::HudRect(NOTICE).w <= 0 || Testing::HudRect(NOTICE).x < 0) return;
                wait = 10;
                stage = 2;
                return;
            case 2:
                host.RequestScreenshot(shots / "20-collector-notice.png");
                Testing::TapHudButton(NOTICE);
                // Two seconds of game time for the shop to open and reach the collector's cell.
                wait = 30;
                stage = 3;
                return;
            case 3: {
                Engine::GameObject* cell = ShopCell<Ondara::Shop::GemVaultItemCellView>();
                if (cell == nullptr) return;
                host.RequestScreenshot(shots / "21-collector-cell.png");
                gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
                // Worked out before the purchase, because the grant sets the gathered gems back to
                // 0.
                payout = bank->gatheredGem + bank->bonus;
                // Looked up at any depth below the cell and only among shown objects, so a hidden
                // button of the same name is not tapped.
                Engine::Transform* buy = Testing::FindShown(cell->transform(), "BuyButton");
                ASSERT_NE(buy, nullptr);
                TapObject(buy->gameObject());
                wait = 15;
                stage = 4;
                return;
            }
            case 4:
                if (!BuyOnTheSheet(host, shots / "22-collector-sheet.png", sheetProduct)) return;
                // Kept short on purpose: 6 drawn frames are 0.4 seconds, after which the gems must
                // be credited while their flight is still running. A longer wait could miss the
                // flight.
                wait = 6;
                stage = 5;
                return;
            case 5:
                // Wallet, collector and effect are read in the same call, so the three values
                // describe one moment.
                gemsAtGrant = Ondara::AnimalCreator::Instance->diamondNum;
                gatheredAfter = bank->gatheredGem;
                flying = Ondara::ResourceGatherEffect::Instance->isActive;
                host.RequestScreenshot(shots / "23-collector-paid.png");
                wait = 2;
                stage = 6;
                return;
            default:
                source.done = true;
        }
    };
    ASSERT_EQ(host.Run(), 0);
    app.Shutdown(true);
    Engine::Log::CloseFile();

    // Stage 6 means that the notice, the cell and the sheet were all reached.
    EXPECT_EQ(stage, 6) << "the play got through";
    EXPECT_EQ(sheetProduct, "Gem Collector");
    EXPECT_GT(payout, 0);
    // The payout is the gathered gems and the bonus together, so losing either part fails here.
    EXPECT_EQ(gemsAtGrant, gemsBefore + payout) << "credited as it is granted, while the gems still fly";
    EXPECT_TRUE(flying);
    EXPECT_EQ(gatheredAfter, 0);
}

}  // namespace
