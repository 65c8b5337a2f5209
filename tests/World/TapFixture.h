#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Collider.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "World/MeteorFixture.h"
#include "World/Taps/BuildingClicker.h"

namespace Testing {

// The game scene with a built colony; taps go in as pointer input and are
// decided by the real raycast against the scene's colliders.
class BuildingClickerTest : public Testing::MeteorTest {
protected:
    void SetUp() override {
        MeteorTest::SetUp();
        Start();
        if (colonies->GetColony(0).colonyLevel == 0) colonies->UpgradeTheColonyHouse(0, 1);
        engine.Step();
    }

    static Ondara::BuildingClicker* Router() { return Ondara::BuildingClicker::Instance; }
    static Ondara::GameSceneManager* Panels() { return Ondara::GameSceneManager::Instance; }

    // Where the tap area of a tag shows on screen.
    static Engine::Vector2 ScreenOf(const std::string& tag) {
        Engine::GameObject* area = Engine::GameObject::FindWithTag(tag);
        if (area == nullptr) {
            ADD_FAILURE() << "nothing tagged " << tag;
            return {};
        }
        const auto* box = area->GetComponent<Engine::BoxCollider>();
        const Engine::Vector3 world = area->transform()->TransformPoint(box != nullptr ? box->center : Engine::Vector3());
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void Press(Engine::Vector2 at) {
        Engine::Input::SimulatePointerDown(at.x, at.y);
        engine.Step();
    }
    void Release(Engine::Vector2 at) {
        Engine::Input::SimulatePointerUp(at.x, at.y);
        engine.Step();
    }

    // The open panels' names, in opening order.
    static std::string OpenPanels() {
        std::string names;
        for (const auto& scene : Panels()->openedScenes) names += (names.empty() ? "" : ",") + scene->name;
        return names;
    }

    void CloseAll() {
        Panels()->CloseScenes(false);
        engine.RunFor(1);
    }
};

}  // namespace Testing
