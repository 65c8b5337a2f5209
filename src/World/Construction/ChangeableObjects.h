#pragma once

#include <array>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Views/ColonyDecorationsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "World/Construction/DecorationTiers.h"

namespace Ondara {

// Shows the colony's research decorations by the epic research levels: each
// decoration is an object whose direct children are its stage models, and a
// level picks the stage. Also dresses the meteor turret in a bought skin.
class ChangeableObjects : public Engine::SceneSingleton<ChangeableObjects, ColonyDecorationsView> {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    using Type = EpicResearchManager::EpicResearchType;

    Object greenHouse, caveUpgrades, trophy, roadLights, cheaperLogistics, astroClock, betterAmmunition,
        cheaperUpgrades, lunarCommunication, paymentTech, portal, smartAim, highOctane, largerStorage,
        advancedLauncher, moreMeteors, astroClicker, spaceRealEstate, spaceScience;
    Object christmasTurret, halloweenTurret, valentineTurret, defaultTurret;
    // How many times every decoration was applied.
    int pickCount = 0;

    // One decoration: which research moves it and how its stage shows.
    struct Rule {
        const char* method;
        Object ChangeableObjects::*object;
        Type research;
        DecorationTiers::Table table;
        DecorationTiers::Children children;
        bool toggleObject = true;      // hidden at stage 0, shown above it
        bool alwaysShown = false;      // shown at every stage
        bool lastChildAlways = false;  // the last stage model stands at every stage
        bool fifthAddsFourth = false;  // at stage 5 child 3 shows beside child 4
    };
    static constexpr std::size_t DECORATION_COUNT = 19;
    // In the order they are applied.
    static const std::array<Rule, DECORATION_COUNT>& Rules();

    void PickActiveEnvironmentObjects() override;
    void UpdateTurret();
    // Also follow the last built colony along x.
    void SetSpaceRealEstate(int level) override;
    void SetPaymentTech(int level) override;
    // Any decoration by its rule and a research level.
    void Apply(const Rule& rule, int level);
    const Rule& RuleOf(Object ChangeableObjects::*object) const;

protected:
    void Start() override;

private:
    // World x right of the last built colony; false without one.
    bool BesideLastColony(float& x) const;
};

}  // namespace Ondara
