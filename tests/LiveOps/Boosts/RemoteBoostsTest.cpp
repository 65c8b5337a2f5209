/*
 * Checks where the boost catalogue comes from: a valid remote document is used as it is, while a
 * broken or blank one gives way to the built-in catalogue of 11 boosts. Load installs the remote
 * text, starts the loader component and runs the engine until the cached task is done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Foundation/Config/CrashlyticsInit.h"
#include "LiveOps/Boosts/BoostSerializer.h"
#include "support/FakeRemoteConfig.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Boosts::BoostSerializer;

// The catalogue as the first scene's loader gets it, with this remote text fetched.
class RemoteBoostsTest : public ::testing::Test {
protected:
    std::shared_ptr<Ondara::Boosts::BoostsYaml> Load(const std::string& remoteText) {
        auto remote = std::make_shared<FakeRemoteConfig>();
        remote->remote["boostsyaml"] = remoteText;
        // The service is set before the component is created, so that the component starts with
        // this text.
        Ondara::CrashlyticsInit::UseService(remote);
        Engine::GameObject::Create("CrashlyticsInit")->AddComponent<Ondara::CrashlyticsInit>();
        auto task = BoostSerializer::CachedData();
        // ASSERT_TRUE works only in functions returning void, so a timeout is recorded here and
        // null is returned, which stops the test at its own ASSERT_TRUE.
        EXPECT_TRUE(engine.RunUntil([&task] { return task.IsCompleted(); }, 6));
        return task.IsCompleted() ? task.GetResult() : nullptr;
    }

    TestEngine engine;
    LogCapture log;
};

TEST_F(RemoteBoostsTest, ASoundRemoteDocumentIsTheCatalogue) {
    const auto catalogue = Load("boosts:\n"
                                "  - name: \"Double Earning\"\n    type: Income\n    multiplier: 3\n    duration: 600\n"
                                "  - name: \"Drill Coating\"\n  - name: \"Super Drill Coating\"\n  - name: \"Mega Drill Coating\"\n");
    ASSERT_TRUE(catalogue);
    // Four entries, not 11: the remote document replaces the built-in one and is not merged with
    // it.
    ASSERT_EQ(catalogue->Boosts.size(), 4u);
    EXPECT_EQ(catalogue->Boosts[0]->Multiplier, 3);
    EXPECT_EQ(catalogue->Boosts[1]->Type, Ondara::Boosts::BoostType::Income);
    EXPECT_EQ(catalogue->Boosts[1]->Cost, 0) << "a key left out keeps its default";
}

// One unknown key refuses the whole document, so the valid name beside it is not kept either.
TEST_F(RemoteBoostsTest, ABrokenRemoteDocumentFallsBackToTheBuiltInOneAndSaysWhy) {
    const auto catalogue = Load("boosts:\n  - name: \"Drill Coating\"\n    speed: 9\n");
    ASSERT_TRUE(catalogue) << "the boosts never wait for ever";
    EXPECT_EQ(catalogue->Boosts.size(), 11u);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "unknown key \"speed\""));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::INFO, "11 boosts have been successfully loaded!"));
}

// Text of whitespace alone counts as no remote value, not as a broken document, so no refusal is
// logged.
TEST_F(RemoteBoostsTest, ABlankRemoteValueReadsTheBuiltInDocument) {
    const auto catalogue = Load(" \n\t ");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->Boosts.size(), 11u);
    EXPECT_FALSE(log.Contains(Engine::Log::Level::ERROR, "refused"));
}

}  // namespace
}  // namespace Testing
