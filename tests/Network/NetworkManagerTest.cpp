#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Network/NetworkManager.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Network::NetworkManager;

TEST(NetworkManagerTest, ACloudCopyMayBeOfferedUntilTheCheckSettles) {
    TestEngine engine;
    EXPECT_FALSE(NetworkManager::WaitForCloudSaveNow());
    auto* session = Engine::GameObject::Create("Session")->AddComponent<NetworkManager>();
    // Nothing found yet: wait for at most 5 s after the scene loaded.
    EXPECT_TRUE(session->ShouldWaitForCloudSave());
    engine.RunFor(5.1);
    EXPECT_FALSE(session->ShouldWaitForCloudSave());
    // A copy found keeps the wait until it is processed, however long that takes.
    session->IsThereCloudSave = true;
    EXPECT_TRUE(session->ShouldWaitForCloudSave());
    session->IsCloudDataProcessed = true;
    EXPECT_FALSE(session->ShouldWaitForCloudSave());
}

TEST(NetworkManagerTest, AFinishedCheckEndsTheWaitAtOnce) {
    TestEngine engine;
    auto* session = Engine::GameObject::Create("Session")->AddComponent<NetworkManager>();
    session->IsCloudDataProcessed = true;
    EXPECT_FALSE(session->ShouldWaitForCloudSave());
}

}  // namespace
}  // namespace Testing
