/*
 * Plays the rewarded-ad offer and the rate-us panel from end to end in the real game scene,
 * through a desktop host with scripted input and stepped time. The steps tap objects and copy what
 * they see into local variables; the expectations come after the play has ended. Each step builds
 * on the screen the one before it left, so their order matters. Pictures of the steps go to a
 * folder below the working directory.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "GameSceneSetup.h"
#include "Interface/Ads/DesktopAdPanel.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/RateUs/RateUsScp.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "Services/Ads/LocalRewardedVideoService.h"
#include "SteppedTimer.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "support/TestEngine.h"

namespace {

using Ondara::NotifManager;
using Ondara::Storage::LocalData;

// The first object of that name below the root, searched depth first.
Engine::GameObject* FindBelow(Engine::Transform* root, const std::string& name) {
    // A null root finds nothing, so a caller can pass on a missing parent.
    if (root == nullptr) return nullptr;
    for (Engine::Transform* child : root->GetChildren()) {
        // The root itself is not compared, and nothing here asks whether an object is active, so a
        // hidden one can be returned as well.
        if (child->gameObject()->name() == name) return child->gameObject();
        if (Engine::GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

Engine::GameObject* InPanel(const std::string& panel, const std::string& name) {
    const auto scene = Ondara::GameSceneManager::Instance->GetScene(panel);
    // Null when the panel is unknown, when it has no object yet, or when nothing in it has the
    // name; TapObject turns that into a test failure.
    return scene && scene->panelObject ? FindBelow(scene->panelObject->transform(), name) : nullptr;
}

void TapObject(Engine::GameObject* object) {
    // On null this leaves the helper only. The play goes on without the tap, and the expectations
    // at the end fail too.
    ASSERT_NE(object, nullptr);
    Testing::Tap(Engine::RectTransform::Of(object)->screenRect());
}

// A big colony: the random offer comes to the rail, a tap opens its panel,
// the desktop "video" plays its countdown over the whole screen, the player
// closes it and claims, and the reward flies to its counter. Then the rate-us
// panel from its rail icon, five stars lit.
TEST(AdsPlay, TheRandomOfferPlaysItsVideoAndTheClaimedRewardReachesTheWallet) {
    Testing::TestEngine engine;
    // Filled before the scene is built, so that the scene's scripts find the colonies when they
    // start. Three colonies of 90 make 270 inhabitants, and the offer needs more than
    // OFFER_ASTRONAUTS, which is checked after the play.
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    for (const auto& [level, population] : {std::pair{LocalData::Colony0, LocalData::Colony0Pop}, {LocalData::Colony1, LocalData::Colony1Pop},
                                            {LocalData::Colony2, LocalData::Colony2Pop}}) {
        store->Set(level, 6);  // room for 100 each
        store->Set(population, 90);
    }
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    // The cast gives null for any other service. The later steps read the countdown through this
    // pointer, so the test stops here in that case.
    auto* video = dynamic_cast<Services::LocalRewardedVideoService*>(Ondara::RewardedAdManager::Service());
    ASSERT_NE(video, nullptr) << "the desktop's own video network";

    const std::filesystem::path shots = std::filesystem::current_path() / "ads-play";
    std::filesystem::create_directories(shots);
    Testing::SteppedTimer timer;
    // Two game frames for each drawn one; RunPlay below has to be given the same number.
    Testing::ScriptedSource source(engine.runtime(), 2);
    Engine::Sdl::DesktopHost host(source, Testing::PhoneWindow(timer, shots));

    NotifManager* rail = NotifManager::Instance;
    auto* wallet = Ondara::AnimalCreator::Instance;
    bool offered = false;
    bool panelOpened = false;
    bool videoShown = false;
    double countdownMidway = 0;
    bool rewardEarned = false;
    bool claimShown = false;
    bool flying = false;
    bool gemReward = false;
    double reward = 0;
    double moneyBefore = 0;
    double gemsBefore = 0;
    double moneyAfter = 0;
    double gemsAfter = 0;
    bool rateUsOpen = false;
    int starsLit = 0;

    // A step has a name, which also names its picture, a length in seconds, an action at its start
    // and a reading at its end. Empty braces stand for no action or no reading.
    std::vector<Testing::PlayStep> steps = {
        {"00-colony", 6,
         [&] {
             // This player is long past the tutorial.
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
             wallet->moneyNum = 20000;
         },
         {}},
        {"01-offer-on-rail", 1.5,
         [&] {
             // The offer clock is due: draw until one offers.
             for (int i = 0; i < 40 && !rail->adActive; ++i) {
                 // Putting the timer at its horizon makes an offer due in the next frame, but
                 // chance still decides whether it comes. Forty tries bound the loop, and a run
                 // without an offer fails at the check of offered.
                 rail->timer = rail->timerHorizon;
                 engine.runtime().Step(1.0 / 60, 1.0 / 60);
             }
         },
         [&] { offered = rail->adActive && rail->NotifChecker(NotifManager::REWARD_ICON); }},
        {"02-offer-panel", 1.2, [&] { Testing::Tap(Testing::HudRect("NotificationRail/rewardvideo")); },
         [&] { panelOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen(NotifManager::REWARD_PANEL); }},
        {"03-video-playing", 2.5,
         [&] {
             // The kind and size of the reward are read before the video starts, while the offer
             // still stands; after the claim the rail holds no reward any more.
             gemReward = rail->rewardedIsDiamond;
             reward = rail->bigPrice;
             TapObject(InPanel(NotifManager::REWARD_PANEL, "WatchButton"));
         },
         [&] {
             // Read 2.5 s after the tap. The countdown is then expected at 2.5 s, so the video
             // lasts about 5 s and is over within the 3 s of the next step.
             videoShown = video->IsShowing();
             countdownMidway = video->RemainingSeconds();
         }},
        {"04-video-watched", 3, {}, [&] { rewardEarned = video->IsRewardEarned(); }},
        {"05-claim-panel", 1.5, [&] { TapObject(Ondara::DesktopAdPanel::Instance->closeButton.Get()); },
         [&] {
             claimShown = rail->shuttleClaimPanel->activeSelf();
             // The balances are taken with the claim panel open and the button not yet tapped, so
             // the difference later contains the whole reward.
             moneyBefore = wallet->moneyNum;
             gemsBefore = wallet->diamondNum;
         }},
        {"06-reward-flying", 0.5, [&] { TapObject(FindBelow(rail->shuttleClaimPanel->transform(), "ClaimButton")); },
         [&] { flying = Ondara::ResourceGatherEffect::Instance->isActive; }},
        {"07-collected", 4, {},
         [&] {
             // Four more seconds let the flying reward arrive before the balances are read again.
             moneyAfter = wallet->moneyNum;
             gemsAfter = wallet->diamondNum;
         }},
        {"08-rate-us", 1.2,
         [&] {
             // The icon is put on the rail by hand here, so the step does not depend on when the
             // game itself would ask for a rating.
             rail->NotificationActivator("rateuswarning", true);
             engine.runtime().Step(1.0 / 60, 1.0 / 60);
         },
         {}},
        {"09-rate-us-panel", 1.2, [&] { Testing::Tap(Testing::HudRect("NotificationRail/rateuswarning")); }, {}},
        {"10-five-stars", 0.5, [&] { TapObject(InPanel("rateus", "Star4")); },
         [&] {
             rateUsOpen = Ondara::GameSceneManager::Instance->CheckSceneOpen("rateus");
             auto* rate = InPanel("rateus", "RateUsContent")->GetComponent<Ondara::RateUsScp>();
             // A star counts as lit when it shows the active sprite. The names count from zero, so
             // a tap on Star4 has to light all five.
             for (const auto& star : rate->rateButtons) starsLit += star->sprite == rate->activeButtonSprite ? 1 : 0;
         }},
        {"11-later", 1, [&] { TapObject(InPanel("rateus", "LaterButton")); }, {}},
    };
    ASSERT_EQ(Testing::RunPlay(host, source, 2, steps, shots), 0);

    EXPECT_GT(wallet->astronautNum, NotifManager::OFFER_ASTRONAUTS);
    EXPECT_TRUE(offered) << "the offer's icon is on the rail";
    EXPECT_TRUE(panelOpened);
    EXPECT_TRUE(videoShown);
    EXPECT_NEAR(countdownMidway, 2.5, 0.1);
    EXPECT_TRUE(rewardEarned);
    EXPECT_TRUE(claimShown) << "the watched video brings the claim";
    EXPECT_TRUE(flying) << "the reward flies in";
    // The offer may be in gems or in money, so the check follows the kind noted before the video.
    // Gems have to match within half a gem; money only has to grow by at least the reward, which
    // leaves room for other income during those seconds.
    if (gemReward) {
        EXPECT_NEAR(gemsAfter - gemsBefore, reward, 0.5);
    } else {
        EXPECT_GE(moneyAfter - moneyBefore, reward);
    }
    // The claim has to use the reward up, or it could be claimed again.
    EXPECT_FALSE(rail->reward.has_value());
    EXPECT_TRUE(rateUsOpen);
    EXPECT_EQ(starsLit, 5);
    EXPECT_FALSE(Ondara::GameSceneManager::Instance->CheckSceneOpen("rateus")) << "later closes it";
    EXPECT_EQ(store->GetInt(LocalData::RateUsDisplayable), 0) << "and stores nothing";
    // The pictures are checked for existence only, not for what they show.
    for (const char* name : {"01-offer-on-rail.png", "03-video-playing.png", "05-claim-panel.png", "07-collected.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
