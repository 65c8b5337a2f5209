/*
 * Declares the building steps and the deploying step between them, with the camera places, buttons
 * and finger configs their scripts use. Order() counts from 0, so these four take places 3 to 6,
 * right after the opening steps.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Tasks/Tutorial/FingerConfig.h"
#include "Tasks/Tutorial/Tutorials/OpeningSteps.h"

namespace Engine {
class Button;
}

namespace Ondara::Tasks::Tutorial::Tutorials {

// The colonies building: its panel, its purchase page and the first colony's buy button.
class TutorialStep04 : public ScriptedStep {
public:
    Engine::Vector3 cameraColonyPosition{4, 0, 25};
    // Disabled while the player is being led to the purchase, then enabled and pointed at.
    Engine::Ref<Engine::Button> colonyCloseButton;
    FingerConfig colonyCloseButtonFingerConfig;
    // Must come with its parent set, since the script only checks it.
    FingerConfig colonyGetButtonFingerConfig;
    // Its parent is overwritten with the first row's button whenever that button is found active.
    FingerConfig colonyBuyButtonFingerConfig;
    // Used twice: while the message is read and again by the walk to the building.
    Engine::Vector3 colony3dFingerButtonPosition{78, 494, 0};
    int Order() const override { return 3; }
    Engine::Task<void> ExecuteTutorial() override;
};

// Back to deploying, until a population of 40.
class TutorialStep05 : public ScriptedStep {
public:
    FingerConfig astronautButtonFingerConfig;
    Engine::Vector3 cameraCenterPosition{4, 0, 20};
    int Order() const override { return 4; }
    Engine::Task<void> ExecuteTutorial() override;
};

// The shipping building: a second vehicle.
class TutorialStep06 : public ScriptedStep {
public:
    Engine::Vector3 cameraShippingPosition{4, 0, 25};
    FingerConfig shippingCloseButtonFingerConfig;
    FingerConfig shippingGetButtonFingerConfig;
    FingerConfig shippingBuyButtonFingerConfig;
    Engine::Vector3 shipping3dFingerButtonPosition{54.9f, -125.6f, 0};
    Engine::Ref<Engine::Button> shippingCloseButton;
    int Order() const override { return 5; }
    Engine::Task<void> ExecuteTutorial() override;
};

// The research building: ten levels of the first research.
class TutorialStep07 : public ScriptedStep {
public:
    Engine::Vector3 cameraResearchPosition{-2, 0, 25};
    FingerConfig researchCloseButtonFingerConfig;
    // Gets its parent from row 0 of the research list at run time.
    FingerConfig firstResearchFingerConfig;
    Engine::Vector3 researchBuilding3dFingerPosition{-10, -10, 0};
    Engine::Ref<Engine::Button> researchCloseButton;
    Engine::Ref<Engine::Button> advancedResearchButton;
    int Order() const override { return 6; }
    Engine::Task<void> ExecuteTutorial() override;
};

}  // namespace Ondara::Tasks::Tutorial::Tutorials
