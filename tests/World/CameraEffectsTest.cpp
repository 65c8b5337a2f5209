#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Economy/EconomyFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/ShaderGlobals.h"
#include "Engine/Time/Time.h"
#include "Engine/World/Camera.h"
#include "Engine/World/CameraControls.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "World/Cameras/CameraHelper.h"
#include "World/Cameras/CameraShake.h"
#include "World/Cameras/CameraSizeMatcher.h"
#include "World/Cameras/Transition.h"
#include "World/Effects/SceneMotions.h"
#include "World/Effects/ShaderTimeController.h"
#include "World/Effects/TunnelEffect.h"
#include "World/Effects/smokeSS.h"
#include "support/TestEngine.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Ondara::CameraHelper;
using Ondara::Transition;

// The effects as the game scene carries them.
class CameraEffectsTest : public Testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
    }

    static Engine::CameraPinchControl* Pinch() {
        return Engine::Camera::main()->transform()->parent()->gameObject()->GetComponent<Engine::CameraPinchControl>();
    }
    static Transition* Clouds() { return Engine::Camera::main()->GetComponentInChildren<Transition>(); }
    static float CloudTravel(const Transition& transition) {
        float farthest = 0;
        for (const auto& cloud : transition.leftClouds) farthest = std::max(farthest, cloud->transform()->localPosition().magnitude());
        for (const auto& cloud : transition.rightClouds) farthest = std::max(farthest, cloud->transform()->localPosition().magnitude());
        return farthest;
    }
};

// The clouds close in as the camera zooms out to 40, the view stays covered
// two seconds, then the camera zooms in to 20 and the clouds go back; a
// second start meanwhile changes nothing, one after the zoom-in runs again.
TEST_F(CameraEffectsTest, TheCloudTransitionZoomsOutCoversAndComesBack) {
    Transition* transition = Clouds();
    ASSERT_NE(transition, nullptr);
    ASSERT_EQ(transition->leftClouds.size(), 6u);
    ASSERT_EQ(transition->rightClouds.size(), 6u);
    const float away = CloudTravel(*transition);
    ASSERT_GT(away, 1);
    transition->ZoomOutStart();
    EXPECT_TRUE(transition->animationIsRunning);
    engine.RunFor(1.05);
    EXPECT_NEAR(CloudTravel(*transition), 0, 1e-3) << "every cloud in the middle after its 0.5 .. 1 s";
    engine.RunFor(0.5);
    EXPECT_NEAR(Pinch()->currentZoom(), Transition::ZOOMED_OUT, 1e-3);
    transition->ZoomOutStart();  // ignored
    engine.RunFor(0.8);
    EXPECT_NEAR(CloudTravel(*transition), 0, 1e-3) << "still covered 2 s after the first arrival";
    EXPECT_NEAR(Pinch()->currentZoom(), Transition::ZOOMED_OUT, 1e-3);
    // The first arrival (0.5 s) starts a zoom-in at 2.5 s, which ends the
    // transition at 4 s; the later arrivals' zoom-ins still finish theirs.
    engine.RunFor(1.75);
    EXPECT_FALSE(transition->animationIsRunning);
    engine.RunFor(0.5);
    EXPECT_NEAR(Pinch()->currentZoom(), Transition::ZOOMED_IN, 1e-3);
    engine.RunFor(0.5);
    EXPECT_NEAR(CloudTravel(*transition), away, 1e-3) << "back where they stood";
    EXPECT_NEAR(Pinch()->zoom(), Transition::ZOOMED_IN, 0.05) << "the rig keeps the zoom it was left at";

    transition->ZoomOutStart();
    EXPECT_TRUE(transition->animationIsRunning);
    engine.RunFor(1.6);
    EXPECT_NEAR(Pinch()->currentZoom(), Transition::ZOOMED_OUT, 1e-3);
}

// The time machine shows the tunnel under the camera; it opens as its
// fall-off eases to 0 over 6 s, on the custom preset.
TEST_F(CameraEffectsTest, TheTimeMachineShowsTheTunnelWhichOpensOverSixSeconds) {
    Ondara::StoryManager* story = Ondara::StoryManager::Instance;
    GameObject* tunnel = story->tunnelObject.Get();
    ASSERT_NE(tunnel, nullptr);
    EXPECT_FALSE(tunnel->activeSelf());
    EXPECT_EQ(tunnel->transform()->parent(), Engine::Camera::main()->transform());
    auto* effect = tunnel->GetComponent<Ondara::TunnelEffect>();
    const float closed = effect->falloff();
    ASSERT_GT(closed, 0);
    EXPECT_EQ(effect->preset(), Ondara::TunnelEffect::Preset::DEFAULT);
    story->TunnelAnimation();
    engine.Step();
    EXPECT_TRUE(tunnel->activeInHierarchy());
    engine.RunFor(3);
    EXPECT_GT(effect->falloff(), 0);
    EXPECT_LT(effect->falloff(), closed);
    EXPECT_EQ(effect->preset(), Ondara::TunnelEffect::Preset::CUSTOM);
    EXPECT_GT(effect->Brightness(40), Ondara::TunnelEffect().Brightness(40)) << "the far rings light up";
    engine.RunFor(3.1);
    EXPECT_FLOAT_EQ(effect->falloff(), 0);
}

// The helper knows the main camera; another camera made active takes the
// effects source under it at the next sound, and a destroyed one reads null.
TEST_F(CameraEffectsTest, TheActiveCameraCarriesTheSoundEffects) {
    Engine::Camera* main = Engine::Camera::main();
    EXPECT_EQ(CameraHelper::MainCamera(), main);
    EXPECT_EQ(CameraHelper::ActiveCamera(), main);
    EXPECT_EQ(CameraHelper::MainCameraGameObject(), main->gameObject());
    Ondara::GameSoundManager* sound = Ondara::GameSoundManager::Instance;
    sound->PlayTheSound("award", false, 0, 0);
    EXPECT_EQ(sound->sfxAudioSource->transform()->parent(), main->transform());

    GameObject* galaxy = GameObject::Create("Galaxy Camera");
    galaxy->AddComponent<Engine::Camera>();
    CameraHelper::UpdateActiveCamera(galaxy);
    EXPECT_EQ(CameraHelper::ActiveCameraGameObject(), galaxy);
    EXPECT_EQ(CameraHelper::MainCamera(), main);
    sound->PlayTheSound("award", false, 0, 0);
    EXPECT_EQ(sound->sfxAudioSource->transform()->parent(), galaxy->transform());
    CameraHelper::UpdateActiveCamera(main);
    sound->PlayTheSound("award", false, 0, 0);
    EXPECT_EQ(sound->sfxAudioSource->transform()->parent(), main->transform());
    CameraHelper::UpdateActiveCamera(GameObject::Create("No Camera"));
    EXPECT_EQ(CameraHelper::ActiveCamera(), main) << "an object without a camera changes nothing";
    CameraHelper::UpdateActiveCamera(galaxy);
    Engine::Destroy(galaxy);
    engine.Step();
    EXPECT_EQ(CameraHelper::ActiveCamera(), nullptr);
}

// The portal's clock is the renderer's shader time.
TEST_F(CameraEffectsTest, ThePortalClockIsTheShaderTime) {
    engine.RunFor(1.5);
    const float shaderTime = Engine::Shader::GetGlobalVector(Ondara::ShaderTimeController::TimeId()).y;
    EXPECT_NEAR(Engine::Shader::GetGlobalFloat(Ondara::ShaderTimeController::PortalTimeId()), shaderTime, 0.02f);
    EXPECT_NEAR(shaderTime, Engine::Time::timeSinceLevelLoad(), 1e-4);
}

// A shake of trauma 1 dies away by itself; trauma never leaves 0 .. 1; a
// switched-off shake leaves its object alone.
TEST(CameraShakeTest, TraumaShakesTheObjectAndDecaysToRest) {
    Testing::TestEngine engine;
    auto* shake = GameObject::Create("Rig")->AddComponent<Ondara::CameraShake>();
    for (const auto& [written, kept] : {std::pair{2.0f, 1.0f}, std::pair{-0.5f, 0.0f}, std::pair{0.4f, 0.4f}}) {
        shake->SetTrauma(written);
        EXPECT_FLOAT_EQ(shake->Trauma(), kept);
    }
    shake->SetTrauma(1);
    float widest = 0;
    float seconds = 0;
    while (shake->Trauma() > 0 && seconds < 5) {
        engine.Step();
        seconds += 1.0f / 60;
        const Vector3 turn = shake->transform()->localRotation() * Vector3::forward();
        widest = std::max(widest, std::acos(std::clamp(turn.z, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>);
        ASSERT_GE(shake->Trauma(), 0);
    }
    EXPECT_FLOAT_EQ(shake->Trauma(), 0);
    // trauma' = -1.3 (trauma + 0.3): from 1 to 0 in ln(13 / 3) / 1.3 s.
    EXPECT_NEAR(seconds, std::log(13.0f / 3) / 1.3f, 0.05f);
    EXPECT_GT(widest, 2) << "a full shake turns the camera by degrees";
    EXPECT_LT(widest, 0.8f * 17 * 1.8f);

    shake->camShakeAcive = false;
    shake->SetTrauma(1);
    const Engine::Quaternion before = shake->transform()->localRotation();
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(shake->Trauma(), 1);
    EXPECT_EQ(shake->transform()->localRotation(), before);
}

// The tutorial camera takes the main camera's size at its first frame and
// whenever it changes.
TEST(CameraSizeMatcherTest, TheTutorialCameraFollowsTheMainCamerasSize) {
    Testing::TestEngine engine;
    GameObject* eye = GameObject::Create("Main Camera");
    auto* main = eye->AddComponent<Engine::Camera>();
    main->orthographicSize = 20;
    auto* overlay = GameObject::Create("Tutorial Camera", eye->transform())->AddComponent<Engine::Camera>();
    overlay->orthographicSize = 5;
    eye->AddComponent<Ondara::CameraSizeMatcher>();
    engine.Step();
    EXPECT_FLOAT_EQ(overlay->orthographicSize, 20);
    main->orthographicSize = 33;
    engine.Step();
    EXPECT_FLOAT_EQ(overlay->orthographicSize, 33);
}

// The silo's lights run round a loop of six edges at 15 a second, the second
// three corners ahead; the ship bobs 0.1 by sin(4 t); the solar-panel light
// sweeps forward 10 a second.
TEST(SceneMotionsTest, LightsRunTheirLoopsAndTheShipBobs) {
    Testing::TestEngine engine;
    auto* silo = GameObject::Create("Silo")->AddComponent<Ondara::siloLightEffect>();
    for (int i = 0; i < 6; ++i) {
        const float a = std::numbers::pi_v<float> / 3 * static_cast<float>(i);
        auto* corner = GameObject::Create("Corner");
        corner->transform()->SetPosition({3 * std::cos(a), 0, 3 * std::sin(a)});
        silo->wpList.push_back(corner->transform());
    }
    silo->lightObj = GameObject::Create("Light");
    silo->lightObj2 = GameObject::Create("Light 2");
    auto* ship = GameObject::Create("Ship")->AddComponent<Ondara::shipFlyAnim>();
    ship->transform()->SetLocalPosition({4, 7, 2});
    auto* sweep = GameObject::Create("Sweep");
    GameObject::Create("Solar Panel")->AddComponent<Ondara::SolarPanelLight>()->light = sweep;

    engine.RunFor(1);
    const float t = Engine::Time::time();
    EXPECT_FLOAT_EQ(silo->edgeMeasure, 3);
    EXPECT_FLOAT_EQ(silo->totalMeasure, 18);
    // 15 t = 15 at t = 1: five whole edges, none left over.
    const float along = std::fmod(15 * t, 18.0f);
    const int edge = static_cast<int>(std::ceil(along / 3)) - 1;
    EXPECT_EQ(silo->edge, edge);
    EXPECT_NEAR(silo->currentPoint, along - 3 * static_cast<float>(edge), 1e-3);
    const auto corner = [&](int i) { return silo->wpList[static_cast<std::size_t>(i % 6)]->position(); };
    const float share = silo->currentPoint / 3;
    EXPECT_LT(Vector3::Distance(silo->lightObj->transform()->position(), corner(edge) + (corner(edge + 1) - corner(edge)) * share), 1e-3);
    EXPECT_LT(Vector3::Distance(silo->lightObj2->transform()->position(),
                                corner(edge + 3) + (corner(edge + 4) - corner(edge + 3)) * share), 1e-3);

    EXPECT_NEAR(ship->transform()->localPosition().y, 0.1f * std::sin(4 * t), 0.01f);
    EXPECT_FLOAT_EQ(ship->transform()->localPosition().x, 4);
    // Turning as it goes, it runs round a small circle in its y-z plane.
    const Vector3 swept = sweep->transform()->localPosition();
    const float radius = 10 / (1000 * std::numbers::pi_v<float> / 180);
    EXPECT_FLOAT_EQ(swept.x, 0);
    EXPECT_GT(swept.magnitude(), 0.1f);
    EXPECT_LE(swept.magnitude(), 2 * radius + 0.01f);
}

}  // namespace

namespace {

// Arriving from a pass ("scenerocket" at 1) the colony is first seen through
// the clouds; an ordinary start shows it at once.
class ArrivalCloudsTest : public Testing::EconomyTest {
protected:
    bool CloudsRunAtStart(int sceneRocket) {
        database->Set(Ondara::Storage::LocalData::SceneRocket, sceneRocket);
        BuildScene();
        engine.Step();
        const Transition* clouds = Engine::Camera::main()->GetComponentInChildren<Transition>();
        return clouds != nullptr && clouds->animationIsRunning;
    }
};

TEST_F(ArrivalCloudsTest, ThePassToANewPlanetArrivesThroughTheClouds) { EXPECT_TRUE(CloudsRunAtStart(1)); }

TEST_F(ArrivalCloudsTest, AnOrdinaryStartShowsTheColonyAtOnce) { EXPECT_FALSE(CloudsRunAtStart(0)); }

// The capture tool films frames 60 to 140, every fifth, named tt12 to tt28.
TEST(SmokeCaptureTest, SavesEveryFifthFrameFromTheSixtiethToTheHundredAndFortieth) {
    Testing::TestEngine engine;
    Engine::GameObject::Create("Smoke")->AddComponent<Ondara::smokeSS>();
    engine.RunFor(200.0 / 60);
    const std::vector<std::string> names = Engine::ScreenCapture::TakeRequests(engine.runtime());
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names.front(), "tt12");
    EXPECT_EQ(names.back(), "tt28");
    EXPECT_TRUE(Engine::ScreenCapture::TakeRequests(engine.runtime()).empty()) << "each request is handed over once";
}

TEST(SmokeCaptureTest, ANameThatIsNotAPlainFileNameIsRefused) {
    Testing::TestEngine engine;
    for (const char* name : {"", "../tt12", "shots/tt12", "tt 12", "tt12.png"}) EXPECT_FALSE(Engine::ScreenCapture::CaptureScreenshot(name)) << name;
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("tt-12_a"));
    EXPECT_EQ(Engine::ScreenCapture::TakeRequests(engine.runtime()).size(), 1u);
}

}  // namespace
