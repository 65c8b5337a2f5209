#pragma once

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySceneBuilder.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Foundation/FoundationSceneBuilder.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "World/WorldSceneBuilder.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace Testing {

// A headless game scene with the panels, the economy and the subsystems
// above it as the game builds them, over a fresh key store (the privacy consent already given), recording
// analytics and a recording audio backend.
class EconomyTest : public ::testing::Test {
protected:
    using LocalData = Ondara::Storage::LocalData;

    // A currency event as the app-analytics service received it.
    struct CurrencyReport {
        std::string name;  // earn_virtual_currency / spend_virtual_currency
        std::string currency;
        double value = 0;
        std::string item;
    };

    void SetUp() override {
        analytics.Install();
        engine.runtime().SetAudioBackend(&audio);
        database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        database->Set(LocalData::Policy, 1);
    }

    // Builds the panels and the economy; no frame has run yet.
    void BuildScene() {
        panels = Ondara::AddFoundationToGameScene();
        scene = Ondara::AddEconomyToGameScene(Ondara::WorldFigureParts());
        Ondara::AddWorldToGameScene();
        Ondara::AddLiveOpsToGameScene();
        wallet = scene.wallet;
        colonies = scene.colonies;
        fleet = scene.fleet;
        research = scene.research;
        epic = scene.epicResearch;
    }

    // Past the start-up timeline: research effects (0.25 s), vehicle
    // capacities (0.3 s), the fleet ready (0.5 s), colony capacities (1 s).
    void BuildAndStart() {
        BuildScene();
        engine.RunFor(1.1);
        ClearRecords();
    }

    void ClearRecords() {
        audio.Clear();
        analytics.eventAnalytics->calls.clear();
        analytics.progression->calls.clear();
    }

    int Played(const std::string& sound) const { return audio.PlayCount("Ondara/Sounds/" + sound); }

    std::vector<CurrencyReport> CurrencyReports() const {
        std::vector<CurrencyReport> reports;
        for (const auto& call : analytics.eventAnalytics->calls) {
            if (call.name != "earn_virtual_currency" && call.name != "spend_virtual_currency") continue;
            CurrencyReport report{call.name, "", 0, ""};
            for (const auto& parameter : call.parameters) {
                if (parameter.name == "virtual_currency_name") report.currency = std::get<std::string>(parameter.value);
                if (parameter.name == "value") report.value = std::get<double>(parameter.value);
                if (parameter.name == "item_name") report.item = std::get<std::string>(parameter.value);
            }
            reports.push_back(report);
        }
        return reports;
    }

    int EventCount(const std::string& firebaseName) const {
        int count = 0;
        for (const auto& call : analytics.eventAnalytics->calls) count += call.name == firebaseName ? 1 : 0;
        return count;
    }

    double StoredDouble(const Ondara::Storage::StoredKey& key) const { return database->GetDouble(key); }
    bool RailItem(const std::string& name) const {
        return Ondara::NotifManager::Instance != nullptr && Ondara::NotifManager::Instance->NotifChecker(name);
    }

    Engine::RecordingAudioBackend audio;  // outlives the runtime, whose sources talk to it
    TestEngine engine;
    RecordingAnalytics analytics;
    LogCapture log;
    Ondara::Storage::LocalDatabase* database = nullptr;
    Ondara::PanelsScene panels;
    Ondara::EconomyScene scene;
    Ondara::AnimalCreator* wallet = nullptr;
    Ondara::GameColoniesManager* colonies = nullptr;
    Ondara::ShippingManager* fleet = nullptr;
    Ondara::ResearchManager* research = nullptr;
    Ondara::EpicResearchManager* epic = nullptr;
};

}  // namespace Testing
