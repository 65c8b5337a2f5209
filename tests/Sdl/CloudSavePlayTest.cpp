// The cloud-save restore played through the desktop host against the loopback
// backend: the real executable plays a minute on one data folder, uploading
// its save; then a fresh folder of the same account starts, takes the gift the
// backend holds for it, is offered the cloud save and takes it (or keeps its own).
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/GameApp.h"
#include "Desktop/GameProcess.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Network/CloudSave/CloudSaveManager.h"
#include "Network/CloudSave/PromoManager.h"
#include "Interface/Hud/MainUIController.h"
#include "Network/NetworkManager.h"
#include "PlaySteps.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TempDir.h"

namespace {

using namespace Testing;
using Ondara::Storage::LocalData;
using Ondara::Storage::LocalDatabase;
using Json = nlohmann::json;

// A window size in pixels. The play is laid out for 540 logical pixels across, so 1080x1920 is the
// same picture at twice the scale.
struct Size {
    int width, height;
};

// One string does two jobs: it is the store key that seeds the level in folder A and the
// researchName looked for in folder B's tiers, so it has to match both.
constexpr const char* RESEARCH = "Mineral Value";

// Folder A: a colony further along, in German, played a minute by the real
// executable; what it uploaded last is the cloud save.
Json PlayFolderA(LoopbackBackend& backend, const TempDir& folder) {
    {
        // The store lives in a block of its own so that it is gone before the executable starts on
        // the same folder.
        Engine::SqlitePreferencesStore store(folder.path());
        // Nobody taps in the headless run, so the policy is stored as accepted beforehand; folder
        // B has to be tapped through it instead.
        store.SetInt("policy", 1);
        store.SetInt("TutorialIndex", 11);
        store.SetString("language", "de");
        // Money, earnings and gems are kept as strings, colony and research levels as integers.
        // The checks on folder B read them back with the same types.
        store.SetString("money", "250000");
        store.SetString("lifetimeearnings", "900000");
        store.SetString("diamond", "321");
        store.SetInt("colony0", 2);
        store.SetInt("colony0pop", 12);
        store.SetInt(RESEARCH, 5);
    }
    // Wait returns when the process has ended, so the account read below holds the last upload and
    // nothing changes it meanwhile.
    GameProcess game({"--headless", "--seconds", "60", "--data-dir", folder.path().string(), "--backend", backend.baseUrl()});
    EXPECT_EQ(game.Wait(), 0) << game.errors();
    std::string device;
    std::ifstream(folder.path() / "device_id") >> device;
    // The save is parsed into a copy while the state is held, so no pointer into the account
    // leaves the callback. Without an account or a save the result is an empty object, which
    // Member reports as "(none)".
    return backend.WithState([&](BackendState& state) {
        const BackendState::Account* account = state.FindByDevice(device);
        return account != nullptr && account->cloudSave ? Json::parse(*account->cloudSave) : Json::object();
    });
}

// Folder B: nothing but the same device id.
void FreshFolderOfTheSameAccount(const TempDir& a, const TempDir& b) {
    // The backend finds accounts by device id, so this one file makes folder B the same player.
    // Copy it after folder A's run and before folder B's game starts: copy_file throws when the
    // source is missing or the target already exists.
    std::filesystem::copy_file(a.path() / "device_id", b.path() / "device_id");
}

// The folder's device must already have an account, because the lookup's result is dereferenced
// directly.
double UserOf(LoopbackBackend& backend, const TempDir& folder) {
    std::string device;
    std::ifstream(folder.path() / "device_id") >> device;
    return backend.WithState([&](BackendState& state) { return state.FindByDevice(device)->userId; });
}

// Counts the recorded requests whose method and path both match exactly. The backend has served
// folder A too, so the keep test compares two counts instead of expecting a fixed number of
// uploads.
std::size_t Count(const LoopbackBackend& backend, const std::string& method, const std::string& path) {
    std::size_t count = 0;
    for (const RecordedRequest& request : backend.requests()) count += request.method == method && request.path == path ? 1 : 0;
    return count;
}

// A tap at logical coordinates, in the window's own pixels.
void TapAt(const Engine::ScreenRect& rect, float scale) {
    // The tap goes to the middle of the rectangle, scaled afterwards: {270, 690, 1, 1} at scale 2
    // gives 270.5 * 2 = 541 and 690.5 * 2 = 1381.
    PushMouse(SDL_MOUSEBUTTONDOWN, (rect.x + rect.w / 2) * scale, (rect.y + rect.h / 2) * scale);
    PushMouse(SDL_MOUSEBUTTONUP, (rect.x + rect.w / 2) * scale, (rect.y + rect.h / 2) * scale);
}

// Answers false while there is no scene manager, so a step may ask at any time.
bool Open(const char* panel) {
    return Ondara::GameSceneManager::Instance != nullptr && Ondara::GameSceneManager::Instance->CheckSceneOpen(panel);
}

// The text a label of an offer panel shows.
std::string PanelText(const std::string& panel, const std::string& path) {
    // Each link of the chain may be missing, and each gap ends in "(not shown)". A label that
    // exists but is inactive gives the same answer, so a hidden text cannot pass for a shown one.
    const Ondara::GameSceneManager* navigator = Ondara::GameSceneManager::Instance;
    Ondara::GameSceneManager::Scene scene = navigator != nullptr ? navigator->GetScene(panel) : nullptr;
    Engine::Transform* found = scene != nullptr && scene->panelObject ? scene->panelObject->transform()->Find(path) : nullptr;
    const auto* label = found != nullptr ? found->gameObject()->GetComponent<Engine::UIText>() : nullptr;
    return label != nullptr && found->gameObject()->activeInHierarchy() ? label->text : "(not shown)";
}

// The contains test has to come first, since indexing a const Json with a missing key is not
// allowed. A missing or non-string member becomes "(none)", which reads well in a failed
// comparison.
std::string Member(const Json& save, const std::string& key) {
    return save.contains(key) && save[key].is_string() ? save[key].get<std::string>() : std::string("(none)");
}

// The game of folder B through the desktop host; while the session waits for
// the backend, game time waits too, as on a phone the answers come in time.
struct PlayB {
    // Longer runs of game frames between drawings keep the large window's play short.
    static constexpr int GAME_FRAMES_PER_DRAWN_FRAME = 8;

    // The same frame count goes to the source here and to RunPlay in Run; the two must agree for
    // the steps to be timed alike.
    PlayB(const TempDir& data, const std::filesystem::path& shots, const std::string& backend, Size size)
        : app({false, 0, data.path().string(), backend}), source(app.runtime(), GAME_FRAMES_PER_DRAWN_FRAME),
          host(source, Options(timer, shots, size)) {
        // Holds a game step back while answers are outstanding, for at most 50 waits of 100 ms,
        // about 5 seconds of real time. Work for the main thread ends the wait early. The session
        // is looked up anew for each step because it may not exist yet. The lambda keeps this, so
        // a PlayB must stay where it was built.
        source.beforeStep = [this] {
            const auto* session = Ondara::Network::NetworkManager::Instance;
            for (int i = 0; i < 50 && session != nullptr && session->RequestsInFlight(); ++i) {
                if (app.runtime().mainThread().WaitForWork(std::chrono::milliseconds(100))) break;
            }
        };
    }
    // Takes the options shared with the other plays and replaces just the window size.
    static Engine::Sdl::DesktopHost::Options Options(SteppedTimer& timer, const std::filesystem::path& shots, Size size) {
        auto options = PlayedGame::Options(timer, shots);
        options.windowWidth = size.width;
        options.windowHeight = size.height;
        return options;
    }
    int Run(std::vector<PlayStep>& steps, const std::filesystem::path& shots) {
        return RunPlay(host, source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots);
    }

    // Members are built in this order, whatever the initializer list says: source needs the app's
    // runtime, and host needs both source and timer. They are destroyed in reverse, so host goes
    // first.
    Ondara::App::GameApp app;
    ScriptedSource source;
    SteppedTimer timer;
    Engine::Sdl::DesktopHost host;
};

// The whole restore runs once per window size, because taps aimed in logical pixels must land on
// the buttons at either scale.
class CloudSaveRestorePlay : public ::testing::TestWithParam<Size> {};

// In each step the first function acts and the second looks at the outcome. The steps copy what
// they see into locals, which are compared after the game has shut down and its managers can no
// longer be asked.
TEST_P(CloudSaveRestorePlay, AFreshFolderTakesTheGiftThenTheCloudSaveOfTheOtherFolder) {
    const Size size = GetParam();
    const float scale = static_cast<float>(size.width) / 540;
    LoopbackBackend backend;
    TempDir a, b;
    const Json cloud = PlayFolderA(backend, a);
    // Stops here if folder A uploaded nothing, since all the later expectations are taken from
    // this save.
    ASSERT_EQ(Member(cloud, "language"), "de");
    FreshFolderOfTheSameAccount(a, b);
    const double user = UserOf(backend, a);
    backend.WithState([&](BackendState& state) {
        // The gift is set after folder A's run has ended, so only folder B's game can collect it.
        state.SetPromo(user, {3, "welcome", "A gift for your new phone!", BackendState::Json{{"diamond", 40}}});
        return 0;
    });
    // The size is part of the folder name, so the two runs do not overwrite each other's pictures.
    const std::filesystem::path shots =
        std::filesystem::current_path() / ("cloudsave-play-" + std::to_string(size.width) + "x" + std::to_string(size.height));
    std::filesystem::create_directories(shots);

    // These start at values the expectations reject, such as -1 for a level and true for
    // offeredAgain, so a step whose check never ran shows up as a failure.
    std::string cloudGems, deviceGems, cloudPlanet, promoText;
    bool hudHiddenUnderOffer = false;
    float pausedScale = -1;
    std::string storedMoney, storedGems, storedLanguage, locale;
    int storedColony = -1, storedPopulation = -1, researchLevel = -1;
    double walletMoney = -1;
    std::size_t claims = 0;
    bool offeredAgain = true;
    {
        PlayB game(b, shots, backend.baseUrl(), size);
        std::vector<PlayStep> steps{
            {"01-policy", 3.0, {}, {}},
            {"02-accepted", 0.5, [&] { TapAt({270, 690, 1, 1}, scale); }, {}},
            {"03-promo", 3.0, {},
             [&] {
                 // An ASSERT inside a lambda leaves only that lambda; the play itself goes on to
                 // the next step.
                 ASSERT_TRUE(Open("promo"));
                 promoText = Ondara::Network::PromoManager::Instance->promoText->text;
             }},
            {"04-promo-collected", 4.0, [&] { TapAt(PanelRect("promo", "Content/PromoCollectButton"), scale); },
             [&] { claims = Count(backend, "DELETE", "/promo/me"); }},
            {"05-offer", 3.0, {},
             [&] {
                 ASSERT_TRUE(Open("backup"));
                 const auto* offer = Ondara::Network::CloudSaveManager::Instance;
                 cloudGems = offer->cloudGemText->text;
                 deviceGems = offer->deviceGemText->text;
                 cloudPlanet = offer->cloudPlanetText->text;
                 // The offer holds the game still behind it: the HUD is off and the time scale is
                 // 0.
                 hudHiddenUnderOffer = !Ondara::MainUIController::Instance->hudUi->activeSelf();
                 pausedScale = Engine::Time::timeScale();
             }},
            {"06-restore-asked", 0.8, [&] { TapAt(PanelRect("backup", "Content/BackupRestoreButton"), scale); },
             [&] { EXPECT_TRUE(Open("backupYES")); }},
            {"07-back", 0.8, [&] { TapAt(PanelRect("backupYES", "Content/BackupBackButton"), scale); },
             [&] { EXPECT_TRUE(Open("backup")); }},
            {"08-restore-asked-again", 0.8, [&] { TapAt(PanelRect("backup", "Content/BackupRestoreButton"), scale); }, {}},
            {"09-restarted", 5.0, [&] { TapAt(PanelRect("backupYES", "Content/BackupConfirmRestore"), scale); },
             [&] {
                 // Read through Instance after the restore was confirmed, not through a pointer
                 // kept from an earlier step.
                 LocalDatabase& store = *LocalDatabase::Instance;
                 storedMoney = store.GetString(LocalData::Money);
                 storedGems = store.GetString(LocalData::Diamond);
                 storedLanguage = store.GetString(LocalData::Language);
                 storedColony = store.GetInt(LocalData::Colony0);
                 storedPopulation = store.GetInt(LocalData::Colony0Pop);
                 // The selected locale shows that the restored language is in use, not just
                 // stored. With no locale selected the text stays empty and the check fails.
                 const auto* selected = Engine::Localization::LocalizationSettings::Current().SelectedLocale();
                 locale = selected != nullptr ? selected->code : "";
             }},
            {"10-restored-game", 1.0, {},
             [&] {
                 // Both the offer and its confirmation count as being asked again.
                 offeredAgain = Open("backup") || Open("backupYES");
                 walletMoney = Ondara::AnimalCreator::Instance != nullptr ? Ondara::AnimalCreator::Instance->moneyNum : -1;
                 // The level is found by name across all tiers and stays -1 if no item carries it.
                 for (const auto& tier : Ondara::ResearchManager::Instance->tierList) {
                     for (const auto& item : tier.tierSpec) {
                         if (item->researchName == RESEARCH) researchLevel = item->currentResearchNum;
                     }
                 }
             }},
            {"11-end", 0.1, {}, {}},
        };
        ASSERT_EQ(game.Run(steps, shots), 0);
        game.app.Shutdown(true);
    }
    EXPECT_EQ(promoText, "A gift for your new phone!");
    EXPECT_EQ(claims, 1u);
    // The fresh folder brings no gems of its own, so 40 is the gift alone, already credited when
    // the offer compares the two sides.
    EXPECT_EQ(deviceGems, "40") << "the gift is on the device's side of the offer";
    EXPECT_EQ(cloudGems, "321");
    EXPECT_NE(cloudPlanet.find("(Planet 1)"), std::string::npos) << cloudPlanet;
    EXPECT_TRUE(hudHiddenUnderOffer);
    EXPECT_EQ(pausedScale, 0);
    // Folder A's game, whole, on folder B.
    EXPECT_EQ(storedMoney, Member(cloud, "money"));
    // The restore replaces the device's game and does not add to it: 321, not 321 + 40 = 361.
    EXPECT_EQ(storedGems, "321");
    EXPECT_EQ(storedLanguage, "de");
    EXPECT_EQ(locale, "de");
    EXPECT_EQ(storedColony, 2);
    // The uploaded save carries the population as text while the store keeps an integer, hence the
    // conversion.
    EXPECT_EQ(storedPopulation, std::stoi(Member(cloud, "colony0pop")));
    EXPECT_EQ(researchLevel, 5);
    // The wallet may have earned since the restore, so the uploaded amount is a lower bound here,
    // while the stored amount is compared exactly.
    EXPECT_GE(walletMoney, std::stod(Member(cloud, "money")));
    EXPECT_FALSE(offeredAgain) << "the restored game gets no second offer";
}

// The generator names the runs 540x960 and 1080x1920; test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, CloudSaveRestorePlay, ::testing::Values(Size{540, 960}, Size{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// The other answer to the same offer. No gift is set here, so the offer follows the policy
// directly.
TEST(CloudSaveKeepPlay, KeepingTheDevicesGameUploadsItAndPlayGoesOn) {
    LoopbackBackend backend;
    TempDir a, b;
    const Json cloud = PlayFolderA(backend, a);
    FreshFolderOfTheSameAccount(a, b);
    const std::filesystem::path shots = std::filesystem::current_path() / "cloudsave-keep-play";
    std::filesystem::create_directories(shots);
    std::size_t uploadsBefore = 0, uploadsAfter = 0;
    bool hudBack = false;
    std::string storedLanguage, warning, warningText;
    {
        PlayB game(b, shots, backend.baseUrl(), {540, 960});
        std::vector<PlayStep> steps{
            {"01-policy", 3.0, {}, {}},
            {"02-accepted", 0.5, [&] { TapAt({270, 690, 1, 1}, 1); }, {}},
            {"03-offer", 3.0, {}, [&] { ASSERT_TRUE(Open("backup")); }},
            {"04-keep-asked", 0.8, [&] { Tap(PanelRect("backup", "Content/BackupKeepButton")); },
             [&] {
                 EXPECT_TRUE(Open("backupNO"));
                 warning = PanelText("backupNO", "Content/Question");
                 warningText = Ondara::LocalizationFacade::GetText("backup_cloudreplaced");
                 // Counted while the question is still open, so the difference to the next count
                 // is what the confirming tap caused.
                 uploadsBefore = Count(backend, "POST", "/cloudsave/me");
             }},
            {"05-kept", 1.5, [&] { Tap(PanelRect("backupNO", "Content/BackupConfirmKeep")); },
             [&] {
                 uploadsAfter = Count(backend, "POST", "/cloudsave/me");
                 hudBack = Ondara::MainUIController::Instance->hudUi->activeSelf() && !Open("backupNO");
                 storedLanguage = LocalDatabase::Instance->GetString(LocalData::Language);
             }},
            {"06-end", 0.1, {}, {}},
        };
        ASSERT_EQ(game.Run(steps, shots), 0);
        game.app.Shutdown(true);
    }
    using Engine::Localization::LocalizationSettings;
    // Rules out a missing table entry first: a label and a lookup that both showed the same
    // placeholder would satisfy the comparison below.
    EXPECT_NE(warningText, LocalizationSettings::MissingEntry(LocalizationSettings::DEFAULT_TABLE, "backup_cloudreplaced"));
    EXPECT_EQ(warning, warningText) << "said before the tap that replaces it";
    // Exactly one more: a second upload within the step would fail this as well.
    EXPECT_EQ(uploadsAfter, uploadsBefore + 1) << "the device's save goes up at once";
    EXPECT_TRUE(hudBack);
    // German was seeded in folder A alone, so finding it here would mean the cloud save had been
    // taken after all.
    EXPECT_NE(storedLanguage, "de");
    // Folder B carries folder A's device id, so this is the account that folder A uploaded to.
    const double user = UserOf(backend, b);
    const std::string uploaded = backend.WithState([&](BackendState& state) {
        return state.FindById(user)->cloudSave.value_or("");
    });
    EXPECT_NE(Member(Json::parse(uploaded), "diamond"), "321") << "folder B's own save replaced folder A's";
}

}  // namespace
