/*
 * Drives the gem collector's icon through a stepped test engine and checks its sinking, open and
 * rising states, its labels and the gems queued on it. The fixture creates the database, the bank
 * and the icon in that order. The first test is one continuous timeline in which each row starts
 * from the state the row before it left, so rows can't be reordered or run alone. The second feeds
 * amounts to the bank and reads what arrives in the icon's gem list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/Rewards/UfoBankAnim.h"
#include "LiveOps/Rewards/UfoBankSceneBuild.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::UfoBankAnim;
using Ondara::UfoBankAnimSitu;
using Ondara::Storage::LocalData;

class UfoBankAnimTest : public ::testing::Test {
protected:
    // The stored content of 100 is written before the bank exists, because the icon is expected to
    // show "100" at rest. The closing step runs one frame so the new components have started
    // before a test reads them.
    void SetUp() override {
        database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        database->Set(LocalData::GatheredGem, std::string("100"));
        bank = Engine::GameObject::Create("UfoBank")->AddComponent<Ondara::UfoBank>();
        // A single level holding 1000 replaces the bank's own list, which fixes the room the tests
        // count on: at 990 gathered, only 10 more fit.
        bank->ufoBankList = {{1000}};
        anim = Ondara::BuildGemCollectorIcon(Engine::UIFactory::MakeCanvas("Hud", 0));
        engine.Step();
    }

    float Y() const { return anim->transform()->localPosition().y; }
    float Scale() const { return anim->transform()->localScale().x; }
    float ScaleOf(Engine::Transform* place) const { return place->localScale().x; }
    bool GainShown() const { return anim->gemText->activeSelf(); }
    // The collector takes the gems and sends one gem carrying them.
    void Gather(double gems) {
        // Adding to the field directly goes round SavedGemPlus, so its first-second wait, premium
        // doubling and capacity limit play no part here. The bank already holds 125 while the icon
        // must still show 100 until the gem lands.
        bank->gatheredGem += gems;
        anim->ReceivedGem(gems);
    }

    TestEngine engine;
    Ondara::Storage::LocalDatabase* database = nullptr;
    Ondara::UfoBank* bank = nullptr;
    UfoBankAnim* anim = nullptr;
};

TEST_F(UfoBankAnimTest, TheIconSinksTakesItsGemsAndRisesBack) {
    struct Situation {
        const char* name;
        std::function<void()> act;
        UfoBankAnimSitu situ;
        bool gainShown;
        std::function<void()> check;
    };
    // The bounds are strict, so an icon that jumped straight to either end (y 0 at scale 1, or y
    // -17 at scale 0.8) would fail. Rows that use this helper capture by reference, which is valid
    // because it lives as long as the timeline.
    const auto between = [this](float low, float high) {
        EXPECT_GT(Y(), -17);
        EXPECT_LT(Y(), 0);
        EXPECT_GT(Scale(), low);
        EXPECT_LT(Scale(), high);
    };
    const std::vector<Situation> timeline = {
        {"at rest", [] {}, UfoBankAnimSitu::stay, false, [this] {
             EXPECT_EQ(Y(), 0);
             EXPECT_EQ(Scale(), 1);
             EXPECT_EQ(anim->countText->text, "100");
         }},
        {"a gem comes: the icon starts to sink", [this] {
             Gather(25);
             engine.Step();
         },
         UfoBankAnimSitu::opening, false, [&] {
             between(0.8f, 1);
             // Guards the index on the next line. A failed ASSERT inside a lambda leaves only that
             // lambda, so the loop still goes on to the later rows.
             ASSERT_EQ(anim->gemList.size(), 1u);
             Engine::GameObject* gem = anim->gemList[0].gem.Get();
             EXPECT_EQ(gem->transform()->parent(), anim->transform()->GetChild(1));
             EXPECT_FALSE(gem->activeSelf()) << "hidden until the icon is open";
             EXPECT_EQ(gem->transform()->localPosition().y, -34);
             EXPECT_GE(gem->transform()->localPosition().x, -9);
             EXPECT_LE(gem->transform()->localPosition().x, 32);
             EXPECT_FLOAT_EQ(gem->transform()->localScale().x, 0.2f);
         }},
        {"sunk: open, showing what comes", [this] { engine.RunUntil([this] { return anim->ufoBankAnimSitu == UfoBankAnimSitu::open; }, 2); },
         UfoBankAnimSitu::open, true, [this] {
             EXPECT_EQ(Y(), -17);
             EXPECT_EQ(Scale(), 0.8f);
             EXPECT_EQ(anim->gainText->text, "+25");
             EXPECT_EQ(anim->countText->text, "100") << "not counted in before it lands";
         }},
        {"the gem lands with a pop", [this] { engine.RunUntil([this] { return anim->gemList.empty(); }, 2); },
         UfoBankAnimSitu::open, true, [this] {
             // These scales have to be read as soon as the gem list empties: 0.4 seconds later the
             // next row expects both back within 0.01 of 1.
             EXPECT_GT(ScaleOf(anim->transform()->GetChild(2)), 1.2f);
             EXPECT_GT(ScaleOf(anim->textObj->transform()), 1.1f);
             EXPECT_EQ(anim->countText->text, "125");
         }},
        {"held open a little", [this] { engine.RunFor(0.4); }, UfoBankAnimSitu::open, true, [this] {
             EXPECT_NEAR(ScaleOf(anim->transform()->GetChild(2)), 1, 0.01) << "the pop settles";
             EXPECT_NEAR(ScaleOf(anim->textObj->transform()), 1, 0.01);
         }},
        {"then rising back", [this] { engine.RunUntil([this] { return anim->ufoBankAnimSitu != UfoBankAnimSitu::open; }, 1); },
         UfoBankAnimSitu::closing, false, [&] { between(0.8f, 1); }},
        {"another gem while rising sinks it again", [this] {
             Gather(5);
             engine.Step();
         },
         UfoBankAnimSitu::opening, false, [this] {
             EXPECT_EQ(anim->timer1, 0);
             // Turning back in mid-rise keeps the running gain, so 25 and 5 read as "+30". The
             // total moves only on landing, from 125 to 130.
             EXPECT_EQ(anim->gainText->text, "+30") << "one opening sums what it takes";
         }},
        {"back at rest once all are in", [this] { engine.RunUntil([this] { return anim->ufoBankAnimSitu == UfoBankAnimSitu::stay; }, 5); },
         UfoBankAnimSitu::stay, false, [this] {
             EXPECT_EQ(Y(), 0);
             EXPECT_EQ(Scale(), 1);
             EXPECT_EQ(anim->countText->text, "130");
         }},
    };
    for (const Situation& situation : timeline) {
        SCOPED_TRACE(situation.name);
        // The results of the timed runs are not checked in the rows. If a wait runs out, the state
        // comparison below or the row's own check reports it under the row's name.
        situation.act();
        EXPECT_EQ(anim->ufoBankAnimSitu, situation.situ);
        EXPECT_EQ(GainShown(), situation.gainShown);
        situation.check();
    }
}

TEST_F(UfoBankAnimTest, WhatTheCollectorTakesFliesInAsOneGemCarryingIt) {
    struct Case {
        const char* name;
        double gathered;
        bool premium;
        double afterSeconds;
        std::vector<double> magnitudes;
    };
    // In order: the game's clock only goes forward.
    const std::vector<Case> cases = {
        {"nothing in the first second", 100, false, 0, {}},
        {"a purchase's share", 100, false, 1.1, {25}},
        {"doubled with premium", 100, true, 1.1, {50}},
        {"only what fits", 990, false, 1.1, {10}},
        {"a full collector takes nothing", 1000, false, 1.1, {}},
    };
    auto* premium = Engine::GameObject::Create("Premium")->AddComponent<Ondara::GalaxyClubSubscriptionManager>();
    double clock = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The figure is a time since the start of the test, not a delay. The second case runs the
        // engine for 1.1 seconds, and the later ones, also at 1.1, run it no further.
        if (c.afterSeconds > clock) {
            engine.RunFor(c.afterSeconds - clock);
            clock = c.afterSeconds;
        }
        // No frame runs between the last four cases, so gems queued by one would still be there
        // for the next.
        anim->gemList.clear();
        // Content and premium flag are set afresh for each case, so nothing carries over. With
        // premium 25 becomes 50, and at 1000 there is no room left.
        bank->gatheredGem = c.gathered;
        premium->IsGalaxyClubSubscribed = c.premium;
        bank->SavedGemPlus(25);
        std::vector<double> magnitudes;
        for (const UfoBankAnim::GemModel& gem : anim->gemList) magnitudes.push_back(gem.magnitude);
        // An empty list means that no gem was sent at all, which differs from a gem carrying zero.
        EXPECT_EQ(magnitudes, c.magnitudes);
    }
}

}  // namespace
}  // namespace Testing
