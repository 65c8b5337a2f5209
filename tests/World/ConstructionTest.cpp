/*
 * Runs the scene's decorations, turret skins and building sites through their singletons, then
 * checks which objects are shown, where they stand and which sounds rang. A test first builds the
 * scene, then writes levels, owned keys or stages and either calls the picking method or lets the
 * engine run. Picks are checked straight after the call, while construction sequences are checked
 * at points in engine time, just before and just after a change is due. Completion flags on the
 * sites' singleton carry a sequence from scaffold to building to smoke, and one busy flag admits a
 * single sequence at a time.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/World/Animator.h"
#include "World/Construction/ChangeableObjects.h"
#include "World/Construction/ConsSmoke.h"
#include "World/Construction/ConstructionAnimation.h"
#include "World/Construction/ConstructionAnimationEvents.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Turret/TurretAI.h"

namespace {

using Engine::GameObject;
using Ondara::ChangeableObjects;
using Ondara::ConstructionAnimation;
using Type = Ondara::EpicResearchManager::EpicResearchType;

// The game scene with its decorations and building sites.
class ConstructionTest : public Testing::EconomyTest {
protected:
    // Both helpers read the singleton at each call because the scene is built inside the test
    // body; call them after the scene is built.
    ChangeableObjects* Decorations() const { return ChangeableObjects::Instance; }
    ConstructionAnimation* Sites() const { return ConstructionAnimation::Instance; }

    // Writes the level straight into every item of this type in all tiers, with no purchase or
    // range check, so -4 is stored as it is. A type without an item changes nothing. Shown objects
    // are not refreshed here.
    void SetEpicLevel(Type type, int level) {
        for (auto& tier : epic->tierList) {
            for (auto& item : tier.tierSpec) {
                if (item->eResearchType == type) item->currentResearchNum = level;
            }
        }
    }
    // Returns the indexes of the direct children whose own flag is on. That flag is independent of
    // the parent, so a hidden decoration reports an empty set only if its children are off too.
    static std::set<int> ShownChildren(const GameObject* object) {
        std::set<int> shown;
        for (int i = 0; i < object->transform()->childCount(); ++i) {
            if (object->transform()->GetChild(i)->gameObject()->activeSelf()) shown.insert(i);
        }
        return shown;
    }
};

TEST_F(ConstructionTest, ResearchLevelsPickTheStagesOfEachDecoration) {
    BuildAndStart();
    using Object = ChangeableObjects::Object ChangeableObjects::*;
    // The member pointer serves twice: it fetches the object from the singleton and is the key to
    // the decoration's rule. The set of children is exact, so one stage too many fails as well as
    // one too few.
    struct Case {
        const char* name;
        Object object;
        int level;
        bool objectShown;
        std::set<int> children;
    };
    // Stages do not simply grow with the level. High octane goes through children 0 to 3 at levels
    // 1 to 4, returns to 0 at 5 and moves to 1 at 15. Others add to a fixed child: the greenhouse
    // keeps 0 and shows 2 at level 7, then 5 at level 20.
    const Case cases[] = {
        {"greenhouse at 0", &ChangeableObjects::greenHouse, 0, false, {}},
        {"greenhouse at 7 (tier 2)", &ChangeableObjects::greenHouse, 7, true, {0, 2}},
        {"greenhouse at 20", &ChangeableObjects::greenHouse, 20, true, {0, 5}},
        {"trophy at 1", &ChangeableObjects::trophy, 1, true, {0}},
        {"trophy at 7", &ChangeableObjects::trophy, 7, true, {0, 1}},
        {"trophy at 25", &ChangeableObjects::trophy, 25, true, {0, 4}},
        {"high octane at 1", &ChangeableObjects::highOctane, 1, true, {0}},
        {"high octane at 2", &ChangeableObjects::highOctane, 2, true, {1}},
        {"high octane at 3", &ChangeableObjects::highOctane, 3, true, {2}},
        {"high octane at 4", &ChangeableObjects::highOctane, 4, true, {3}},
        {"high octane at 5", &ChangeableObjects::highOctane, 5, true, {0}},
        {"high octane at 14", &ChangeableObjects::highOctane, 14, true, {0}},
        {"high octane at 15", &ChangeableObjects::highOctane, 15, true, {1}},
        {"high octane at 45", &ChangeableObjects::highOctane, 45, true, {4}},
        {"road lights at 19", &ChangeableObjects::roadLights, 19, true, {3}},
        {"road lights at 20", &ChangeableObjects::roadLights, 20, true, {3, 4}},
        {"road lights at 60", &ChangeableObjects::roadLights, 60, true, {3, 4}},
        {"cave upgrades at 0 keep the group", &ChangeableObjects::caveUpgrades, 0, true, {}},
        {"cave upgrades at 10", &ChangeableObjects::caveUpgrades, 10, true, {0, 1, 2}},
        {"logistics at 7 (tier 4)", &ChangeableObjects::cheaperLogistics, 7, true, {0, 1, 2, 3}},
        {"astro clock at 2", &ChangeableObjects::astroClock, 2, true, {0}},
        {"astro clock at 10", &ChangeableObjects::astroClock, 10, true, {4}},
        {"space science at 0", &ChangeableObjects::spaceScience, 0, true, {0, 5}},
        {"space science at 24", &ChangeableObjects::spaceScience, 24, true, {1, 5}},
        {"space science at 45", &ChangeableObjects::spaceScience, 45, true, {4, 5}},
        {"a damaged level counts as 0", &ChangeableObjects::greenHouse, -4, false, {}},
    };
    // The rows share one scene, so each pick must also turn off what an earlier row showed: high
    // octane at 4 leaves child 3 on, and the next row expects only child 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = (Decorations()->*c.object).Get();
        ASSERT_NE(object, nullptr);
        // The research comes from the decoration's own rule, so a row gives just the level.
        SetEpicLevel(Decorations()->RuleOf(c.object).research, c.level);
        Decorations()->PickActiveEnvironmentObjects();
        EXPECT_EQ(object->activeSelf(), c.objectShown);
        EXPECT_EQ(ShownChildren(object), c.children);
    }
}

// The construction centre stands right of the last built colony; payment
// tech 8 further when the centre shows, else where the centre would stand.
TEST_F(ConstructionTest, TheColonyDecorationsFollowTheLastBuiltColony) {
    BuildAndStart();
    colonies->UpgradeTheColonyHouse(0, 1);
    colonies->UpgradeTheColonyHouse(1, 3);
    engine.Step();
    const auto& last = colonies->GetColony(1);
    // With a colony at x = 10 that measures 4, the centre belongs at 14, and payment tech at 22
    // beside a shown centre or at 14 without one.
    const float beside = last.colonySpotObj->transform()->position().x + last.colonySpec->colonyMeasure;
    GameObject* estate = Decorations()->spaceRealEstate.Get();
    GameObject* payment = Decorations()->paymentTech.Get();
    const float estateZ = estate->transform()->position().z;

    // The centre is set first because payment tech's place depends on whether the centre shows.
    Decorations()->SetSpaceRealEstate(3);
    Decorations()->SetPaymentTech(3);
    EXPECT_NEAR(estate->transform()->position().x, beside, 1e-4f);
    EXPECT_NEAR(payment->transform()->position().x, beside + 8, 1e-4f);
    EXPECT_FLOAT_EQ(estate->transform()->position().z, estateZ) << "only x moves";

    Decorations()->SetSpaceRealEstate(0);
    // The level is the same as before; the call is repeated so that the place is worked out again
    // with the centre hidden.
    Decorations()->SetPaymentTech(3);
    EXPECT_FALSE(estate->activeSelf());
    EXPECT_NEAR(payment->transform()->position().x, beside, 1e-4f);
}

TEST_F(ConstructionTest, TheFirstOwnedSkinDressesTheTurretAndAimsTheMeteors) {
    struct Case {
        const char* name;
        // Keys are stored in this order. Halloween comes first in both rows with two keys, so a
        // skin that wins there does not win by being stored first.
        std::vector<const Ondara::Storage::StoredKey*> owned;
        ChangeableObjects::Object ChangeableObjects::*shown;
    };
    const Case cases[] = {
        {"none", {}, &ChangeableObjects::defaultTurret},
        {"halloween", {&LocalData::HalloweenTurret}, &ChangeableObjects::halloweenTurret},
        {"christmas before halloween", {&LocalData::HalloweenTurret, &LocalData::ChristmasTurret}, &ChangeableObjects::christmasTurret},
        {"valentine before halloween", {&LocalData::HalloweenTurret, &LocalData::ValentineTurret}, &ChangeableObjects::valentineTurret},
    };
    BuildAndStart();
    ChangeableObjects* d = Decorations();
    // Kept for the whole test, because updating the turret points the meteor manager at another
    // skin's AI.
    auto* plainAi = Ondara::MeteorManager::Instance->turretScp.Get();
    ASSERT_NE(plainAi, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skins shown earlier stay shown, so each case starts from the plain turret.
        for (auto* object : {d->christmasTurret.Get(), d->halloweenTurret.Get(), d->valentineTurret.Get()}) object->SetActive(false);
        d->defaultTurret->SetActive(true);
        // Without this reset a case could pass on the aim left by the one before it.
        Ondara::MeteorManager::Instance->turretScp = plainAi;
        for (const auto* key : c.owned) database->Set(*key, 1);
        d->UpdateTurret();
        GameObject* shown = (Decorations()->*c.shown).Get();
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_EQ(Decorations()->defaultTurret->activeSelf(), c.owned.empty());
        // Compares identity: the manager must hold the very AI found under the shown skin, not
        // just one of the same type.
        EXPECT_EQ(Ondara::MeteorManager::Instance->turretScp.Get(), shown->GetComponentInChildren<Ondara::TurretAI>(true));
        for (auto* object : {Decorations()->christmasTurret.Get(), Decorations()->halloweenTurret.Get(),
                             Decorations()->valentineTurret.Get()}) {
            // In the case without a skin the shown object is the default turret, so all three
            // skins are checked as hidden.
            if (object != shown) {
                EXPECT_FALSE(object->activeSelf());
            }
        }
        // A key left at 1 would leak into the next case: an owned Christmas skin could still be
        // picked when Valentine is expected.
        for (const auto* key : c.owned) database->Set(*key, 0);
    }
}

// The whole sequence on the scene's animations: scaffold, the building's end,
// the smoke; one site at a time.
TEST_F(ConstructionTest, AConstructionPlaysScaffoldBuildingAndSmokeOneSiteAtATime) {
    BuildAndStart();
    ConstructionAnimation* sites = Sites();
    GameObject* lab = sites->research.Get();
    ASSERT_TRUE(lab->activeSelf());
    EXPECT_FALSE(sites->researchConstruction->activeSelf()) << "the scene starts with the sites cleared";
    EXPECT_FALSE(sites->researchSmoke->activeSelf());

    // The swap from lab to scaffold and smoke happens within the call itself; no frame runs before
    // the checks below.
    sites->PlayResearchConstructionAnimation();
    EXPECT_TRUE(sites->AnimationIsRunning);
    EXPECT_FALSE(lab->activeSelf());
    EXPECT_TRUE(sites->researchConstruction->activeSelf());
    EXPECT_TRUE(sites->researchSmoke->activeSelf());
    EXPECT_EQ(Played("newconstruct"), 1);
    // Tries another site and then the same one while the first runs. Neither may change an object
    // or ring again, so the count stays at 1.
    sites->PlayTurretConstructionAnimation();
    sites->PlayResearchConstructionAnimation();
    EXPECT_TRUE(sites->turret->activeSelf()) << "a second construction waits for nobody: it is dropped";
    EXPECT_FALSE(sites->turretConstruction->activeSelf());
    EXPECT_EQ(Played("newconstruct"), 1);

    engine.RunFor(2.9);
    EXPECT_TRUE(sites->researchConstruction->activeSelf()) << "the scaffold plays 3 s";
    // 2.9 s and 0.2 s make 3.1 s, which puts the two checks on either side of the scaffold's 3 s
    // end.
    engine.RunFor(0.2);
    EXPECT_FALSE(sites->researchConstruction->activeSelf());
    EXPECT_TRUE(lab->activeSelf());
    EXPECT_EQ(lab->GetComponent<Engine::Animator>()->currentState(), "End");
    EXPECT_GT(Played("buildhouse"), 0) << "the puffs rang while they swelled";
    EXPECT_TRUE(sites->AnimationIsRunning);

    // Now at 4.4 s, just short of the smoke's end; the wait below allows until 4.9 s.
    engine.RunFor(1.3);
    EXPECT_TRUE(sites->researchSmoke->activeSelf()) << "the smoke plays 4.5 s";
    ASSERT_TRUE(engine.RunUntil([&] { return !sites->AnimationIsRunning; }, 0.5));
    EXPECT_FALSE(sites->researchSmoke->activeSelf());
    EXPECT_TRUE(lab->activeSelf());
    // The flags must be down again, or the next sequence would run through its waits at once.
    EXPECT_FALSE(sites->ConstAnimCompleted || sites->BuildingAnimCompleted || sites->SmokeAnimCompleted);

    sites->PlayTurretConstructionAnimation();
    EXPECT_FALSE(sites->turret->activeSelf()) << "the next one may start";
}

// A building that moves up a stage during play is raised; a change that comes
// while another building is raised waits for it; a stage going down raises nothing.
TEST_F(ConstructionTest, ANewStageRaisesItsBuildingAndAChangeDuringASequenceWaitsItsTurn) {
    BuildAndStart();
    ConstructionAnimation* sites = Sites();
    engine.RunFor(1.2);  // the first look at the stages
    ASSERT_FALSE(sites->AnimationIsRunning);

    // Both stages rise with no frame between them, and after the first look, which raised nothing.
    // The two changes thus compete for one sequence.
    fleet->shippingBuildingIndex += 1;
    SetEpicLevel(Type::pIncreasePortalWorth, epic->GetResearchLevel(Type::pIncreasePortalWorth) + 1);
    engine.RunFor(0.6);
    EXPECT_TRUE(sites->shippingConstruction->activeSelf()) << "the shipping building is raised";
    EXPECT_FALSE(sites->portalConstruction->activeSelf()) << "the portal waits";
    // The limit must outlast the rest of the shipping sequence, whose smoke alone takes 4.5 s.
    ASSERT_TRUE(engine.RunUntil([&] { return sites->portalConstruction->activeSelf(); }, 6)) << "then the portal is raised";
    ASSERT_TRUE(engine.RunUntil([&] { return !sites->AnimationIsRunning; }, 6));

    fleet->shippingBuildingIndex -= 1;
    // A rise was noticed within 0.6 s above, so a full second without a sequence shows that the
    // drop was ignored.
    engine.RunFor(1);
    EXPECT_FALSE(sites->AnimationIsRunning);
}

// Each wait takes its own flag in turn, whatever order the flags come in.
TEST_F(ConstructionTest, TheSequenceWaitsForEachFlagInTurn) {
    BuildAndStart();
    ConstructionAnimation* sites = Sites();
    // Stop the scene's animations: the test raises the events.
    for (GameObject* part : {sites->portal.Get(), sites->portalConstruction.Get(), sites->portalSmoke.Get()}) {
        part->GetComponent<Engine::Animator>()->SetEnabled(false);
    }
    sites->PlayPortalConstructionAnimation();
    // Switched off again after the start, so the smoke's clip cannot raise its event whatever the
    // start did to the animator.
    sites->portalSmoke->GetComponent<Engine::Animator>()->SetEnabled(false);
    auto* smokeEvents = sites->portalSmoke->GetComponent<Ondara::ConstructionAnimationEvents>();
    // Raised in reverse order. Both flags must stay up unused while the sequence still waits for
    // the scaffold.
    smokeEvents->SmokeAnimCompleted();
    smokeEvents->BuildingAnimCompleted();
    engine.StepFrames(5);
    EXPECT_TRUE(sites->portalConstruction->activeSelf()) << "the scaffold's end comes first";
    EXPECT_TRUE(sites->SmokeAnimCompleted && sites->BuildingAnimCompleted);

    // The last missing flag: the building and smoke waits then find theirs already up and finish
    // within two frames.
    sites->portalConstruction->GetComponent<Ondara::ConstructionAnimationEvents>()->ConstAnimCompleted();
    engine.StepFrames(2);
    EXPECT_FALSE(sites->AnimationIsRunning) << "the flags raised early carry the rest";
    EXPECT_TRUE(sites->portal->activeSelf());
    EXPECT_FALSE(sites->portalSmoke->activeSelf());
}

TEST_F(ConstructionTest, TheGameSceneStartsWithEverySiteCleared) {
    // Only builds the scene, so the site can be dirtied before the first step, whose clearing is
    // what is tested.
    BuildScene();
    Sites()->ActivatePortalConstruction();
    Sites()->portalSmoke->SetActive(true);
    engine.Step();
    EXPECT_FALSE(Sites()->portalConstruction->activeSelf());
    EXPECT_FALSE(Sites()->portalSmoke->activeSelf());
}

TEST_F(ConstructionTest, AWaitingSiteShowsStillSmokeAndItsGear) {
    BuildAndStart();
    ConstructionAnimation* sites = Sites();
    auto idle = sites->InitializeShippingIdleState();
    // Setting up the idle state finishes at once, with no sequence to wait for.
    EXPECT_TRUE(idle.IsCompleted());
    GameObject* smoke = sites->shippingSmoke.Get();
    EXPECT_TRUE(smoke->activeSelf());
    // The disabled animator is what keeps the shown smoke still.
    EXPECT_FALSE(smoke->GetComponent<Engine::Animator>()->enabled());
    EXPECT_TRUE(smoke->GetComponent<Ondara::ConstructionAnimationEvents>()->gearIcon->activeSelf());
    EXPECT_TRUE(sites->shipping->activeSelf());

    sites->RemoveAllConstructions();
    EXPECT_FALSE(smoke->activeSelf());
}

// A puff swells past its size, rings at 0.5 s, shrinks away and hides; shown
// again, it starts over.
TEST_F(ConstructionTest, ASmokePuffSwellsRingsShrinksAndStartsOverWhenShownAgain) {
    BuildAndStart();
    GameObject* puff = GameObject::Create("Puff");
    puff->transform()->SetLocalScale(Engine::Vector3::zero());
    auto* smoke = puff->AddComponent<Ondara::ConsSmoke>();
    // The upper limit of the swelling: the scale must lie above 1 and at most 2 shortly before the
    // ring.
    smoke->scaleHorizon = 2;
    engine.RunFor(0.45);
    EXPECT_TRUE(smoke->groving);
    EXPECT_EQ(Played("buildhouse"), 0);
    const float swollen = puff->transform()->localScale().x;
    EXPECT_GT(swollen, 1);
    EXPECT_LE(swollen, 2);
    // Brings the time to 0.55 s, past the ring at 0.5 s, where growing turns into shrinking.
    engine.RunFor(0.1);
    EXPECT_FALSE(smoke->groving);
    EXPECT_EQ(Played("buildhouse"), 1);
    ASSERT_TRUE(engine.RunUntil([&] { return !puff->activeSelf(); }, 5));
    EXPECT_EQ(Played("buildhouse"), 1);
    EXPECT_FLOAT_EQ(puff->transform()->localScale().x, 0);
    // Hiding already restores the growing state and the 0.5 s timer, so showing the puff again
    // needs no other call and brings exactly one more ring.
    EXPECT_TRUE(smoke->groving);
    EXPECT_FLOAT_EQ(smoke->timer, 0.5f);
    puff->SetActive(true);
    engine.RunFor(0.6);
    EXPECT_EQ(Played("buildhouse"), 2);
}

}  // namespace
