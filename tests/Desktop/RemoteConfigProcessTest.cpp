#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Desktop/GameProcess.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

// The program finds its remote configuration where the command line, then the
// environment, then the data folder says; the file's values reach the game.
TEST(RemoteConfigProcessTest, TheFileComesFromTheCommandLineTheEnvironmentOrTheDataFolder) {
    enum Where { OPTION, VARIABLE, DATA_FOLDER, OPTION_OVER_VARIABLE };
    for (const Where where : {OPTION, VARIABLE, DATA_FOLDER, OPTION_OVER_VARIABLE}) {
        SCOPED_TRACE(where);
        TempDir data;
        TempDir elsewhere;
        const auto file = (where == DATA_FOLDER ? data.path() : elsewhere.path()) / "remote_config.json";
        // A value the game refuses names its key in the log.
        std::ofstream(file) << R"({"rocket_speed": "quick"})";
        std::vector<std::string> args{"--headless", "--seconds", "3", "--data-dir", data.path().string()};
        std::vector<std::string> environment;
        if (where == OPTION || where == OPTION_OVER_VARIABLE) args.insert(args.end(), {"--remote-config", file.string()});
        if (where == VARIABLE) environment.push_back("ONDARA_REMOTE_CONFIG=" + file.string());
        if (where == OPTION_OVER_VARIABLE) environment.push_back("ONDARA_REMOTE_CONFIG=" + (elsewhere / "missing.json").string());

        GameProcess game(args, false, environment);
        EXPECT_EQ(game.Wait(), 0) << game.errors();
        EXPECT_NE(game.errors().find("[Firebase] Remote config values loaded."), std::string::npos) << game.errors();
        EXPECT_NE(game.errors().find("The remote value of \"rocket_speed\""), std::string::npos) << game.errors();
        // The shop writes its layout at error level on purpose; any other error fails.
        std::string errors = game.errors();
        for (auto at = errors.find("[ERROR] ShopList:"); at != std::string::npos; at = errors.find("[ERROR] ShopList:")) errors.erase(at, 8);
        EXPECT_EQ(errors.find("[ERROR]"), std::string::npos) << game.errors();
    }
}

}  // namespace
}  // namespace Testing
