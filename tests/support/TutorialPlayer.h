#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/UISystem.h"
#include "Engine/World/Camera.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Ads/GemRewardUIController.h"
#include "Interface/Hud/MainUIController.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "World/Cameras/CameraHelper.h"

namespace Testing {

// What a player does next in the tutorial, read from the screen as they would
// read it: the finger's tip (pressed and held, as the deploy button wants), the
// world finger's building, a message to tap away, and in the free phase the
// notices the step raises. Each front end turns the action into its own input.
struct TutorialAction {
    enum class Kind { TAP, HOLD } kind = Kind::TAP;
    float x = 0;
    float y = 0;
    std::string what;
};

class TutorialPlayer {
public:
    static constexpr double HOLD_SECONDS = 1.5;

    static bool Shown(const Engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

    static std::optional<TutorialAction> Centre(Engine::Transform* part, TutorialAction::Kind kind, const std::string& what) {
        if (part == nullptr || !part->gameObject()->activeInHierarchy()) return std::nullopt;
        const Engine::ScreenRect rect = Engine::RectTransform::Of(part->gameObject())->screenRect();
        if (rect.w <= 0 || rect.h <= 0) return std::nullopt;
        return TutorialAction{kind, rect.x + rect.w / 2, rect.y + rect.h / 2, what};
    }

    static std::optional<TutorialAction> Next() {
        using Ondara::Tasks::Tutorial::TutorialUtils;
        const TutorialUtils* utils = TutorialUtils::Instance;
        if (utils == nullptr) return std::nullopt;
        if (Shown(utils->fingerObject.Get())) {
            const Engine::ScreenRect tip = Engine::RectTransform::Of(utils->fingerObject.Get())->screenRect();
            const float x = tip.x + tip.w / 2;
            const float y = tip.y + tip.h / 2;
            // A finger still sliding in with its panel is waited for.
            if (x < 0 || y < 0 || x > static_cast<float>(Engine::Screen::width()) || y > static_cast<float>(Engine::Screen::height()) || Sliding()) {
                return std::nullopt;
            }
            return TutorialAction{TutorialAction::Kind::HOLD, x, y, "finger"};
        }
        if (Shown(utils->threeDFingerObject.Get()) && !Shown(utils->infoNotification.Get())) {
            const Engine::Camera* camera = Ondara::CameraHelper::MainCamera();
            if (camera == nullptr) return std::nullopt;
            // The arrow points down at the building under it.
            const Engine::Vector3 at = utils->threeDFingerObject->transform()->position() - Engine::Vector3(0, 3.5f, 0);
            const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
            return TutorialAction{TutorialAction::Kind::TAP, screen.x, screen.y, "building"};
        }
        if (Shown(utils->infoNotification.Get())) {
            if (auto bar = Centre(utils->tutorialMessageBar->transform(), TutorialAction::Kind::TAP, "message")) return bar;
        }
        return FreePhase();
    }

    // Plays as Next() reads the screen until the condition holds or the game
    // time runs out; runFor moves the game on by that many seconds.
    static bool PlayUntil(const std::function<bool()>& done, double maxSeconds, const std::function<void(double)>& runFor) {
        const double end = Engine::Time::time() + maxSeconds;
        while (Engine::Time::time() < end) {
            if (done()) return true;
            const std::optional<TutorialAction> action = Next();
            if (!action) {
                runFor(0.25);
                continue;
            }
            Engine::Input::SimulatePointerDown(action->x, action->y);
            runFor(action->kind == TutorialAction::Kind::HOLD ? HOLD_SECONDS : 1.0 / 30);
            Engine::Input::SimulatePointerUp(action->x, action->y);
            runFor(0.2);
        }
        return done();
    }

private:
    static bool Sliding() {
        const Ondara::GameSceneManager* navigator = Ondara::GameSceneManager::Instance;
        if (navigator == nullptr) return false;
        for (const auto& scene : navigator->sceneList) {
            if (scene != nullptr && scene->isSliding) return true;
        }
        return false;
    }

    // The free phase leads by notices: the first gem reward's, then its chest.
    static std::optional<TutorialAction> FreePhase() {
        const auto* manager = Ondara::Tasks::Tutorial::TutorialManager::Instance;
        if (manager == nullptr || manager->currentTutorialIndex != 9) return std::nullopt;
        if (auto meteor = Meteor()) return meteor;
        const Ondara::GameSceneManager* navigator = Ondara::GameSceneManager::Instance;
        const auto panel = navigator != nullptr ? navigator->GetScene("gem reward") : nullptr;
        if (panel != nullptr && panel->isOpen && panel->panelObject) {
            auto* controller = panel->panelObject->GetComponentInChildren<Ondara::GemRewardUIController>(false);
            if (controller != nullptr && controller->claimButton && Shown(controller->claimButton->gameObject())) {
                return Centre(controller->claimButton->transform(), TutorialAction::Kind::TAP, "chest");
            }
            Engine::Transform* open = panel->panelObject->transform()->Find("GemRewardContent/OpenButton");
            return Centre(open, TutorialAction::Kind::TAP, "gem reward");
        }
        if (controllerClaim()) return controllerClaim();
        const Ondara::MainUIController* frame = Ondara::MainUIController::Instance;
        if (frame == nullptr || !frame->hudUi) return std::nullopt;
        return Centre(frame->hudUi->transform()->Find("NotificationRail/gemrewardwarning"), TutorialAction::Kind::TAP, "gem notice");
    }

    // A falling meteor in sight, tapped to shoot it. One behind a HUD control
    // (the boost timer, the rail) is left to fall on: the tap would press the control.
    static std::optional<TutorialAction> Meteor() {
        const Engine::Camera* camera = Ondara::CameraHelper::MainCamera();
        if (camera == nullptr) return std::nullopt;
        for (Engine::GameObject* meteor : Engine::GameObject::FindGameObjectsWithTag("meteor")) {
            if (!meteor->activeInHierarchy()) continue;
            const Engine::Vector3 screen = camera->WorldToScreenPoint(meteor->transform()->position());
            if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(Engine::Screen::width()) ||
                screen.y > static_cast<float>(Engine::Screen::height())) {
                continue;
            }
            if (CoveredByUi(screen.x, screen.y)) continue;
            return TutorialAction{TutorialAction::Kind::TAP, screen.x, screen.y, "meteor"};
        }
        return std::nullopt;
    }

    static bool CoveredByUi(float x, float y) {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        return runtime != nullptr && Engine::UISystem::Of(*runtime).Raycast(Engine::Vector2(x, y)) != nullptr;
    }

    // The chest's claim card outlives the panel that opened it.
    static std::optional<TutorialAction> controllerClaim() {
        const Ondara::GameSceneManager* navigator = Ondara::GameSceneManager::Instance;
        const auto panel = navigator != nullptr ? navigator->GetScene("gem reward") : nullptr;
        if (panel == nullptr || !panel->panelObject) return std::nullopt;
        auto* controller = panel->panelObject->GetComponentInChildren<Ondara::GemRewardUIController>(true);
        if (controller == nullptr || !controller->claimButton || !Shown(controller->claimButton->gameObject())) return std::nullopt;
        return Centre(controller->claimButton->transform(), TutorialAction::Kind::TAP, "chest");
    }
};

}  // namespace Testing
