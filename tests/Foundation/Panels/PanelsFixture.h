#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Foundation/Sound/GameSettings.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace Testing {

// A headless game scene with the panels, the sound manager and the settings
// as the game builds them, over a key store, recording analytics and a
// recording audio backend.
class PanelsSceneTest : public ::testing::Test {
protected:
    using Source = Engine::AudioBackend::Source;
    static constexpr const char* OPEN_CLIP = "Ondara/Sounds/sceneforward1";
    static constexpr const char* CLOSE_CLIP = "Ondara/Sounds/sceneback1";

    void SetUp() override {
        analytics.Install();
        engine.runtime().SetAudioBackend(&audio);
        database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    }

    // Builds the scene and lets the navigator's panel set-up run; the record
    // of sounds and events starts empty afterwards.
    void BuildScene() {
        scene = Ondara::AddPanelsToGameScene();
        navigator = scene.navigator;
        engine.RunFor(0.2);
        ClearRecords();
    }

    void ClearRecords() {
        audio.Clear();
        analytics.eventAnalytics->calls.clear();
    }

    Ondara::GameSceneManager::Scene Panel(const std::string& name) const { return navigator->GetScene(name); }
    Engine::GameObject* PanelObject(const std::string& name) const { return Panel(name)->panelObject.Get(); }
    float PanelX(const std::string& name) const { return PanelObject(name)->transform()->localPosition().x; }
    bool PanelShown(const std::string& name) const { return PanelObject(name)->activeSelf(); }
    bool OverlayEnabled() const { return navigator->closeOverlay->enabled(); }

    // The panel names of the recorded events of one kind ("panel_open", "panel_closed").
    std::vector<std::string> PanelEvents(const std::string& eventName) const {
        std::vector<std::string> names;
        for (const auto& call : analytics.eventAnalytics->calls) {
            if (call.name != eventName) continue;
            for (const auto& parameter : call.parameters) {
                if (parameter.name == "panel") names.push_back(std::get<std::string>(parameter.value));
            }
        }
        return names;
    }

    Engine::RecordingAudioBackend audio;  // outlives the runtime, whose sources talk to it
    TestEngine engine;
    RecordingAnalytics analytics;
    LogCapture log;
    Ondara::Storage::LocalDatabase* database = nullptr;
    Ondara::PanelsScene scene;
    Ondara::GameSceneManager* navigator = nullptr;
};

}  // namespace Testing
