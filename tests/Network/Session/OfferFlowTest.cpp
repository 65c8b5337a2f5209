/*
 * Plays the cloud-save offer and the promo from sign-in to their end, with the real panels and
 * managers in a game scene. A test puts a save or promo on the backend, starts the session, loads
 * the game scene and steps frames until the panel opens and the game is paused. It then calls the
 * manager methods for the player's choices and checks the local store, the active scene, the time
 * scale and the backend. Accepted data is written to the store and restarts the game from the
 * loading scene; declined or failed data leaves the store alone and play resumes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Platform/Application.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Foundation/Storage/LocalData.h"
#include "Interface/Hud/MainUIController.h"
#include "Network/CloudSave/CloudSaveManager.h"
#include "Network/CloudSave/PromoManager.h"
#include "Network/NetworkSceneBuilder.h"
#include "SessionTestFixture.h"

namespace Testing {
namespace {

using Level = Engine::Log::Level;
using Ondara::GameSceneManager;
using Ondara::MainUIController;
using Ondara::Network::CloudSaveManager;
using Ondara::Network::PromoManager;
using Ondara::Storage::LocalData;
using Ondara::Storage::LocalDatabase;

// The session over a game scene that holds the panels, the interface frame
// and the offer's managers, as the game builds them; scene 0 is the loading
// scene an accepted offer restarts from.
class OfferFlowTest : public SessionTest {
protected:
    static constexpr int LOADING = 0;
    static constexpr int GAME = 1;

    OfferFlowTest() {
        Engine::SceneManager::RegisterScene(LOADING, "Loading", [] {});
        Engine::SceneManager::RegisterScene(GAME, "Game", [] {
            // The panels are built first because the interface frame takes its two canvases from
            // them; those are the objects hidden while an offer shows.
            const Ondara::PanelsScene panels = Ondara::AddPanelsToGameScene();
            auto* frame = Engine::GameObject::Create("MainUIController")->AddComponent<MainUIController>();
            frame->hudUi = panels.hudCanvas->gameObject();
            frame->panelsUi = panels.panelsCanvas->gameObject();
            Ondara::Network::AddNetworkToGameScene();
        });
        // The device's account must exist before the session starts: the tests attach saves and
        // promos to it through FindByDevice and dereference the result unchecked.
        backend.WithState([](BackendState& state) { return state.AddAccount(Engine::Application::deviceUniqueIdentifier()); });
        // A game of the device's own, with values unlike those of the cloud copies, so that a
        // check can tell which of the two was kept.
        Store().Set(LocalData::LifetimeEarnings, std::string("10"));
        Store().Set(LocalData::Diamond, std::string("5"));
        Store().Set(LocalData::Language, std::string("en"));
    }
    static LocalDatabase& Store() { return *LocalDatabase::Instance; }
    double UserId() {
        return backend.WithState([](BackendState& state) {
            return state.FindByDevice(Engine::Application::deviceUniqueIdentifier())->userId;
        });
    }
    // The session first, as the loading scene makes it; the game scene's copy then gives way.
    void StartInGameScene() {
        Start();
        Engine::SceneManager::LoadScene(GAME);
    }
    // Safe to poll from the first frame, since the scene manager is null until the game scene has
    // been built.
    static bool Open(const char* panel) {
        return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen(panel);
    }
    // Stricter than Open: a panel that is open but lies under an inactive parent is not shown.
    static bool Shown(const char* panel) {
        const auto scene = GameSceneManager::Instance->GetScene(panel);
        return scene->panelObject->activeInHierarchy();
    }
    static bool HudShown() { return MainUIController::Instance->hudUi->activeSelf(); }
    static int ActiveScene() { return Engine::SceneManager::GetActiveScene().buildIndex; }
};

TEST_F(OfferFlowTest, TakingTheCloudCopyWritesItOverTheStoreAndRestartsFromTheLoadingScene) {
    // Set before the start because the session fetches the save only once. Among the good values
    // are a key the store does not know and a colony population that is not a number.
    backend.WithState([](BackendState& state) {
        state.FindByDevice(Engine::Application::deviceUniqueIdentifier())->cloudSave =
            R"({"lifetimeearnings":"500","diamond":"77.9","prestigegathered":"1.5","prestigestable":"2.6","map":"1",)"
            R"("colony0pop":"3","colony1pop":"4","language":"de","nosuchkey":"1","colony2pop":"many"})";
    });
    StartInGameScene();
    ASSERT_TRUE(RunUntil([] { return Open("backup"); }, 10));
    Run(1);
    // The game stops under the offer, whose panel shows though the HUD and panels are hidden.
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(Shown("backup"));
    EXPECT_TRUE(session->ShouldWaitForCloudSave());
    CloudSaveManager& offer = *CloudSaveManager::Instance;
    // The colonies' 3 and 4 add up to 7; the unreadable "many" adds nothing.
    EXPECT_EQ(offer.cloudAstronautText->text, "7");
    // Cut, not rounded: 77.9 shows as 77.
    EXPECT_EQ(offer.cloudGemText->text, "77");
    // The two prestige values are added before the fraction is dropped: 1.5 + 2.6 = 4.1 gives 4,
    // whereas cutting each first would give 3.
    EXPECT_EQ(offer.cloudPrestigeText->text, "4");
    EXPECT_EQ(offer.deviceGemText->text, "5");
    EXPECT_EQ(offer.deviceAstronautText->text, "0");
    // This scene has no planet list: the index names no planet, and the panel still shows.
    EXPECT_EQ(offer.cloudPlanetText->text.substr(0, 3), "? (");
    // Map index 1 is shown counted from one, as 2. Only the ends of the text are compared, which
    // leaves the wording between them free.
    EXPECT_EQ(offer.cloudPlanetText->text.substr(offer.cloudPlanetText->text.size() - 3), " 2)");

    offer.OpenCloudRestartScene();
    Run(0.5);
    EXPECT_TRUE(Open("backupYES"));
    EXPECT_FALSE(Open("backup"));
    // Going back and choosing again shows that nothing is final until LoadCloudData.
    offer.OpenBackupPanel();
    Run(0.5);
    offer.OpenCloudRestartScene();
    Run(0.5);
    offer.LoadCloudData();
    // A single frame, to look at the store after the import but before the loading scene turns
    // saving on again.
    Frame();
    // Imported, and nothing of the old game may be saved before the reload.
    EXPECT_EQ(Store().GetString(LocalData::Diamond), "77.9");
    EXPECT_EQ(Store().GetString(LocalData::Language), "de");
    EXPECT_EQ(Store().GetInt(LocalData::Map), 1);
    // "many" reads back as the integer 0.
    EXPECT_EQ(Store().GetInt(LocalData::Colony2Pop), 0);
    EXPECT_TRUE(Store().DisableSaving);
    // An unknown key is reported and skipped, and the import of the others goes on.
    EXPECT_TRUE(log.Contains(Level::ERROR, "nosuchkey"));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == LOADING; }, 1));
    Run(0.2);
    EXPECT_FALSE(Store().DisableSaving);
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(session->IsCloudDataProcessed);
    EXPECT_TRUE(log.Contains(Level::INFO, "[NetworkManager] Cloud save processed."));
    EXPECT_FALSE(session->ShouldWaitForCloudSave());

    // The restored game gets no second offer.
    Engine::SceneManager::LoadScene(GAME);
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded && ActiveScene() == GAME; }, 10));
    Run(1);
    // Still the one fetch from before the restart: the session outlived both scene loads and
    // remembers that the save was dealt with.
    EXPECT_EQ(Count("GET", "/cloudsave/me"), 1u);
    EXPECT_FALSE(Open("backup"));
}

TEST_F(OfferFlowTest, KeepingTheDevicesGameUploadsItAtOnceAndPlayGoesOn) {
    backend.WithState([](BackendState& state) {
        state.FindByDevice(Engine::Application::deviceUniqueIdentifier())->cloudSave = R"({"lifetimeearnings":"500","diamond":"77"})";
    });
    StartInGameScene();
    ASSERT_TRUE(RunUntil([] { return Open("backup"); }, 10));
    CloudSaveManager::Instance->OpenDontSaveScene();
    Run(0.5);
    EXPECT_TRUE(Open("backupNO"));
    CloudSaveManager::Instance->DontLoadCloudData();
    // Half a second is 30 frames, so the upload must be started by the choice itself.
    ASSERT_TRUE(RunUntil([&] { return Count("POST", "/cloudsave/me") == 1; }, 0.5));
    Run(0.5);
    EXPECT_FALSE(Open("backupNO"));
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_EQ(ActiveScene(), GAME);
    EXPECT_EQ(Store().GetString(LocalData::Diamond), "5");
    // Copied out of the backend's state so that it can be examined after the call.
    const std::optional<std::string> cloud = backend.WithState([](BackendState& state) {
        return state.FindByDevice(Engine::Application::deviceUniqueIdentifier())->cloudSave;
    });
    ASSERT_TRUE(cloud.has_value());
    // The device's 5 has replaced the 77 that the cloud held.
    EXPECT_NE(cloud->find(R"("diamond":"5")"), std::string::npos);
    EXPECT_TRUE(session->IsDataLoaded);
}

TEST_F(OfferFlowTest, APromoIsShownClaimedAndWrittenOnlyWhenItsPatchIsAnObject) {
    using Json = BackendState::Json;
    // Json() is null, a promo without a patch, and is passed over without a closing line. The gift
    // gives its amount as a number, which the store returns as the text "1205", and tries to set
    // the policy, which must stay 1. The entry without a promo comes first, because a promo that
    // is never claimed is not removed from the backend by this loop.
    const struct {
        const char* name;
        std::optional<Json> patch;  // none: no promo on the backend
        bool claimFails;
        bool shown;
        const char* line;  // the closing line, none for no line
        const char* diamond;
    } cases[] = {
        {"no promo", std::nullopt, false, false, "Promo processed. Promo does not exist.", "5"},
        {"no patch", Json(), false, false, nullptr, "5"},
        {"array patch", Json::array({1, 2}), false, false, "Promo processed. Promo does not exist.", "5"},
        {"empty patch", Json::object(), false, true, "Promo processed.", "5"},
        {"gift", Json{{"diamond", 1205}, {"policy", "0"}, {"money", 5000}}, false, true, "Promo processed.", "1205"},
        {"failed claim", Json{{"diamond", "900"}}, true, true, "Promo processed. Promo does not exist.", "5"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        backend.ClearScripts();
        if (entry.claimFails) backend.Script("DELETE", "/promo/me", BackendAnswer::NoContent(500));
        if (entry.patch) {
            const double user = UserId();
            backend.WithState([&](BackendState& state) {
                state.SetPromo(user, {7, "gift", "Thanks for playing!", *entry.patch});
                return 0;
            });
        }
        // The gift leaves 1205 behind, so each entry starts from 5 again.
        Store().Set(LocalData::Diamond, std::string("5"));
        // Requests and log lines pile up over the loop, so both are measured from here.
        const std::size_t claims = Count("DELETE", "/promo/me");
        const std::size_t lines = log.Lines().size();
        StartInGameScene();
        // Either outcome ends the wait: the promo was passed over, or its panel is up and needs an
        // answer.
        ASSERT_TRUE(RunUntil([&] { return session->IsPromoProcessed || Open("promo"); }, 10));
        EXPECT_EQ(Open("promo"), entry.shown);
        if (entry.shown) {
            Run(0.5);
            EXPECT_TRUE(Shown("promo"));
            EXPECT_FALSE(HudShown());
            EXPECT_EQ(Engine::Time::timeScale(), 0);
            EXPECT_EQ(PromoManager::Instance->promoText->text, "Thanks for playing!");
            // This claims the promo with the DELETE request, and the patch is written only if that
            // succeeds.
            PromoManager::Instance->LoadPromo();
            ASSERT_TRUE(RunUntil([&] { return session->IsPromoProcessed; }, 2));
            EXPECT_EQ(Count("DELETE", "/promo/me") - claims, 1u);
        } else {
            EXPECT_EQ(Count("DELETE", "/promo/me"), claims);
        }
        Run(0.2);
        EXPECT_EQ(Store().GetString(LocalData::Diamond), entry.diamond);
        EXPECT_EQ(Store().GetInt(LocalData::Policy), 1);
        EXPECT_EQ(Engine::Time::timeScale(), 1);
        EXPECT_FALSE(Store().DisableSaving);
        EXPECT_FALSE(Open("promo"));
        // A promo that was written restarts the game; otherwise play goes on with the HUD.
        const bool written = entry.shown && !entry.claimFails;
        EXPECT_EQ(ActiveScene(), written ? LOADING : GAME);
        if (!written) {
            EXPECT_TRUE(HudShown());
        }
        std::size_t closing = 0;
        const auto all = log.Lines();
        for (std::size_t i = lines; i < all.size(); ++i) {
            // A prefix match, so that both closing texts are counted; the comparison below then
            // demands the exact one. An entry without a line expects a count of zero.
            if (all[i].text.rfind("[NetworkManager] Promo processed.", 0) == 0) {
                ++closing;
                if (entry.line != nullptr) {
                    EXPECT_EQ(all[i].text, std::string("[NetworkManager] ") + entry.line);
                }
            }
        }
        EXPECT_EQ(closing, entry.line != nullptr ? 1u : 0u);
        // The session survives scene loads, so it is destroyed by hand. The next entry needs a new
        // one whose IsPromoProcessed is not already set, and the six frames after this let the
        // destruction take effect.
        Engine::Destroy(session->gameObject());
        Run(0.1);
    }
}

}  // namespace
}  // namespace Testing
