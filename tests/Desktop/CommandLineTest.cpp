#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/BadCommandLines.h"
#include "Desktop/GameProcess.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

// The program refuses a command line it cannot honour with exit code 2 and a
// message, before it opens a window or a save.
TEST(CommandLineTest, TheProgramExitsWithCodeTwoOnABadCommandLine) {
    TempDir data;
    for (std::vector<std::string> args : BadCommandLines()) {
        args.insert(args.end(), {"--data-dir", data.path().string()});
        GameProcess game(args);
        EXPECT_EQ(game.Wait(), 2) << ::testing::PrintToString(args);
        EXPECT_NE(game.errors().find("usage: ondara"), std::string::npos) << game.errors();
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.db")) << ::testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace Testing
