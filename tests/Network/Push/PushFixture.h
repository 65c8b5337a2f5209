#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Economy/EconomyFixture.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "Network/NetworkManager.h"
#include "Network/NetworkSceneBuilder.h"
#include "Network/OneSignalScp.h"
#include "Network/Push/PushNotificationManager.h"
#include "Services/Push/LocalPushService.h"
#include "support/Backend/LoopbackBackend.h"

namespace Testing {

// The game scene with its session signed in to the loopback backend and a
// push service whose subscription id is "push-1" (or none). While a request
// is under way a frame first waits for its answer, so game time does not run
// ahead of the backend.
struct BackendHolder {
    LoopbackBackend backend;  // outlives the game's HTTP clients, which close their connections first
};

class PushTest : public BackendHolder, public EconomyTest {
protected:
    using NetworkManager = Ondara::Network::NetworkManager;
    using PushNotificationManager = Ondara::PushNotificationManager;

    // A request the scheduler sent: its verb, key, time (none for a cancel) and token.
    struct Sent {
        std::string method;
        std::string key;
        std::optional<std::string> time;
        std::string token;
        std::string body;
        std::string contentType;
    };

    void StartGame(std::optional<std::string> subscriptionId = std::string("push-1"), bool signIn = true) {
        Ondara::OneSignalScp::UsePushService(std::make_shared<Services::LocalPushService>(std::move(subscriptionId)));
        NetworkManager::Settings settings;
        settings.rootUrl = signIn ? backend.baseUrl() : std::string();
        settings.regionLookupUrl = backend.baseUrl() + "/geo";
        settings.deviceRegion = [] { return std::string("DE"); };
        session = Engine::GameObject::Create("NetworkManager")->AddComponent<NetworkManager>(settings);
        BuildScene();
        Ondara::Network::AddNetworkToGameScene();
        const auto ready = [this, signIn] {
            const auto* boosts = Ondara::Boosts::BoostManager::Instance;
            return boosts != nullptr && boosts->Initialized && (!signIn || session->IsDataLoaded);
        };
        ASSERT_TRUE(RunUntil(ready, 10));
        Run(0.5);
        scheduler = PushNotificationManager::Instance;
        ASSERT_NE(scheduler, nullptr);
    }

    void Frame() {
        const bool waiting = (NetworkManager::Instance != nullptr && NetworkManager::Instance->RequestsInFlight()) ||
                             PushNotificationManager::RequestsInFlight() > 0;
        if (waiting && !engine.runtime().mainThread().WaitForWork(std::chrono::seconds(10))) ADD_FAILURE() << "no answer came";
        engine.Step();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60 + 0.5) && !done(); ++i) Frame();
        return done();
    }

    // The player leaves or comes back, and the requests that makes are answered.
    void Focus(bool focused) {
        engine.runtime().SendApplicationFocus(focused);
        Run(0.2);
    }

    std::vector<Sent> SentRequests() const {
        std::vector<Sent> sent;
        for (const RecordedRequest& request : backend.requests()) {
            if (request.path != PushNotificationManager::PATH) continue;
            const auto body = nlohmann::json::parse(request.body);
            Sent one{request.method, "", std::nullopt, request.BearerToken(), request.body,
                     request.Header("Content-Type").value_or("")};
            if (body.contains("schedule")) {
                one.key = body["schedule"]["notificationKey"];
                one.time = body["schedule"]["time"];
            } else {
                one.key = body["notificationKey"];
            }
            sent.push_back(one);
        }
        return sent;
    }
    std::optional<std::string> ScheduledTime(const std::string& key) const {
        for (const Sent& sent : SentRequests()) {
            if (sent.method == "POST" && sent.key == key) return sent.time;
        }
        return std::nullopt;
    }

    NetworkManager* session = nullptr;
    PushNotificationManager* scheduler = nullptr;
};

}  // namespace Testing
