#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Economy/Views/BoostButtonsView.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/World/CameraControls.h"
#include "World/Cameras/GameCamera.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/TapFixture.h"
#include "World/Walkers/AnimalRunningAI.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using Ondara::AnimalRunningAI;
using Ondara::BuildingClicker;

enum class Item { GEM, EVENT, BULLET };

class ItemTapTest : public Testing::BuildingClickerTest {
protected:
    // An astronaut standing still with its item above its head, as the
    // spawner dresses it: the gem shown, the figure named "santa".
    AnimalRunningAI* Carrier(Item kind, Vector3 at = {-2, 0, 13}) {
        const Engine::GameObject* model = kind == Item::BULLET ? wallet->bulletAstroModel.Get() : wallet->animalPref.Get();
        Engine::GameObject* astronaut = Engine::Instantiate(model);
        astronaut->SetActive(true);
        wallet->EditAstronaut(astronaut, 1000, {}, {}, {}, {}, 0);
        if (kind == Item::EVENT) ItemOf(astronaut)->SetTag("specialEvent");
        auto* walker = astronaut->GetComponent<AnimalRunningAI>();
        if (kind == Item::BULLET) {
            walker->isBulletAstronaut = true;
            walker->astroSitu = 4;
            walker->idle = true;
            walker->UpdateWaypoints(wallet->bulletAstronautWaypoints);
            wallet->bulletAstronautExist = true;
        }
        engine.Step();
        walker->move = false;
        astronaut->transform()->SetPosition(at);
        engine.Step();
        return walker;
    }

    static Engine::GameObject* ItemOf(Engine::GameObject* astronaut) {
        return astronaut->transform()->GetChild(0)->Find("items")->GetChild(0)->gameObject();
    }

    static Vector2 OnScreen(Vector3 world) {
        const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    int Meteors() const { return static_cast<int>(MeteorTest::Meteors()->meteorParent->childCount()); }

    void ClearMeteors() {
        for (Engine::Transform* meteor : MeteorTest::Meteors()->meteorParent->GetChildren()) Engine::Destroy(meteor->gameObject());
        engine.Step();
    }

    Engine::CanvasGroup* Warning() const { return Router()->redWarning.front().Get(); }

    // The texts of the reward copies floating above tapped items.
    std::string RewardTexts() const {
        std::string texts;
        for (auto* price : Router()->gameObject()->GetComponentsInChildren<Ondara::FloatingPrice>()) texts += price->text();
        return texts;
    }

    int SantaCounter() const { return database->GetInt(LocalData::SantaCounter); }
};

// Items above heads through the first and the second finger: gems for a
// carrier or an event item, a meteor shower for the bullet astronaut; every
// kind counts in "santacounter"; a blocked or blurred map gives nothing.
TEST_F(ItemTapTest, ATappedItemPaysItsRewardAndCountsInTheSantaCounter) {
    struct Case {
        const char* name;
        Item item;
        bool secondFinger;
        bool blocked;
        bool blur;
        bool gems;
        bool shower;
    };
    const Case cases[] = {
        {"gem carrier", Item::GEM, false, false, false, true, false},
        {"special-event item", Item::EVENT, false, false, false, true, false},
        {"bullet astronaut", Item::BULLET, false, false, false, false, true},
        {"gem carrier, second finger", Item::GEM, true, false, false, true, false},
        {"bullet astronaut, second finger", Item::BULLET, true, false, false, false, true},
        // Event items react to the first finger only.
        {"special-event item, second finger", Item::EVENT, true, false, false, false, false},
        {"gem carrier, map blocked", Item::GEM, false, true, false, false, false},
        {"gem carrier, blur shown", Item::GEM, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimalRunningAI* astronaut = Carrier(c.item);
        Engine::GameObject* item = ItemOf(astronaut->gameObject());
        const Vector2 at = OnScreen(item->transform()->position());
        Router()->disable = c.blocked;
        if (c.blur) Panels()->ActivateBlur();
        const double gemsBefore = wallet->diamondNum;
        const int counterBefore = SantaCounter();
        ClearRecords();
        if (c.secondFinger) {
            Input::SimulateTouch(0, TouchPhase::BEGAN, 5, 5);
            engine.Step();
            Input::SimulateTouch(1, TouchPhase::BEGAN, at.x, at.y);
            engine.Step();
            Input::SimulateTouch(1, TouchPhase::ENDED, at.x, at.y);
            Input::SimulateTouch(0, TouchPhase::ENDED, 5, 5);
            engine.Step();
        } else {
            Press(at);
            Release(at);
        }
        const bool rewarded = c.gems || c.shower;
        const double gems = wallet->diamondNum - gemsBefore;
        if (c.gems) {
            EXPECT_TRUE(gems == 1 || gems == 2) << gems;
            EXPECT_EQ(RewardTexts(), "<sprite index=4> " + std::to_string(static_cast<int>(gems)));
            EXPECT_EQ(Earned("gem_carrying_astronaut gem_carrying_astronaut", "Gem"), gems);
        } else {
            EXPECT_EQ(gems, 0);
        }
        EXPECT_EQ(SantaCounter() - counterBefore, rewarded ? 1 : 0);
        EXPECT_EQ(item->activeSelf(), !rewarded) << "the tapped item is hidden";
        EXPECT_EQ(Played("santa"), rewarded ? 1 : 0);
        EXPECT_EQ(EventCount("Bullet_Astronaut_Click"), c.shower ? 1 : 0);
        if (c.shower) {
            EXPECT_FLOAT_EQ(astronaut->transform()->localScale().x, 0.1f);
        }
        engine.RunFor(4);
        const int meteors = Meteors();
        EXPECT_TRUE(c.shower ? meteors == 8 || meteors == 9 : meteors == 0) << meteors;

        if (c.blur) Panels()->DisableBlur();
        Router()->disable = false;
        Engine::Destroy(astronaut->gameObject());
        ClearMeteors();
    }
}

// The shower: its sound, the zoom to 25, three red pulses with no meteor
// yet (and no tap taken from the world), then the meteors at once and the
// warning hidden.
TEST_F(ItemTapTest, TheBulletAstronautsWarningPulsesBeforeTheMeteorsCome) {
    AnimalRunningAI* astronaut = Carrier(Item::BULLET);
    const Vector2 at = OnScreen(ItemOf(astronaut->gameObject())->transform()->position());
    Press(at);
    Release(at);
    EXPECT_EQ(Played("bulletastro"), 1);
    EXPECT_FLOAT_EQ(Ondara::GameCamera::Instance->pinchControl->zoom(), BuildingClicker::SHOWER_ZOOM);

    int peaks = 0;
    int frames = 0;
    bool rising = true;
    while (Warning()->gameObject()->activeSelf() && frames < 600) {
        EXPECT_EQ(Meteors(), 0) << "no meteor while the warning shows";
        const float alpha = Warning()->alpha;
        engine.Step();
        ++frames;
        if (rising && Warning()->alpha < alpha) {
            ++peaks;
            EXPECT_GE(alpha, 1.0f);
        }
        rising = Warning()->alpha >= alpha;
        if (frames == 10) {
            // The warning takes no taps: a building under it still opens.
            const Vector2 turret = ScreenOf("turretMachine");
            Press(turret);
            Release(turret);
            EXPECT_EQ(OpenPanels(), "turret");
            frames += 2;
        }
    }
    EXPECT_FALSE(Warning()->gameObject()->activeSelf());
    EXPECT_EQ(peaks, BuildingClicker::WARNING_PULSES);
    // Each pulse rises and falls by 0.04 a step, one step a frame.
    EXPECT_NEAR(frames, 3 * 52, 6);
    EXPECT_TRUE(Meteors() == 8 || Meteors() == 9) << Meteors();
    EXPECT_EQ(Router()->warningCount, 0);
    Engine::Destroy(astronaut->gameObject());
}

// The count is drawn once per shower from min up to max, max excluded; with
// a panel open the camera keeps its zoom.
TEST_F(ItemTapTest, AShowerBringsMinUpToMaxExcludedMeteors) {
    struct Case {
        int min, max;
        std::set<int> expected;
    };
    for (const Case& c : {Case{8, 10, {8, 9}}, Case{3, 4, {3}}, Case{0, 1, {0}}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        Router()->minMeteorToSpawnByBulletAstronauts = c.min;
        Router()->maxMeteorToSpawnByBulletAstronauts = c.max;
        std::set<int> seen;
        for (int shower = 0; shower < 8; ++shower) {
            Router()->StartMeteorShower();
            engine.RunFor(3.5);
            seen.insert(Meteors());
            ClearMeteors();
        }
        EXPECT_EQ(seen, c.expected);
    }
    Ondara::GameCamera* eye = Ondara::GameCamera::Instance;
    eye->SetZoom(18);
    Panels()->SceneOpener("colonies", 0, true);
    engine.Step();
    Router()->StartMeteorShower();
    EXPECT_FLOAT_EQ(eye->pinchControl->zoom(), 18);
}

// A page switch of the boost panel as its tabs would give it.
class RecordingPages : public Engine::SceneSingleton<RecordingPages, Ondara::BoostButtonsView> {
public:
    void OpenBoost() override { pages += "boost;"; }
    void OpenFastForward() override { pages += "fastforward;"; }
    std::string pages;
};

// Tags whose owners the router does not know reach them through the action
// they set; the crane and the portal turn the boost panel to their page.
TEST_F(ItemTapTest, SeamTagsReachTheirOwnersOnlyOnACompletedTap) {
    const auto box = [](const char* tag, Vector3 at) {
        auto* object = Engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->transform()->SetPosition(at);
        object->AddComponent<Engine::BoxCollider>()->size = {2, 2, 2};
        return object;
    };
    box("halloween_spider", {-6, 1, 14});
    box("snowman", {2, 1, 14});
    box("crane", {-6, 1, 9});
    box("portal", {2, 1, 9});
    auto* pages = Engine::GameObject::Create("Boost Pages")->AddComponent<RecordingPages>();
    engine.Step();
    int revived = 0;
    Router()->SetTagAction("halloween_spider", [&revived] { ++revived; });
    const Vector2 spider = OnScreen({-6, 1, 14});
    const Vector2 snowman = OnScreen({2, 1, 14});

    Press(spider);
    Release(spider);
    EXPECT_EQ(revived, 1);
    Press(spider);
    Release(snowman);
    EXPECT_EQ(revived, 1) << "released elsewhere";
    Press(snowman);
    Release(snowman);
    EXPECT_EQ(OpenPanels(), "") << "no action set for the snowman";
    Router()->SetTagAction("halloween_spider", nullptr);
    Press(spider);
    Release(spider);
    EXPECT_EQ(revived, 1) << "the action was removed";

    for (const char* tag : {"crane", "portal"}) {
        CloseAll();
        const Vector2 at = OnScreen(Engine::GameObject::FindWithTag(tag)->transform()->position());
        Press(at);
        Release(at);
        EXPECT_EQ(OpenPanels(), "boosts") << tag;
        EXPECT_TRUE(BoostManagement::Instance->refreshPage);
    }
    EXPECT_EQ(pages->pages, "boost;fastforward;");
}

}  // namespace
