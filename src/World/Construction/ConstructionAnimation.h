#pragma once

#include <string>

#include "Economy/Views/ConstructionSitesView.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The building sites of the turret, research, shipping and portal: a site
// waits with standing smoke and a highlighted gear; its construction swaps
// the building for a scaffold, plays the scaffold, the finished building's
// end animation and the smoke, one site at a time.
class ConstructionAnimation : public Engine::SceneSingleton<ConstructionAnimation, ConstructionSitesView> {
public:
    using Object = Engine::Ref<Engine::GameObject>;

    // Animator triggers.
    static inline const std::string Play = "Play";
    static inline const std::string PlayConstructionEndAnim = "PlayConstructionEndAnim";

    Object turret, turretConstruction, turretSmoke;
    Object research, researchConstruction, researchSmoke;
    Object shipping, shippingConstruction, shippingSmoke;
    Object portal, portalConstruction, portalSmoke;

    // Set by the sites' animation events, cleared when the sequence goes on.
    bool ConstAnimCompleted = false;
    bool BuildingAnimCompleted = false;
    bool SmokeAnimCompleted = false;
    bool AnimationIsRunning = false;

    Engine::Task<void> InitializeTurretIdleState() { return InitializeIdleState(turretSmoke); }
    Engine::Task<void> InitializeResearchIdleState() { return InitializeIdleState(researchSmoke); }
    Engine::Task<void> InitializeShippingIdleState() { return InitializeIdleState(shippingSmoke); }
    Engine::Task<void> InitializePortalIdleState() { return InitializeIdleState(portalSmoke); }

    void PlayTurretConstructionAnimation() { PlayAnimation(turret, turretConstruction, turretSmoke).Forget(); }
    void PlayResearchConstructionAnimation() { PlayAnimation(research, researchConstruction, researchSmoke).Forget(); }
    void PlayShippingConstructionAnimation() { PlayAnimation(shipping, shippingConstruction, shippingSmoke).Forget(); }
    void PlayPortalConstructionAnimation() { PlayAnimation(portal, portalConstruction, portalSmoke).Forget(); }

    void ActivateTurretConstruction() { ActivateConstruction(turret, turretConstruction); }
    void ActivateResearchConstructions() { ActivateConstruction(research, researchConstruction); }
    void ActivateShippingConstruction() { ActivateConstruction(shipping, shippingConstruction); }
    void ActivatePortalConstruction() { ActivateConstruction(portal, portalConstruction); }

    // Hides every scaffold and smoke group.
    void RemoveAllConstructions() override;

private:
    Engine::Task<void> InitializeIdleState(Object smoke);
    Engine::Task<void> PlayAnimation(Object building, Object scaffold, Object smoke);
    static void ActivateConstruction(const Object& building, const Object& scaffold);
};

}  // namespace Ondara
