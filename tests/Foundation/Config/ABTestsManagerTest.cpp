/*
 * Checks that either of two test flags raises the random ad multiplier from 2 to 3, that both
 * together do not raise it further, and that the first manager remains the shared instance when a
 * second is created.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Foundation/Config/ABTestsManager.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::ABTestsManager;

TEST(ABTestsManagerTest, EitherTestMakesTheRandomAdTripleAndNeitherChangesNothing) {
    const struct {
        bool seventyfive;
        bool hundredtwentyfive;
        float multiplier;
    } table[] = {{false, false, 2}, {true, false, 3}, {false, true, 3}, {true, true, 3}};
    for (const auto& row : table) {
        // Each row has its own engine and manager, so a multiplier raised by one row cannot carry
        // over into the next.
        TestEngine engine;
        auto* tests = Engine::GameObject::Create("ABTestsManager")->AddComponent<ABTestsManager>();
        tests->TurretAdGemRandomAdDoubleTriple(row.seventyfive, row.hundredtwentyfive);
        EXPECT_EQ(tests->randomAdMultiplier, row.multiplier);
        EXPECT_EQ(tests->seventyfive, row.seventyfive);
        EXPECT_EQ(tests->hundredtwentyfive, row.hundredtwentyfive);
    }
    // Kept across scene loads: a second one removes itself.
    TestEngine engine;
    auto* first = Engine::GameObject::Create("ABTestsManager")->AddComponent<ABTestsManager>();
    first->TurretAdGemRandomAdDoubleTriple(true, false);
    Engine::GameObject::Create("ABTestsManager")->AddComponent<ABTestsManager>();
    // The step gives the second manager a frame in which to go.
    engine.Step();
    EXPECT_EQ(ABTestsManager::Instance, first);
}

}  // namespace
}  // namespace Testing
