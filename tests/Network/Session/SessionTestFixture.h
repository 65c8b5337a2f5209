#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Network/NetworkManager.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Testing {

using Ondara::Network::NetworkManager;

// A session against the loopback backend on the stepped clock. While a
// request of the session is under way, a frame first waits for its answer to
// be posted (a condition, not a sleep), so game time does not run ahead of
// the backend; the limit only guards against a hang.
class SessionTest : public ::testing::Test {
protected:
    static constexpr int OTHER_SCENE = 7;

    SessionTest() {
        Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        // The promo and cloud-save steps wait for the accepted privacy policy.
        Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::Policy, 1);
        Engine::SceneManager::RegisterScene(OTHER_SCENE, "Other", [] {});
    }

    NetworkManager::Settings Settings() {
        NetworkManager::Settings settings;
        settings.rootUrl = backend.baseUrl();
        settings.regionLookupUrl = backend.baseUrl() + "/geo";
        settings.deviceRegion = [] { return std::string("DE"); };
        return settings;
    }

    NetworkManager* Start(NetworkManager::Settings settings) {
        session = Engine::GameObject::Create("NetworkManager")->AddComponent<NetworkManager>(std::move(settings));
        return session;
    }
    NetworkManager* Start() { return Start(Settings()); }

    void Frame() {
        if (NetworkManager::Instance != nullptr && NetworkManager::Instance->RequestsInFlight()) {
            if (!engine.runtime().mainThread().WaitForWork(std::chrono::seconds(10))) ADD_FAILURE() << "no answer came";
        }
        engine.Step();
    }
    // Frames covering seconds of unscaled time.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds * 60 + 0.5);
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    void LoadOtherScene() {
        Engine::SceneManager::LoadScene(OTHER_SCENE);
        Run(0.2);
    }

    // The requests of one route so far.
    std::vector<RecordedRequest> Requests(const std::string& method, const std::string& path) const {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& request : backend.requests()) {
            if (request.method == method && request.path == path) found.push_back(request);
        }
        return found;
    }
    std::size_t Count(const std::string& method, const std::string& path) const { return Requests(method, path).size(); }

    LogCapture log;
    LoopbackBackend backend;  // outlives the session's client, which closes its connections first
    TestEngine engine;
    NetworkManager* session = nullptr;
};

}  // namespace Testing
