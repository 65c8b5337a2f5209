/*
 * Builds a small hierarchy with tagged objects at several depths, one of them inactive, and checks
 * which ones the tag searches return and in what order.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "support/TestEngine.h"

namespace {

TEST(FindWithTagTest, FindsActiveObjectsAtAnyDepthInCreationOrder) {
    Testing::TestEngine engine;
    EXPECT_EQ(Engine::GameObject::FindWithTag("rocketwaypoints"), nullptr);
    auto* root = Engine::GameObject::Create("Root");
    auto* hidden = Engine::GameObject::Create("Hidden", root->transform());
    hidden->SetTag("rocketwaypoints");
    hidden->SetActive(false);
    auto* deep = Engine::GameObject::Create("Deep", Engine::GameObject::Create("Middle", root->transform())->transform());
    deep->SetTag("rocketwaypoints");
    auto* later = Engine::GameObject::Create("Later");
    later->SetTag("rocketwaypoints");

    // Hidden was created first and has the tag too, so a search that ignored the active state
    // would return it here.
    EXPECT_EQ(Engine::GameObject::FindWithTag("rocketwaypoints"), deep) << "inactive objects are not found";
    const auto all = Engine::GameObject::FindGameObjectsWithTag("rocketwaypoints");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], later);
    // A tag that no object carries gives null, even while other tags are in use.
    EXPECT_EQ(Engine::GameObject::FindWithTag("cavewaypoints"), nullptr);
}

}  // namespace
