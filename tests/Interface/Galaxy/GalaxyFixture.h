#pragma once

#include <string>
#include <vector>

#include "Engine/Core/SceneSingleton.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Galaxy/GalaxyPanelView.h"
#include "Interface/Galaxy/GalaxyPlanetController.h"
#include "Interface/Galaxy/PlanetPopup.h"
#include "Interface/Hud/HudFixture.h"
#include "Interface/Views/TutorialFingerView.h"

namespace Testing {

// Where the tutorial's finger was asked to point.
class RecordingFinger : public Engine::SceneSingleton<RecordingFinger, Ondara::TutorialFingerView> {
public:
    std::vector<Ondara::FingerConfig> shown;
    int disabled = 0;

    void ShowFinger(const Ondara::FingerConfig& config, bool) override { shown.push_back(config); }
    void DisableFinger(const Ondara::FingerConfig*, bool) override { ++disabled; }
};

// The game scene's HUD with the galaxy map built as the game builds it.
class GalaxyMapTest : public HudSceneTest {
protected:
    void SetUp() override {
        HudSceneTest::SetUp();
        BuildHud();
        map = Ondara::GalaxyPanelController::Instance;
        ASSERT_NE(map, nullptr);
    }

    void OpenMap() {
        map->OpenGalaxyPanel();
        engine.RunFor(0.2);
    }

    // The cell now showing a planet, or null when it is out of sight.
    Ondara::GalaxyPanelView* Cell(int planet) const {
        return dynamic_cast<Ondara::GalaxyPanelView*>(map->scroller->GetCellViewAtDataIndex(map->PlanetOfRow(planet)));
    }
    Ondara::PlanetPopup& Popup() const { return *map->planetPopup; }
    int Planets() const { return static_cast<int>(map->PanelData.size()); }

    // A colony value that stays put within a frame: income 2 a second from 4 astronauts.
    double SetColonyValue() {
        wallet->moneyPerSec = 2;
        wallet->astronautNum = 4;
        return wallet->FarmValue();
    }

    Ondara::GalaxyPanelController* map = nullptr;
};

}  // namespace Testing
