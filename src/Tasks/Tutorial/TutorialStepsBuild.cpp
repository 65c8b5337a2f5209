/*
 * Creates the tutorial's steps as children of the given root and hands each one the places it
 * points at. HUD elements are found by path, panel elements by name inside their panel, and
 * buildings by tag; the results become finger placements, camera targets and button references.
 * The lookups run once, while the steps are being made, so the HUD, the panels, the tagged
 * buildings and the wallet have to exist beforehand. A failed lookup gives an empty reference or
 * the colony's middle and doesn't stop the build.
 */
#include "Tasks/Tutorial/TutorialStepsBuild.h"

#include <string>

#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/TextEmphasizeEffect.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/MainUIController.h"
#include "Tasks/Tutorial/Tutorials/FreeSteps.h"
#include "Tasks/Tutorial/Tutorials/HudSteps.h"
#include "Tasks/Tutorial/Tutorials/OpeningSteps.h"
#include "Tasks/Tutorial/Tutorials/PanelSteps.h"

namespace Ondara::Tasks::Tutorial {

namespace {

using namespace Tutorials;
using Direction = TutorialFingerDirection;
using Engine::Vector3;

// Where the camera rig rests over the colony's middle.
constexpr Vector3 CENTER{-1, 0, 12};
// The 3D finger floats this high over a building's tap area.
constexpr float FINGER_HEIGHT = 4.5f;

// Passes null through, so the lookups below can be chained without a test at each stage.
Engine::RectTransform* Rect(Engine::Transform* found) {
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject()) : nullptr;
}

// Takes the full path from the HUD's root, so moving or renaming an element there means changing
// the path here too.
Engine::RectTransform* HudRect(const std::string& path) {
    const MainUIController* frame = MainUIController::Instance;
    return Rect(frame != nullptr && frame->hudUi ? frame->hudUi->transform()->Find(path) : nullptr);
}

// Null when the navigator, the scene entry or its panel object isn't there yet.
Engine::GameObject* Panel(const std::string& name) {
    const GameSceneManager* navigator = GameSceneManager::Instance;
    const auto scene = navigator != nullptr ? navigator->GetScene(name) : nullptr;
    return scene != nullptr ? scene->panelObject.Get() : nullptr;
}

// The first object of that name below the root, at any depth.
Engine::Transform* FindDeep(Engine::Transform* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        // A child's whole subtree is searched before its next sibling, so with a repeated name the
        // winner depends on the hierarchy's order. The root's own name isn't compared.
        if (Engine::Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

Engine::RectTransform* PanelRect(const std::string& panel, const std::string& name) {
    Engine::GameObject* object = Panel(panel);
    return Rect(object != nullptr ? FindDeep(object->transform(), name) : nullptr);
}

// The parent may be null: offset and side are still kept, for a target that isn't known at this
// point. The scale stays at its default of one.
FingerConfig Config(Engine::RectTransform* parent, Engine::Vector2 delta, Direction direction) {
    FingerConfig config;
    config.parent = parent;
    config.positionDelta = delta;
    config.direction = direction;
    return config;
}

// The world point over the first building with that tap tag, and its spot on the ground.
Vector3 Above(const std::string& tag) {
    Engine::GameObject* area = Engine::GameObject::FindWithTag(tag);
    // The height is added only to a building that was found; otherwise the result is CENTER
    // itself, with y at 0.
    return area != nullptr ? area->transform()->position() + Vector3(0, FINGER_HEIGHT, 0) : CENTER;
}
// Reuses the same lookup and drops the height: an area at (5, 1, 7) gives (5, 5.5, 7) above and
// (5, 0, 7) on the ground.
Vector3 Ground(const std::string& tag) {
    const Vector3 above = Above(tag);
    return {above.x, 0, above.z};
}

template <typename T>
T* Step(Engine::GameObject& root, const std::string& name) {
    // Being a child of the root is what lets the manager collect the step. Its place in the
    // sequence comes from Order(), not from its name or from when it is made.
    return Engine::GameObject::Create(name, root.transform())->AddComponent<T>();
}

}  // namespace

void AddTutorialSteps(Engine::GameObject& root) {
    // Shared by several steps, each of which takes its own copy, so a step that changes its
    // placement doesn't affect the others.
    const FingerConfig smallDeploy = Config(HudRect("BottomHud/BottomBar/SmallDeployButton"), {0, 40}, Direction::TOP);
    const FingerConfig bigDeploy = Config(HudRect("BottomHud/BigDeployButton"), {0, 60}, Direction::TOP);
    // A panel's close button, the finger below it pointing up.
    auto closeOf = [](const std::string& panel) { return Config(PanelRect(panel, "CloseButton"), {0, -20}, Direction::BOTTOM); };
    // The finger needs the close button's rectangle and the step needs the button itself, so the
    // same object is looked up for both. An empty Ref comes back if either the object or its
    // Button is absent.
    auto closeButtonOf = [](const std::string& panel) {
        Engine::RectTransform* close = PanelRect(panel, "CloseButton");
        return Engine::Ref<Engine::Button>(close != nullptr ? close->gameObject()->GetComponent<Engine::Button>() : nullptr);
    };

    Step<TutorialStep01>(root, "TutorialStep01")->cameraCenterPosition = CENTER;
    Step<TutorialStep02>(root, "TutorialStep02")->astronautButtonFingerConfig = smallDeploy;
    Step<TutorialStep03>(root, "TutorialStep03")->astronautButtonFingerConfig = smallDeploy;

    auto* colonies = Step<TutorialStep04>(root, "TutorialStep04");
    // Two points from one tag: the camera gets the spot on the ground, the 3D finger the one 4.5
    // units over the tap area.
    colonies->cameraColonyPosition = Ground("colonies");
    colonies->colony3dFingerButtonPosition = Above("colonies");
    colonies->colonyGetButtonFingerConfig = Config(PanelRect("colonies", "ColonyBox2"), {0, -150}, Direction::BOTTOM);
    // No parent yet, unlike the line above: only the offset and the side are settled here.
    colonies->colonyBuyButtonFingerConfig = Config(nullptr, {0, -40}, Direction::BOTTOM);
    colonies->colonyCloseButtonFingerConfig = closeOf("colonies");
    colonies->colonyCloseButton = closeButtonOf("colonies");

    auto* population = Step<TutorialStep05>(root, "TutorialStep05");
    population->astronautButtonFingerConfig = smallDeploy;
    population->cameraCenterPosition = CENTER;

    auto* shipping = Step<TutorialStep06>(root, "TutorialStep06");
    shipping->cameraShippingPosition = Ground("shipping");
    shipping->shipping3dFingerButtonPosition = Above("shipping");
    shipping->shippingGetButtonFingerConfig = Config(nullptr, {0, -30}, Direction::BOTTOM);
    shipping->shippingBuyButtonFingerConfig = Config(nullptr, {0, -30}, Direction::BOTTOM);
    shipping->shippingCloseButtonFingerConfig = closeOf("shipping");
    shipping->shippingCloseButton = closeButtonOf("shipping");

    auto* research = Step<TutorialStep07>(root, "TutorialStep07");
    research->cameraResearchPosition = Ground("research");
    research->researchBuilding3dFingerPosition = Above("research");
    research->firstResearchFingerConfig = Config(nullptr, {0, -30}, Direction::BOTTOM);
    research->researchCloseButtonFingerConfig = closeOf("research");
    research->researchCloseButton = closeButtonOf("research");
    // Tested because the step takes the button from the tab's object; without the tab the field
    // keeps its default.
    if (Engine::RectTransform* epic = PanelRect("research", "EpicTab")) {
        research->advancedResearchButton = epic->gameObject()->GetComponent<Engine::Button>();
    }

    auto* hud = Step<TutorialStep08>(root, "TutorialStep08");
    hud->cameraPosition = CENTER;
    hud->astronautExpandButtonFingerConfig = Config(HudRect("BottomHud/MiniMaxiSwitch"), {-30, 0}, Direction::LEFT);
    hud->astronautMaximizedButtonFingerConfig = bigDeploy;

    auto* multiplier = Step<TutorialStep09>(root, "TutorialStep09");
    multiplier->astronautButtonFingerConfig = Config(smallDeploy.parent.Get(), smallDeploy.positionDelta, smallDeploy.direction);
    multiplier->bigAstronautButtonFingerConfig = bigDeploy;
    // Needs both the wallet and its multiplier text. If either is absent, the step's text effect
    // and its finger placement are left unset.
    if (const AnimalCreator* wallet = AnimalCreator::Instance; wallet != nullptr && wallet->astroMultiplierText) {
        Engine::GameObject* text = wallet->astroMultiplierText.Get();
        auto* emphasis = text->GetComponent<TextEmphasizeEffect>();
        // An effect already on the text is reused, so the object doesn't end up with two.
        multiplier->rocketMultiplierText = emphasis != nullptr ? emphasis : text->AddComponent<TextEmphasizeEffect>();
        multiplier->rocketMultiplierFingerConfig = Config(Engine::RectTransform::Of(text), {50, 0}, Direction::RIGHT);
    }

    auto* free = Step<TutorialStep10>(root, "TutorialStep10");
    free->boostCloseButton = closeButtonOf("boosts");
    free->boostFingerConfig = Config(nullptr, {0, -30}, Direction::BOTTOM);
    // The panel's root object, not an element inside it, and null if that panel isn't there.
    free->shopUI = Panel("ufostore");

    // Gets no placements, but must still be created: StepCount() counts the children found, and
    // the tutorial ends when the index reaches that number.
    Step<TutorialStep11>(root, "TutorialStep11");
}

}  // namespace Ondara::Tasks::Tutorial
