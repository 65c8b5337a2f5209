/*
 * Follows a reward from the call that gives it, through a burst of particles carrying equal
 * shares, to the wallet or the gem collector. The earning is reported when the burst begins, while
 * the balance grows as shares land, so the tests watch both separately. Shares still in flight
 * must not be lost when a burst is hidden or the app quits. The last test covers a reward text
 * that counts frames instead of seconds and needs no game scene.
 */
#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "World/Effects/GathererPref.h"
#include "World/Effects/MoneyGatherEffect.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/Effects/RewardInScp.h"
#include "World/Meteors/FloatingPrice.h"

namespace Testing {
namespace {

using Ondara::gathererPref;
using Ondara::ResourceGatherEffect;

class RewardFlyInTest : public EconomyTest {
protected:
    // The base fixture goes first, then the scene is started, and after that the instances exist.
    // A failed ASSERT here keeps the test's body from running on a null pointer.
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
        effect = ResourceGatherEffect::Instance;
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(Ondara::MoneyGatherEffect::Instance, nullptr);
    }

    // The bursts in flight.
    std::vector<gathererPref*> Bursts() const {
        std::vector<gathererPref*> bursts;
        // Bursts are siblings of the start point, so the search goes through its parent. Inactive
        // ones are left out: a burst that has been hidden counts as finished.
        for (Engine::Transform* child : Ondara::MoneyGatherEffect::Instance->transform()->parent()->GetChildren()) {
            if (auto* burst = child->gameObject()->GetComponent<gathererPref>(); burst != nullptr && child->gameObject()->activeSelf()) {
                bursts.push_back(burst);
            }
        }
        return bursts;
    }
    Ondara::Analytics::ResourceSource Source() const { return {"task", "t1"}; }

    ResourceGatherEffect* effect = nullptr;
};

// The count is the whole part of the load, held at 30: 12.5 gives 12 and 45 gives 30. A load of
// 0.4 would give no particle at all, so it is cut into 30 shares too.
TEST(FlyInSharesTest, ARewardSplitsIntoEqualSharesOfAtMostThirty) {
    const struct {
        double load;
        int particles;
    } table[] = {{12.5, 12}, {45, 30}, {0.4, 30}, {30, 30}, {29, 29}, {28, 28}, {1, 1}, {1e12, 30}};
    for (const auto& row : table) EXPECT_EQ(gathererPref::ParticleCount(row.load), row.particles) << row.load;
}

TEST_F(RewardFlyInTest, TheRewardIsReportedOnceAtTheStartAndCreditedAsTheParticlesArrive) {
    const double money = wallet->moneyNum;
    const double income = wallet->moneyPerSec;
    effect->GiveMoneyWithAnimation(12.5, {0, 0, 0}, Source());
    ASSERT_EQ(CurrencyReports().size(), 1u);
    EXPECT_EQ(CurrencyReports()[0].value, 12.5);
    engine.Step();
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_EQ(Bursts()[0]->loopSize, 12);
    // Twelve particles carry about 1.04 each, so the fraction lost in the count is not lost in the
    // money.
    EXPECT_DOUBLE_EQ(Bursts()[0]->moneyList[0].loadForParticle, 12.5 / 12);
    EXPECT_TRUE(effect->isActive);
    EXPECT_LT(wallet->moneyNum - money, 1 + income);  // nothing has arrived yet

    ASSERT_TRUE(engine.RunUntil([&] { return Bursts().empty(); }, 5));
    EXPECT_FALSE(effect->isActive);
    // Income from the whole run of the engine is allowed for, which is more than could have come
    // in since the burst began.
    const double elapsedIncome = wallet->moneyPerSec * engine.runtime().time().time;
    EXPECT_NEAR(wallet->moneyNum - money, 12.5, 0.001 + elapsedIncome);
    EXPECT_EQ(CurrencyReports().size(), 1u) << "arrivals report nothing more";

    // With false as the last argument the gems go to the wallet; with true, as further down, they
    // go to the collector.
    effect->GiveGemWithAnimation(0, {0, 0, 0}, Source(), false);
    engine.Step();
    EXPECT_TRUE(Bursts().empty()) << "no burst for nothing";
    EXPECT_EQ(CurrencyReports().size(), 2u) << "but the earning of 0 is reported";
}

TEST_F(RewardFlyInTest, SharesInFlightAreCreditedWhenTheBurstIsHiddenOrTheAppQuits) {
    const double gems = wallet->diamondNum;
    effect->GiveGemWithAnimation(45, {0, 0, 0}, Source(), false);
    engine.StepFrames(3);
    ASSERT_EQ(Bursts().size(), 1u);
    Bursts()[0]->gameObject()->SetActive(false);  // its panel closed
    // Checked without a step in between: hiding the burst credits the remaining shares at once,
    // not on a later frame.
    EXPECT_DOUBLE_EQ(wallet->diamondNum, gems + 45);
    EXPECT_FALSE(effect->isActive);

    effect->GiveGemWithAnimation(10, {0, 0, 0}, Source(), false);
    auto* collector = Ondara::UfoBank::Instance;
    ASSERT_NE(collector, nullptr);
    effect->GiveGemWithAnimation(6, {0, 0, 0}, Source(), true);
    engine.StepFrames(3);
    // Both balances are read after three frames, while every share is still in the air, so
    // quitting has to deliver the full 10 and 6. The three reports are those of the 45, the 10 and
    // the 6 gems.
    const double before = wallet->diamondNum;
    const double collected = collector->gatheredGem;
    engine.runtime().SendApplicationQuit();
    EXPECT_DOUBLE_EQ(wallet->diamondNum, before + 10);
    EXPECT_DOUBLE_EQ(collector->gatheredGem, collected + 6) << "the gem collector's shares too";
    EXPECT_EQ(CurrencyReports().size(), 3u) << "crediting on quit reports nothing twice";
}

// Each burst starts where the start point is and as it is turned; the start
// point itself is hidden from the first burst on.
TEST_F(RewardFlyInTest, ABurstTakesTheStartPointsPlaceAndTurnAndHidesIt) {
    Engine::Transform* start = Ondara::MoneyGatherEffect::Instance->transform();
    // A turn of 30 degrees makes a burst that kept its default rotation fail the comparison.
    start->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 30));
    const struct {
        Engine::Vector3 origin;
        double amount;
    } bursts[] = {{{10, 20, 0}, 5}, {{-40, 0, 0}, 3}};
    for (const auto& row : bursts) {
        effect->GiveMoneyWithAnimation(row.amount, row.origin, Source());
        // The earlier burst may still be flying, so the newest, last among the children, is taken.
        // It is read before the step, and the second round shows that a start point already hidden
        // still gives its turn.
        gathererPref* burst = Bursts().back();
        EXPECT_EQ(burst->transform()->localPosition(), row.origin);
        EXPECT_EQ(burst->transform()->localRotation(), start->localRotation());
        EXPECT_FALSE(start->gameObject()->activeSelf());
        engine.Step();
    }
}

// The coins of a reward the wallet already holds fly without crediting it again.
TEST_F(RewardFlyInTest, AShownFlyInCreditsNothing) {
    const double money = wallet->moneyNum;
    effect->ShowMoneyFlyIn(500, {0, 0, 0});
    engine.Step();
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_TRUE(effect->isActive);
    ASSERT_TRUE(engine.RunUntil([&] { return Bursts().empty(); }, 5));
    EXPECT_LT(wallet->moneyNum - money, 1 + wallet->moneyPerSec * engine.runtime().time().time);
    EXPECT_TRUE(CurrencyReports().empty());
}

// A reward text goes by frames, not seconds: a hundredth fainter and one
// step higher along its turned up each frame, gone after about 100.
TEST(RewardTextTest, RisesAndFadesFrameByFrameThenRemovesItself) {
    // The same frame counts are run at 60 and at 20 frames a second; a fade or rise scaled by time
    // would differ threefold between them.
    for (double frameSeconds : {1.0 / 60, 1.0 / 20}) {
        SCOPED_TRACE(frameSeconds);
        TestEngine engine;
        Engine::GameObject* text = Engine::GameObject::Create("Reward Text");
        // Put together while inactive, so that the text first becomes active with its turn and
        // rise already set.
        text->SetActive(false);
        text->AddComponent<Ondara::FloatingPrice>()->color = Engine::Color(1, 0.8f, 0.2f, 0.5f);
        auto* rise = text->AddComponent<Ondara::rewardInScp>();
        rise->facing = {0, 90, 0};
        rise->risePerFrame = 0.5f;
        text->SetActive(true);
        // The reference turns false once the object is destroyed, which lets the test ask about it
        // without touching a dead pointer.
        const Engine::Ref<Engine::GameObject> alive(text);
        for (int frame = 0; frame < 50; ++frame) engine.Step(frameSeconds);
        EXPECT_NEAR(text->GetComponent<Ondara::FloatingPrice>()->color.a, 0.5f, 1e-4) << "opaque at the start, then fading";
        EXPECT_EQ(text->GetComponent<Ondara::FloatingPrice>()->color.g, 0.8f);
        // Fifty frames of 0.5 make 25. The turn is about the vertical axis, so the text's own up
        // still points straight up.
        EXPECT_NEAR(text->transform()->localPosition().y, 25, 1e-3);
        EXPECT_NEAR(text->transform()->localEulerAngles().y, 90, 1e-3);
        for (int frame = 0; frame < 51 && alive; ++frame) engine.Step(frameSeconds);
        EXPECT_TRUE(alive) << "still showing its last hundredth";
        engine.Step(frameSeconds);
        engine.Step(frameSeconds);
        EXPECT_FALSE(alive);
    }
}

}  // namespace
}  // namespace Testing
