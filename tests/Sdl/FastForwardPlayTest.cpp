/*
 * Plays the fast-forward boost from its badge to its cooldown, in a game scene built directly on a
 * test engine. A list of named steps drives it: each step acts, by a tap or a direct call, lets
 * the game run for a while, and reads the outcome into local variables. The steps depend on one
 * another, as each claim moves the popup on to the next. The engine is still alive after the play,
 * so the last checks can ask the scene itself which panels are open.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Economy/FastForward/ReBootManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "GameSceneSetup.h"
#include "Interface/Ads/DesktopAdPanel.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "Services/Ads/LocalRewardedVideoService.h"
#include "SteppedTimer.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TestEngine.h"

namespace {

using Ondara::ReBootManager;
using Ondara::Storage::LocalData;

// Handed to both ScriptedSource and RunPlay, so that the two work with the same ratio of game
// frames to drawn ones.
constexpr int FRAMES_PER_DRAWN_FRAME = 4;

// A missing object fails the test here and no tap is sent. ASSERT_TRUE returns from this function
// alone, so the play itself goes on.
void TapObject(const Engine::Ref<Engine::GameObject>& object) {
    ASSERT_TRUE(object);
    Testing::Tap(Engine::RectTransform::Of(object.Get())->screenRect());
}

// Gives null for an empty root or an unknown path, which TapObject then reports as a failure.
Engine::GameObject* Below(const Engine::Ref<Engine::GameObject>& root, const std::string& path) {
    Engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

// A colony earning money: the fast-forward badge comes to the rail, a tap
// opens its popup at the 1-hour step, the player watches the video, the
// claim panel hands over the hour's income, the money flies into the wallet
// and the popup swells to the 2-hour step. A second claim leads to the 4-hour
// step with its gems.
TEST(FastForwardPlay, TheBadgeLeadsToAWatchedClaimAndTheHoursMoneyArrives) {
    Testing::TestEngine engine;
    // The database and its colonies are set up before the scene is built, so that the scene finds
    // them when it starts. Two colonies at level 3 with a population of 60 supply the income that
    // the claims pay out.
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    for (const auto& [level, population] : {std::pair{LocalData::Colony0, LocalData::Colony0Pop}, {LocalData::Colony1, LocalData::Colony1Pop}}) {
        store->Set(level, 3);
        store->Set(population, 60);
    }
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    // The steps rely on IsRewardEarned of this particular service, so with another one behind the
    // ad manager the test stops here.
    auto* video = dynamic_cast<Services::LocalRewardedVideoService*>(Ondara::RewardedAdManager::Service());
    ASSERT_NE(video, nullptr);

    const std::filesystem::path shots = std::filesystem::current_path() / "fastforward-play";
    std::filesystem::create_directories(shots);
    Testing::SteppedTimer timer;
    Testing::ScriptedSource source(engine.runtime(), FRAMES_PER_DRAWN_FRAME);
    Engine::Sdl::DesktopHost host(source, Testing::PhoneWindow(timer));

    auto* wallet = Ondara::AnimalCreator::Instance;
    ReBootManager* manager = ReBootManager::Instance;
    ASSERT_NE(manager, nullptr);
    const std::string hour = Ondara::LocalizationFacade::GetText("countdown_hour_ab");
    bool popupOpen = false;
    std::string popupHours;
    std::string badgeHours;
    bool videoShown = false;
    bool claimShown = false;
    std::string claimMoney;
    double promised = 0;
    double moneyBefore = 0;
    double moneyAfter = 0;
    double gemsBefore = 0;
    bool claimHidden = false;
    std::string nextHours;
    int stepAfterFirst = 0;
    bool gemRowOnLastStep = false;
    double gemsAfter = 0;
    int stepAfterLast = -1;
    bool pageShown = false;
    std::string pageText;

    // The button is looked up at the moment of the tap, and the same popup serves all three
    // claims.
    const auto watchVideo = [&] { TapObject(Engine::Ref<Engine::GameObject>(Below(manager->rebootInfoPanel, "ClaimButton"))); };
    const auto playVideoThrough = [&] {
        // Runs the engine directly, with nothing drawn, until the reward is earned. The limit of
        // 360 steps of 1/60 s, 6 seconds of game time, keeps a video that never pays out from
        // looping forever.
        for (int frame = 0; frame < 6 * 60 && !video->IsRewardEarned(); ++frame) engine.runtime().Step(1.0 / 60, 1.0 / 60);
        TapObject(Ondara::DesktopAdPanel::Instance->closeButton);
    };
    // A step holds its name, its time, an action and a check; empty braces stand for no action or
    // no check.
    std::vector<Testing::PlayStep> steps = {
        {"00-colony", 5.5, [&] {
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
         },
         {}},
        {"01-badge-on-rail", 1.5,
         [&] {
             // What the reminder does when its time comes.
             manager->SituDecider();
             // Raises the badge by hand, so the play need not wait for the reminder. The same name
             // is the badge's object on the rail, which the next step taps.
             Ondara::NotifManager::Instance->NotificationActivator("fastforwardwarning", true);
         },
         [&] { badgeHours = Ondara::UiWrite::GetText(manager->rebootNotifTimeText); }},
        {"02-popup", 2, [&] { Testing::TapHudButton("NotificationRail/fastforwardwarning"); },
         [&] {
             popupOpen = Ondara::GameSceneManager::Instance->CheckSceneOpen("fastForwardInfo");
             popupHours = Ondara::UiWrite::GetText(manager->rebootInfoPanelHoursText);
         }},
        {"03-video-playing", 5.5, watchVideo, [&] { videoShown = video->IsRewardEarned(); }},
        {"04-claim-panel", 2, [&] { TapObject(Ondara::DesktopAdPanel::Instance->closeButton); },
         [&] {
             claimShown = manager->fastForwardClaimPanel->activeSelf();
             claimMoney = Ondara::UiWrite::GetText(manager->rebootClaimMoneyAmountText);
             // The promise and the wallet are noted while the claim is still uncollected, so the
             // difference taken later contains the whole payment.
             promised = manager->willAddedMoney;
             moneyBefore = wallet->moneyNum;
             gemsBefore = wallet->diamondNum;
         }},
        {"05-collecting", 0.6, [&] { TapObject(Engine::Ref<Engine::GameObject>(Below(manager->fastForwardClaimPanel, "Card/ClaimButton"))); }, {}},
        {"06-money-arrived", 4, {},
         [&] {
             moneyAfter = wallet->moneyNum;
             claimHidden = !manager->fastForwardClaimPanel->activeSelf();
             nextHours = Ondara::UiWrite::GetText(manager->rebootInfoPanelHoursText);
             // The step number and the hours shown are different things: after the first claim the
             // number is 3 while the popup reads 2 hours.
             stepAfterFirst = manager->rebootSitu;
         }},
        // The 2-hour claim, then the 4-hour one with its gems; their videos run undrawn.
        {"07-second-video", 0.3, watchVideo, {}},
        {"08-second-claim", 1, [&] { playVideoThrough(); }, {}},
        {"09-second-collected", 3.5, [&] { TapObject(Engine::Ref<Engine::GameObject>(Below(manager->fastForwardClaimPanel, "Card/ClaimButton"))); }, {}},
        {"10-third-video", 0.3, watchVideo, {}},
        {"11-four-hours-claim", 1.5, [&] { playVideoThrough(); },
         [&] {
             // A missing row counts as not shown. It is read before the claim button is tapped,
             // while the panel is still up.
             Engine::GameObject* gems = Below(manager->fastForwardClaimPanel, "Card/GemRow");
             gemRowOnLastStep = gems != nullptr && gems->activeSelf();
         }},
        {"12-four-hours-collected", 3, [&] { TapObject(Engine::Ref<Engine::GameObject>(Below(manager->fastForwardClaimPanel, "Card/ClaimButton"))); },
         [&] {
             // Set against the gems noted before the first claim, so the difference covers all
             // three claims.
             gemsAfter = wallet->diamondNum;
             stepAfterLast = manager->rebootSitu;
         }},
        // The last claim turns the boost panel to its fast-forward page: the ladder cools down.
        {"13-fast-forward-page", 1, {},
         [&] {
             pageShown = manager->rebootSceneObj->activeInHierarchy();
             pageText = Ondara::UiWrite::GetText(manager->descriptionText);
         }},
        {"14-end", 0.1, {}, {}},
    };
    ASSERT_EQ(Testing::RunPlay(host, source, FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

    EXPECT_EQ(badgeHours, "1" + hour) << "the badge tells the step";
    EXPECT_TRUE(popupOpen) << "the badge opens the popup";
    EXPECT_EQ(popupHours, "1" + hour);
    EXPECT_TRUE(videoShown);
    EXPECT_TRUE(claimShown) << "the watched video brings the claim panel";
    EXPECT_FALSE(claimMoney.empty());
    // Also gives the next check its meaning: with a promise of 0, a wallet that never changed
    // would pass it.
    EXPECT_GT(promised, 100) << "an hour of this colony's income";
    // At least, not exactly, because the colony may earn on its own meanwhile: with 500 before and
    // 120 promised, 625 afterwards is fine and 610 is not.
    EXPECT_GE(moneyAfter - moneyBefore, promised) << "the claimed hour reached the wallet";
    EXPECT_TRUE(claimHidden);
    EXPECT_EQ(stepAfterFirst, 3);
    EXPECT_EQ(nextHours, "2" + hour) << "the popup moved on to the next step";
    EXPECT_TRUE(gemRowOnLastStep) << "the 4-hour claim shows its gems";
    // As the difference spans all three claims, this also shows that the two earlier ones added no
    // gems of their own.
    EXPECT_NEAR(gemsAfter - gemsBefore, ReBootManager::LAST_STEP_GEMS, 0.5);
    // 0 right after the claim; the boost panel's page, shown again by it, reads that as cooling down.
    EXPECT_TRUE(stepAfterLast == 0 || stepAfterLast == ReBootManager::COOLING_DOWN) << "the last claim starts the cooldown";
    EXPECT_FALSE(Ondara::GameSceneManager::Instance->CheckSceneOpen("fastForwardInfo")) << "the 4-hour claim closes the popup";
    EXPECT_TRUE(Ondara::GameSceneManager::Instance->CheckSceneOpen("boosts")) << "and opens the boost panel";
    EXPECT_TRUE(pageShown) << "at its fast-forward page";
    // The page's text is searched for the phrase and not compared whole, since the time left is
    // part of it and changes.
    EXPECT_NE(pageText.find(Ondara::LocalizationFacade::GetText("prestige_timebackin")), std::string::npos) << "counting down to the next round";
}

}  // namespace
