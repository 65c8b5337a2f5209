/*
 * Checks plain substring replacement: inserted text is not searched again, so xxx1 cannot loop,
 * and an empty search string changes nothing.
 */
#include <gtest/gtest.h>

#include "Engine/Text/TextUtil.h"

namespace {

using Engine::Text::ReplaceAll;

TEST(TextUtilTest, ReplaceAllReplacesEveryPlaceholderOnce) {
    EXPECT_EQ(ReplaceAll("Mine yyy kg on xxx", "xxx", "Terra"), "Mine yyy kg on Terra");
    EXPECT_EQ(ReplaceAll("xxx and xxx", "xxx", "xxx1"), "xxx1 and xxx1");
    EXPECT_EQ(ReplaceAll("no placeholder", "xxx", "5"), "no placeholder");
    EXPECT_EQ(ReplaceAll("kept", "", "5"), "kept");
}

}  // namespace
