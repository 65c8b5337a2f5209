/*
 * Checks which entry a full cache drops, and that dropped or replaced values are really destroyed.
 */
#include "Engine/Sdl/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::Sdl::LruCache;

TEST(LruCacheTest, DropsTheLeastRecentlyUsedEntryWhenFull) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
    // Finding "a" made "b" the oldest entry, so "b" has to go.
    cache.Insert("c", 3);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCacheTest, ReplacingAKeyKeepsOneEntryAndDestroysDroppedValues) {
    auto counter = std::make_shared<int>(0);
    LruCache<int, std::shared_ptr<int>> cache(1);
    cache.Insert(1, counter);
    cache.Insert(1, counter);
    EXPECT_EQ(cache.size(), 1u);
    // One owner is the local pointer and one the cache, so the replaced copy is gone.
    EXPECT_EQ(counter.use_count(), 2);
    cache.Insert(2, nullptr);
    EXPECT_EQ(counter.use_count(), 1);
    EXPECT_EQ(cache.Find(1), nullptr);
}

}  // namespace
