/*
 * Checks weighted drawing with a clock that the test controls. Creating a randomizer reseeds the
 * shared random generator from the clock's millisecond, so the fixed start time makes the draws
 * repeatable. The tests then cover zero weights, proportions and an empty list.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Time/Clock.h"
#include "Foundation/Utils/WeightedRandomizer.h"
#include "support/TestEngine.h"

namespace {

class WeightedRandomizerTest : public ::testing::Test {
protected:
    void SetUp() override { engine.runtime().SetClockSource(&clock); }

    Testing::TestEngine engine;
    Engine::ManualClockSource clock{Engine::DateTime(2026, 3, 1, 10, 20, 30, Engine::DateTimeKind::UTC).AddMilliseconds(123)};
};

TEST_F(WeightedRandomizerTest, MakingOneReseedsTheSharedGeneratorFromTheLocalMillisecond) {
    Engine::RandomGenerator expected;
    // A separate generator with seed 123, the millisecond of the fixture's clock, must give the
    // same first value as the shared one.
    expected.InitState(123);
    WeightedRandomizer<int> randomizer;
    EXPECT_EQ(Engine::Random::value(), expected.value());
}

TEST_F(WeightedRandomizerTest, ZeroWeightsLoseToAnyWeightAndTiesGoToTheFirst) {
    WeightedRandomizer<std::string> randomizer;
    randomizer.AddEntry("A", 0);
    randomizer.AddEntry("B", 1);
    randomizer.AddEntry("C", 0);
    // Many draws are made so that even a rare draw at the edge of a zero-weight entry would show.
    for (int draw = 0; draw < 2000; ++draw) ASSERT_EQ(randomizer.GetRandom(), "B");

    WeightedRandomizer<std::string> allZero;
    allZero.AddEntry("first", 0);
    allZero.AddEntry("second", 0);
    for (int draw = 0; draw < 100; ++draw) ASSERT_EQ(allZero.GetRandom(), "first");
}

TEST_F(WeightedRandomizerTest, ItemsAreDrawnInProportionToTheirWeights) {
    WeightedRandomizer<char> randomizer;
    randomizer.AddEntry('a', 1);
    randomizer.AddEntry('b', 3);
    // Weights are kept as a running sum, so the last entry holds the total: 1 + 3 = 4.
    EXPECT_EQ(randomizer.Entries().back().AccumulatedWeight, 4);
    std::map<char, int> counts;
    for (int draw = 0; draw < 8000; ++draw) ++counts[randomizer.GetRandom()];
    // A weight of 1 in 4 gives 2000 of 8000 draws. The standard deviation is about 39, so a margin
    // of 200 leaves ample room.
    EXPECT_NEAR(counts['a'], 2000, 200);
    EXPECT_NEAR(counts['b'], 6000, 200);
}

TEST_F(WeightedRandomizerTest, WithoutEntriesTheDefaultComesBack) {
    EXPECT_EQ(WeightedRandomizer<const char*>().GetRandom(), nullptr);
    EXPECT_EQ(WeightedRandomizer<int>().GetRandom(), 0);
}

}  // namespace
