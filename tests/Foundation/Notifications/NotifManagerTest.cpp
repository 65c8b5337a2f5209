/*
 * Drives the notification rail in a headless engine, with small fakes for the tutorial, cloud
 * save, wallet, premium and reward effect that it reads or pays through. Tests flip a switch on a
 * fake, call the rail or let time run, and then read the result from icon positions, recorded
 * analytics events and the payments noted by the effect. The first half follows warning icons from
 * request to slide-out. The second half follows the rewarded offer from its clock, through the
 * draw and the video, to the claim.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Views/CloudSaveView.h"
#include "Foundation/Views/PremiumView.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Foundation/Views/TutorialView.h"
#include "Foundation/Views/WalletView.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedRewardedVideo.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::NotifManager;

// The neighbours the rail reads, as plain switches.
struct FakeTutorial : Engine::SceneSingleton<FakeTutorial, Ondara::TutorialView> {
    // Both gates, this one and the cloud check, start out open, so a test closes just the one it
    // is about.
    bool lockedPhaseOver = true;
    bool IsLockedPhaseOver() const override { return lockedPhaseOver; }
    bool IsTutorialFinished() const override { return lockedPhaseOver; }
};
struct FakeCloudSave : Engine::SceneSingleton<FakeCloudSave, Ondara::CloudSaveView> {
    bool waiting = false;
    bool ShouldWaitForCloudSave() const override { return waiting; }
};
struct FakeWallet : Engine::SceneSingleton<FakeWallet, Ondara::WalletView> {
    // These defaults meet the offer clock's limits, with 200 astronauts against the 151 it needs
    // and 1000 money against 2. A test about something else is therefore not stopped by them.
    double money = 1000;
    double perSecond = 10;
    double astronauts = 200;
    double ShownMoney() const override { return money; }
    double MoneyPerSecond() const override { return perSecond; }
    double AstronautCount() const override { return astronauts; }
};
struct FakePremium : Engine::SceneSingleton<FakePremium, Ondara::PremiumView> {
    bool active = false;
    bool IsPremiumActive() const override { return active; }
};
struct FakeEffect : Engine::SceneSingleton<FakeEffect, Ondara::RewardEffectView> {
    std::vector<std::string> paid;  // "money 5000", "gem 21", "collector 25"
    // The source is appended to the entry, so a payment reads like "money 5000 rewarded_ad" and a
    // wrong source fails the comparison too. The cast drops a fraction of the amount.
    void GiveMoneyWithAnimation(double amount, Engine::Vector3, const Ondara::Analytics::ResourceSource& source) override {
        paid.push_back("money " + std::to_string(static_cast<long long>(amount)) + " " + source.Source);
    }
    void GiveGemWithAnimation(double amount, Engine::Vector3, const Ondara::Analytics::ResourceSource& source,
                              bool toGemCollector) override {
        paid.push_back(std::string(toGemCollector ? "collector " : "gem ") + std::to_string(static_cast<long long>(amount)) +
                       " " + source.Source);
    }
    void ShowMoneyFlyIn(double, Engine::Vector3) override {}
    bool IsActive() const override { return false; }
};

class NotifManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics.Install();
        Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        // The scripted video goes in before the ad manager is created, and the fakes exist before
        // the rail, so the first frame already finds its neighbours.
        video = InstallScriptedVideo();
        Engine::GameObject::Create("RewardedAdManager")->AddComponent<Ondara::Ads::RewardedAdManager>();
        tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<FakeTutorial>();
        cloud = Engine::GameObject::Create("Cloud")->AddComponent<FakeCloudSave>();
        wallet = Engine::GameObject::Create("Wallet")->AddComponent<FakeWallet>();
        premium = Engine::GameObject::Create("Premium")->AddComponent<FakePremium>();
        effect = Engine::GameObject::Create("Effect")->AddComponent<FakeEffect>();
        rail = Engine::GameObject::Create("NotifManager")->AddComponent<NotifManager>();
        // The column starts at y 400. Icons wait 220 units to the left of it and slide along x to
        // 0, which gives the distances used in the slide tests.
        rail->targetPos = {0, 400};
        rail->beginPos = {-220, 400};
        auto* canvas = Engine::UIFactory::MakeCanvas("Hud", 0);
        // The list of models comes with the rail, but their objects do not: each model gets an
        // inactive box parked at the begin position.
        for (auto& model : rail->notificationList) {
            auto* icon = Engine::UIFactory::MakeBox(model.name, canvas, rail->beginPos.x, rail->beginPos.y, 100, 100);
            icon->gameObject()->SetActive(false);
            model.notifObj = icon->gameObject();
        }
        amount = Engine::UIFactory::AddText(Engine::UIFactory::MakeBox("Amount", canvas, 0, 0, 300, 80), "", 40, {});
        rail->rewardedAdsMoneyText = amount;
        claimPanel = Engine::UIFactory::MakeBox("Claim", canvas, 0, 0, 300, 300)->gameObject();
        claimPanel->SetActive(false);
        rail->shuttleClaimPanel = claimPanel;
        // One frame runs with everything wired, before the test body acts.
        engine.Step();
    }

    // Gives null for a name that is not in the list, and callers use the result unchecked, so they
    // must pass a listed name.
    Engine::RectTransform* Icon(const std::string& name) {
        for (auto& model : rail->notificationList) {
            if (model.name == name) return Engine::RectTransform::Of(model.notifObj.Get());
        }
        return nullptr;
    }
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& call : analytics.eventAnalytics->calls) {
            if (call.name != name) continue;
            // The first parameter is taken as the subject of the event, so a recorded event of
            // this name must carry at least one. A value that is not a string becomes "?" and
            // shows up in the comparison instead of throwing.
            const auto& value = call.parameters.front().value;
            values.push_back(std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "?");
        }
        return values;
    }
    // Taps the offer icon until the fresh reward is of the wanted kind.
    void OfferUntil(bool gem) {
        // The kind of offer is drawn at random, so the helper taps until the wanted one appears.
        // The limit of 200 keeps a kind that is never drawn from hanging the test.
        for (int i = 0; i < 200; ++i) {
            rail->NotifRewardButton();
            if (rail->rewardedIsDiamond == gem) return;
        }
        // FAIL marks the test as failed but returns from this helper alone, so the calling test
        // goes on to its next line.
        FAIL() << "no such offer in 200 draws";
    }

    TestEngine engine;
    RecordingAnalytics analytics;
    std::shared_ptr<ScriptedRewardedVideo> video;
    FakeTutorial* tutorial = nullptr;
    FakeCloudSave* cloud = nullptr;
    FakeWallet* wallet = nullptr;
    FakePremium* premium = nullptr;
    FakeEffect* effect = nullptr;
    NotifManager* rail = nullptr;
    Engine::UIText* amount = nullptr;
    Engine::GameObject* claimPanel = nullptr;
};

TEST_F(NotifManagerTest, IconsWaitForTheTutorialAndTheCloudCheckButWithdrawingAlwaysWorks) {
    // Raised while both gates are open, so that there is an icon to withdraw once the locked phase
    // is back.
    rail->NotificationActivator("researchwarning", true);
    tutorial->lockedPhaseOver = false;
    rail->NotificationActivator("colonywarning", true);
    EXPECT_FALSE(rail->NotifChecker("colonywarning")) << "locked phase";
    rail->NotificationActivator("researchwarning", false);
    // No frame has run since the withdrawal: the checker answers by the request, not by the end of
    // the slide.
    EXPECT_FALSE(rail->NotifChecker("researchwarning"));
    tutorial->lockedPhaseOver = true;
    cloud->waiting = true;
    rail->NotificationActivator("colonywarning", true);
    EXPECT_FALSE(rail->NotifChecker("colonywarning")) << "cloud check open";
    cloud->waiting = false;
    rail->NotificationActivator("colonywarning", true);
    rail->NotificationActivator("colonywarning", true);
    rail->NotificationActivator("no such icon", true);
    EXPECT_TRUE(rail->NotifChecker("colonywarning"));
    EXPECT_FALSE(rail->NotifChecker("no such icon"));
    // The two refused requests and the unknown name leave no event either. The researchwarning
    // entry stays, since withdrawing an icon does not take back its display.
    EXPECT_EQ(Events("notification_displayed"), (std::vector<std::string>{"researchwarning", "colonywarning"}))
        << "asked twice, displayed once";
}

TEST_F(NotifManagerTest, IconsStackInArrivalOrderAndTheRestMoveUpWhenOneSlidesOut) {
    for (const char* name : {"colonywarning", "transportwarning", "researchwarning"}) rail->NotificationActivator(name, true);
    engine.RunFor(1.5);
    const std::vector<float> heights = {Icon("colonywarning")->anchoredPosition().y, Icon("transportwarning")->anchoredPosition().y,
                                        Icon("researchwarning")->anchoredPosition().y};
    // Places are 105 units apart: 400, then 400 - 105 = 295, then 190. The first to arrive has the
    // top place.
    EXPECT_EQ(heights, (std::vector<float>{400, 295, 190}));
    EXPECT_NEAR(Icon("colonywarning")->anchoredPosition().x, 0, 0.1);
    EXPECT_TRUE(Icon("researchwarning")->gameObject()->activeSelf());

    rail->NotificationActivator("colonywarning", false);
    engine.StepFrames(6);  // 1000 units a second: 220 take 14 frames
    // Six frames at 60 a second are 0.1 s, or about 100 units of the 220. The bound of -60 leaves
    // room for a frame or two of delay.
    EXPECT_LT(Icon("colonywarning")->anchoredPosition().x, -60) << "sliding out";
    EXPECT_EQ(Icon("transportwarning")->anchoredPosition().y, 295) << "keeps its place meanwhile";
    // The closing event belongs to the end of the slide, unlike the display event, which is
    // recorded with the request.
    EXPECT_TRUE(Events("notification_closed").empty());
    engine.RunFor(0.5);
    EXPECT_FALSE(Icon("colonywarning")->gameObject()->activeSelf());
    EXPECT_EQ(Events("notification_closed"), (std::vector<std::string>{"colonywarning"}));
    EXPECT_EQ(rail->activatedNotifs, (std::vector<std::string>{"transportwarning", "researchwarning"}));
    // With the top place free, the two others move up by one step of 105, from 295 to 400 and from
    // 190 to 295.
    EXPECT_EQ(Icon("transportwarning")->anchoredPosition().y, 400);
    EXPECT_EQ(Icon("researchwarning")->anchoredPosition().y, 295);
}

TEST_F(NotifManagerTest, TheOfferClockRunsOnlyForABigColonyWithAVideoAndMoney) {
    struct Case {
        const char* name;
        double astronauts;
        double money;
        bool videoReady;
        bool runs;
    };
    // The first three cases each miss one condition and the last meets them all. The numbers sit
    // on the limits: 150 astronauts are too few and 151 enough, 1 money is too little and 2
    // enough.
    for (const Case& c : {Case{"150 astronauts", 150, 1000, true, false}, Case{"no video", 151, 1000, false, false},
                          Case{"no money", 151, 1, true, false}, Case{"all there", 151, 2, true, true}}) {
        // The same rail serves all cases, so the clock and its horizon are put back before each
        // one.
        rail->timer = 0;
        rail->timerHorizon = NotifManager::FIRST_HORIZON_SECONDS;
        wallet->astronauts = c.astronauts;
        wallet->money = c.money;
        video->available = c.videoReady;
        engine.RunFor(10);
        // Ten seconds are run but only more than nine are asked for, so the result does not hang
        // on a single frame.
        EXPECT_EQ(rail->timer > 9, c.runs) << c.name;
    }
    // Draws until one offers: the icon comes up and the clock then stands still.
    for (int i = 0; i < 50 && !rail->adActive; ++i) {
        // Putting the timer on its horizon makes a draw due in the next frame, without waiting for
        // it. A draw may bring no offer, hence the loop.
        rail->timer = rail->timerHorizon;
        engine.Step();
        // Whether or not the draw offered anything, the horizon has to lie between 90 and 150
        // afterwards.
        EXPECT_GE(rail->timerHorizon, 90);
        EXPECT_LE(rail->timerHorizon, 150);
    }
    ASSERT_TRUE(rail->adActive);
    EXPECT_TRUE(rail->NotifChecker(NotifManager::REWARD_ICON));
    const float stood = rail->timer;
    engine.RunFor(5);
    // Compared exactly, because the clock has to stop while an offer is up, not just slow down.
    EXPECT_EQ(rail->timer, stood);
}

TEST_F(NotifManagerTest, OffersPayWithinTheirRangesAndShowTheirAmountRoundedAsDrawn) {
    struct Case {
        bool premium;
        bool gem;
        double low;
        double high;
    };
    wallet->perSecond = 10;
    // With 10 money a second, a plain money offer lies between 10 * 200 + 5000 = 7000 and 10 * 400
    // + 5999 = 9999. Premium pays 0.8 of that, 5600 to 7999.2, and the lower bound gives one unit
    // away for rounding down to a whole amount.
    for (const Case& c : {Case{false, true, 20, 74}, Case{true, true, 13, 48}, Case{false, false, 10 * 200 + 5000, 10 * 400 + 5999},
                          Case{true, false, 0.8 * (10 * 200 + 5000) - 1, 0.8 * (10 * 400 + 5999)}}) {
        premium->active = c.premium;
        // Amounts are random, so thirty offers of each kind are drawn to give a value outside the
        // range a chance to appear.
        for (int i = 0; i < 30; ++i) {
            OfferUntil(c.gem);
            EXPECT_GE(rail->bigPrice, c.low);
            EXPECT_LE(rail->bigPrice, c.high);
            // A money offer without premium is the one kind left out of the whole-number check.
            if (c.gem || c.premium) {
                EXPECT_EQ(rail->bigPrice, std::floor(rail->bigPrice)) << "whole amounts";
            }
            if (c.gem) {
                EXPECT_EQ(amount->text, std::to_string(static_cast<int>(rail->bigPrice))) << "21 - 0.5 reads 21";
            }
        }
    }
    EXPECT_FALSE(Events("Rewarded_Ads_UI").empty());
}

TEST_F(NotifManagerTest, AWatchedOfferBringsTheClaimPanelAndTheClaimPaysOnce) {
    OfferUntil(true);
    // Kept before the claim, so the payment is compared with the amount that was offered.
    const double gems = rail->bigPrice;
    rail->RewardedButton();
    EXPECT_EQ(video->shown, (std::vector<std::string>{"Random"}));
    // No frame is run in between: the scripted video hands out its reward within the button call.
    EXPECT_TRUE(claimPanel->activeSelf()) << "the reward of the random placement";
    rail->GiveRewardAd();
    rail->GiveRewardAd();  // a double tap
    // A gem offer makes two payments, the drawn amount and a fixed 25 to the collector. The first
    // claim uses up the reward, so the second tap finds none and adds nothing to this list.
    EXPECT_EQ(effect->paid, (std::vector<std::string>{"gem " + std::to_string(static_cast<int>(gems)) + " rewarded_ad",
                                                      "collector 25 rewarded_ad"}));
    EXPECT_EQ(Events("random_rewarded_ad_watch"), (std::vector<std::string>{"gem"}));
    EXPECT_FALSE(rail->reward.has_value());
}

}  // namespace
}  // namespace Testing
