/*
 * Checks how a starting session weighs the cloud save against the device's lifetime earnings. Each
 * run stores a local value and a cloud text, starts the session, and waits until it either offers
 * the copy or marks the check as processed. Only the second outcome lets the session finish
 * loading. A failed fetch is a third outcome that sets neither flag and leaves the question for
 * the next scene load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Platform/Application.h"
#include "Foundation/Storage/LocalData.h"
#include "SessionTestFixture.h"

namespace Testing {
namespace {

using Level = Engine::Log::Level;
using Ondara::Storage::LocalData;
using Ondara::Storage::LocalDatabase;

class CloudSaveTest : public SessionTest {
protected:
    // SetCloudSave dereferences the account found for this device, so the account must exist
    // before a test body runs.
    CloudSaveTest() {
        backend.WithState([](BackendState& state) { return state.AddAccount(Engine::Application::deviceUniqueIdentifier()); });
    }
    // An empty optional means no save was ever uploaded, which differs from an empty text.
    void SetCloudSave(std::optional<std::string> text) {
        backend.WithState([&](BackendState& state) {
            state.FindByDevice(Engine::Application::deviceUniqueIdentifier())->cloudSave = std::move(text);
        });
    }
};

// Whether the check offers the cloud copy; without the game scene the offer
// then waits, and the session with it.
TEST_F(CloudSaveTest, TheCloudCopyIsOfferedWhenItIsFurtherAlongThanTheDevice) {
    // The cloud value must be strictly greater: 100 against 100 is not offered, nor is 99.5. An
    // empty local value counts as nothing earned, so 5 beats it and 0 does not. Text that is not a
    // number on either side settles the check without an offer and leaves a warning.
    const struct {
        const char* local;
        std::optional<std::string> cloud;
        bool offered;
        const char* warning;
    } cases[] = {
        {"", R"({"lifetimeearnings":"5"})", true, nullptr},
        {"0", R"({"lifetimeearnings":"5"})", true, nullptr},
        {"100", R"({"lifetimeearnings":"100"})", false, nullptr},
        {"100", R"({"lifetimeearnings":"100,5"})", true, nullptr},
        {"100", R"({"lifetimeearnings":"99.5"})", false, nullptr},
        {"", R"({"money":"5"})", false, nullptr},
        {"", R"({"lifetimeearnings":"0"})", false, nullptr},
        {"", "{}", false, nullptr},
        {"", "not json", false, nullptr},
        {"", std::nullopt, false, nullptr},  // the account never uploaded: 404
        {"100", R"({"lifetimeearnings":"lots"})", false, "[NetworkManager] The cloud lifetime earnings are not a number"},
        {"lots", R"({"lifetimeearnings":"5"})", false, "[NetworkManager] The local lifetime earnings are not a number"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.local) + " / " + entry.cloud.value_or("(none)"));
        LocalDatabase::Instance->Set(LocalData::LifetimeEarnings, std::string(entry.local));
        SetCloudSave(entry.cloud);
        Start();
        // Either flag ends the wait, so a wrong outcome shows up in the expectations below instead
        // of as a timeout.
        ASSERT_TRUE(RunUntil([&] { return session->IsThereCloudSave || session->IsCloudDataProcessed; }, 10));
        Run(0.5);
        EXPECT_TRUE(log.Contains(Level::INFO, "[NetworkManager] Checking for cloud save..."));
        EXPECT_EQ(session->IsThereCloudSave, entry.offered);
        EXPECT_EQ(session->IsCloudDataProcessed, !entry.offered);
        // A copy that decides nothing lets the session go on to its sync loop.
        EXPECT_EQ(session->IsDataLoaded, !entry.offered);
        EXPECT_EQ(session->ShouldWaitForCloudSave(), entry.offered);
        if (entry.warning != nullptr) {
            EXPECT_TRUE(log.Contains(Level::WARNING, entry.warning));
        }
        // The next pass starts a session of its own, so this one is destroyed first and given a
        // few frames to go.
        Engine::Destroy(session->gameObject());
        Run(0.1);
    }
}

// A 500 is not treated like the 404 of an account without a save: the 404 settles the check, the
// 500 leaves it open. After the scene load the cloud's 5 is fetched and loses to the local 100, so
// the session loads without an offer.
TEST_F(CloudSaveTest, AFailedFetchEndsTheRunAndTheNextSceneLoadAsksAgain) {
    LocalDatabase::Instance->Set(LocalData::LifetimeEarnings, std::string("100"));
    SetCloudSave(R"({"lifetimeearnings":"5"})");
    backend.Script("GET", "/cloudsave/me", BackendAnswer::NoContent(500));
    Start();
    ASSERT_TRUE(RunUntil([&] { return Count("GET", "/cloudsave/me") == 1; }, 10));
    Run(1);
    EXPECT_FALSE(session->IsCloudDataProcessed);
    EXPECT_FALSE(session->IsDataLoaded);
    backend.ClearScripts();
    LoadOtherScene();
    ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 10));
    EXPECT_TRUE(session->IsCloudDataProcessed);
    EXPECT_FALSE(session->IsThereCloudSave);
}

}  // namespace
}  // namespace Testing
