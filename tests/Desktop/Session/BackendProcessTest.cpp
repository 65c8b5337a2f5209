#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

std::size_t CountRoute(const LoopbackBackend& backend, const std::string& method, const std::string& path) {
    std::size_t count = 0;
    for (const RecordedRequest& request : backend.requests()) count += request.method == method && request.path == path ? 1 : 0;
    return count;
}

// The real executable, headless, against the loopback backend: the first start
// makes the account, the second signs in to it, and each uploads its save.
TEST(BackendProcessTest, TwoStartsOnOneDataFolderMakeOneAccountAndUploadTheirSaves) {
    LoopbackBackend backend;
    TempDir data;
    {
        Engine::SqlitePreferencesStore store(data.path());
        store.SetInt("policy", 1);  // the policy panel would hold game time
    }
    const std::vector<std::string> arguments{"--headless", "--seconds", "30", "--data-dir", data.path().string(),
                                             "--backend", backend.baseUrl()};
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        GameProcess game(arguments, false, {"LANG=de_DE.UTF-8"});
        ASSERT_EQ(game.Wait(), 0) << game.errors();
        EXPECT_NE(game.errors().find("[NetworkManager] User data successfully updated in database!"), std::string::npos)
            << game.errors();
        EXPECT_EQ(CountRoute(backend, "POST", "/cloudsave/me"), static_cast<std::size_t>(start));
    }
    EXPECT_EQ(CountRoute(backend, "POST", "/users"), 1u);
    std::string lastUpload;
    for (const RecordedRequest& request : backend.requests()) {
        if (request.method == "POST" && request.path == "/cloudsave/me") lastUpload = request.body;
    }
    backend.WithState([&](BackendState& state) {
        std::string device;
        std::ifstream(data.path() / "device_id") >> device;
        const BackendState::Account* account = state.FindByDevice(device);
        ASSERT_NE(account, nullptr);
        ASSERT_TRUE(account->cloudSave.has_value());
        // The upload is the save's text as one JSON string.
        EXPECT_EQ(nlohmann::json(*account->cloudSave).dump(), lastUpload);
        EXPECT_EQ(account->region, std::optional<std::string>("DE"));
    });
}

}  // namespace
}  // namespace Testing
