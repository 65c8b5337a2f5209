/*
 * Renders small scenes through the world system and inspects the draw commands it leaves in the
 * runtime's draw list, without a real screen. The tests share a scene with one camera, add
 * coloured meshes, step a frame and read the triangles' vertex colours. Since the list is in
 * painting order, the first colour is what lies underneath and the last what ends up on top. The
 * later tests cover shading, fog, ordering across frames and the global shader values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/ShaderGlobals.h"
#include "Engine/Time/Time.h"
#include "Engine/World/Camera.h"
#include "Engine/World/DirectionalLight.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/WorldSystem.h"
#include "support/TestEngine.h"

namespace {

using Engine::Color32;
using Engine::Vector3;

constexpr Color32 RED{200, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 200, 255};
constexpr Color32 GREEN{0, 200, 0, 255};

// The scene each test starts from: an engine and a camera 10 units in front of the origin, looking
// along +z. The engine is declared first because the constructor creates objects in it.
struct World {
    Testing::TestEngine engine;
    Engine::Camera* camera = nullptr;

    World() {
        auto* eye = Engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Engine::Camera>();
        // Without this the draw list stays empty and Triangles() throws.
        Engine::WorldSystem::Of(engine.runtime()).SetDrawing(true);
    }

    // Gives each renderer a mesh and material of its own, so a test can change one without
    // touching the others. The material starts unlit, which lets the tests compare drawn colours
    // exactly with the one passed in.
    Engine::MeshRenderer* Add(Engine::Mesh mesh, Color32 color, Vector3 at, Vector3 scale = Vector3::one()) {
        auto* object = Engine::GameObject::Create("Thing");
        object->transform()->SetPosition(at);
        object->transform()->SetLocalScale(scale);
        return object->AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(mesh)),
                                                          std::make_shared<Engine::Material>(Engine::Material{"", color, true}));
    }

    // Steps one frame and returns its first triangle command. The reference points into the
    // runtime's own list, so read it before stepping again. A frame without triangles throws,
    // which fails the test instead of handing back nothing.
    const Engine::DrawCommand& Triangles() {
        engine.Step();
        const auto& commands = engine.runtime().drawList().commands;
        for (const auto& command : commands) {
            if (command.kind == Engine::DrawCommand::Kind::TRIANGLES) return command;
        }
        throw std::runtime_error("no triangles drawn");
    }
};

TEST(WorldDrawTest, FartherFacesComeFirstAndLowerQueuesBeforeAll) {
    World world;
    world.Add(Engine::Primitives::Box(), RED, {1, 1, 0});
    world.Add(Engine::Primitives::Box(), BLUE, {1.3f, 1.3f, 5});
    const auto& drawn = world.Triangles();
    // 2 boxes * 3 faces * 2 triangles * 3 vertices = 36 colours.
    ASSERT_EQ(drawn.vertexColors.size(), 2u * 3 * 2 * 3) << "each box shows three faces, the others face away";
    EXPECT_EQ(drawn.vertexColors.front(), BLUE) << "the far box first";
    EXPECT_EQ(drawn.vertexColors.back(), RED) << "the near one over it";

    // A face of a lower queue goes under everything, however near it is.
    auto* front = world.Add(Engine::Primitives::Quad(), GREEN, {0, 0, -2}, {20, 20, 1});
    // The quad stands 8 units from the camera, nearer than both boxes, so sorting by depth alone
    // would paint it last.
    front->renderQueue = Engine::RenderQueue::BACKGROUND;
    const auto& again = world.Triangles();
    EXPECT_EQ(again.vertexColors.front(), GREEN);
    EXPECT_EQ(again.vertexColors.back(), RED);
}

TEST(WorldDrawTest, FacesBehindTheCameraAreCutAtTheNearPlane) {
    World world;
    // From here, tilted 30 degrees down, the camera has part of the plane behind it. Projecting
    // such points uncut would divide by a zero or negative depth and give infinite or mirrored
    // positions.
    world.camera->transform()->SetPosition({0, 5, 0});
    world.camera->transform()->SetEulerAngles({30, 0, 0});
    // A ground plane reaching far behind the camera.
    world.Add(Engine::Primitives::Ground(200, 2), GREEN, {0, 0, 0})->renderQueue = Engine::RenderQueue::BACKGROUND;
    const auto& drawn = world.Triangles();
    ASSERT_FALSE(drawn.vertices.empty());
    float lowest = 0;
    // Screen y grows downwards, so the lowest point on the screen is the one with the largest y.
    for (const auto& point : drawn.vertices) {
        ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
        lowest = std::max(lowest, point.y);
    }
    EXPECT_GT(lowest, 960) << "the ground still reaches the bottom of the screen";
}

TEST(WorldDrawTest, TheLightShadesFacesByTheirNormalAndFogFadesTheFar) {
    World world;
    auto* sun = Engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({0, 0, 0});  // shining along +z: onto faces looking at -z
    auto* light = sun->AddComponent<Engine::DirectionalLight>();
    light->ambient = 0.5f;
    auto* box = world.Add(Engine::Primitives::Box(), {200, 200, 200, 255}, {0, 0, 0});
    box->material->unlit = false;
    // Seen from this corner along the diagonal, the box shows two faces, 2 * 2 triangles * 3
    // vertices = 12 colours. The -z face meets the light head on and keeps 200, while the -x face
    // lies edge-on to it and gets 200 * 0.5 = 100.
    world.camera->transform()->SetPosition({-6, 0, -6});
    world.camera->transform()->SetRotation(Engine::Quaternion::LookRotation({1, 0, 1}));
    const auto& drawn = world.Triangles();
    ASSERT_EQ(drawn.vertexColors.size(), 12u) << "the -x and -z faces";
    std::vector<int> shades;
    // Takes one colour per triangle, from its first vertex.
    for (std::size_t i = 0; i < drawn.vertexColors.size(); i += 3) shades.push_back(drawn.vertexColors[i].r);
    EXPECT_EQ(*std::max_element(shades.begin(), shades.end()), 200) << "the face turned to the light";
    EXPECT_EQ(*std::min_element(shades.begin(), shades.end()), 100) << "the side face gets the ambient part";

    // The box is more than 7 units away, far beyond the end at 2, so nothing of its own colour is
    // left.
    world.camera->fog = true;
    world.camera->fogColor = {0, 0, 0, 255};
    world.camera->fogStart = 1;
    world.camera->fogEnd = 2;
    EXPECT_EQ(world.Triangles().vertexColors.front().r, 0) << "everything past fogEnd is fog";
}

TEST(WorldDrawTest, NothingIsDrawnWithoutACameraOrForHiddenRenderersOrWhileDrawingIsOff) {
    World world;
    auto* box = world.Add(Engine::Primitives::Box(), RED, {0, 0, 0});
    // Hidden before the first frame, so the count of zero cannot be left over from an earlier one.
    box->gameObject()->SetActive(false);
    world.engine.Step();
    auto& system = Engine::WorldSystem::Of(world.engine.runtime());
    EXPECT_EQ(system.lastTriangleCount(), 0u);
    box->gameObject()->SetActive(true);
    world.engine.Step();
    EXPECT_EQ(system.lastTriangleCount(), 2u) << "only the face towards the camera";
    system.SetDrawing(false);
    world.engine.Step();
    EXPECT_TRUE(world.engine.runtime().drawList().commands.empty()) << "a headless run builds nothing";
    // Drawing is switched on again so that the missing camera alone explains the next zero.
    system.SetDrawing(true);
    world.camera->gameObject()->SetActive(false);
    world.engine.Step();
    EXPECT_EQ(system.lastTriangleCount(), 0u);
}

// Frame after frame, with some quads moving, hidden or back and the camera
// stepping back, the faces come farthest first, and faces at the same depth
// in the order their renderers were made, whether they moved or not.
TEST(WorldDrawTest, FacesStayFarthestFirstAndTiesInRendererOrderAsSomeMove) {
    World world;
    // Depths from a few units to hundreds (the camera is at z = -10), with ties.
    std::vector<float> depths = {0.5f, 3, 3, 40, 7.25f, 120, 3, 0.9f, 260, 15, 15, 1.7f};
    std::vector<Engine::MeshRenderer*> quads;
    // Gives each quad a colour of its own, so that the drawn colours tell which quad was painted
    // when. With 12 quads the values stay within a byte: the last has 20 * 11 = 220 and 255 - 220
    // = 35.
    const auto colorOf = [](std::size_t i) {
        const auto k = static_cast<std::uint8_t>(i);
        return Color32{static_cast<std::uint8_t>(20 * k), static_cast<std::uint8_t>(255 - 20 * k), static_cast<std::uint8_t>(7 * k), 255};
    };
    for (std::size_t i = 0; i < depths.size(); ++i) quads.push_back(world.Add(Engine::Primitives::Quad(), colorOf(i), {0, 0, depths[i]}));
    // Updates the list of depths along with the scene, because the expected order is computed from
    // that list.
    const auto moveTo = [&](std::size_t i, float z) {
        depths[i] = z;
        quads[i]->transform()->SetPosition({0, 0, z});
    };
    // The steps run in order on one scene, and each starts from what the last one left. That
    // exposes an order that is carried over from the previous frame and only partly brought up to
    // date.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"nothing moved", [] {}},
        {"a tied quad leaves", [&] { moveTo(2, 50); }},
        {"and comes back between the two it was tied with", [&] { moveTo(2, 3); }},
        {"the first of a tie moves onto the other", [&] { moveTo(9, 16); }},
        {"and back", [&] { moveTo(9, 15); }},
        {"two move at once, one onto an unmoved quad's depth", [&] {
             // Quad 0 now ties with quad 5, and below quad 8 ties with quad 7. The lower index
             // must come first in both pairs, whether it is the one that moved or not.
             moveTo(0, 120);
             moveTo(8, 0.9f);
         }},
        {"one is hidden", [&] { quads[4]->gameObject()->SetActive(false); }},
        {"and shown again", [&] { quads[4]->gameObject()->SetActive(true); }},
        {"the camera steps back", [&] { world.camera->transform()->SetPosition({0, 0, -11}); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (quads[i]->gameObject()->activeSelf()) expected.push_back(i);
        }
        // The stable sort keeps equal depths in index order, so quads 1, 2 and 6, all at depth 3,
        // stay 1, 2, 6. Sorting by z is enough because the camera moves along z too, which shifts
        // every distance alike.
        std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) { return depths[a] > depths[b]; });
        std::vector<Color32> wanted;
        for (std::size_t i : expected) wanted.insert(wanted.end(), 2, colorOf(i));  // a quad is two triangles

        world.engine.Step();
        std::vector<Color32> drawn;
        // Gathers the colours from all triangle commands, so the check does not depend on how the
        // frame is split into commands.
        for (const auto& command : world.engine.runtime().drawList().commands) {
            if (command.kind != Engine::DrawCommand::Kind::TRIANGLES) continue;
            for (std::size_t v = 0; v < command.vertexColors.size(); v += 3) drawn.push_back(command.vertexColors[v]);
        }
        EXPECT_EQ(drawn, wanted) << name;
    }
}

}  // namespace

// A surface on a shader clock swings between its two colours as the global
// value moves, and a clock nobody set leaves it half way.
TEST(WorldDrawTest, ASurfaceOnAShaderClockFollowsTheGlobalValue) {
    World world;
    auto* box = world.Add(Engine::Primitives::Box(), RED, {0, 0, 0});
    box->material->pulseProperty = "_Glow";
    box->material->pulseColor = BLUE;
    box->material->pulseRate = 2;
    const int id = Engine::Shader::PropertyToID("_Glow");
    // Half way between red 200 and blue 200 is 100 of each.
    const Color32 half{100, 0, 100, 255};
    struct Case {
        float value;
        Color32 shown;
    };
    // Has to run before the loop below, which sets the value.
    EXPECT_EQ(world.Triangles().vertexColors.front(), half) << "never set";
    // At rate 2 a value of pi/4 becomes pi/2, where a sine peaks at 1 and the pulse colour shows
    // in full. Minus pi/4 gives -1 and the material's own colour, and 0 gives the middle.
    for (const Case c : {Case{0, half}, Case{std::numbers::pi_v<float> / 4, BLUE}, Case{-std::numbers::pi_v<float> / 4, RED}}) {
        Engine::Shader::SetGlobalFloat(id, c.value);
        EXPECT_EQ(world.Triangles().vertexColors.front(), c.shown) << c.value;
    }
}

// The time vector follows the scene clock and cannot be overwritten; ids are
// stable per name.
TEST(WorldDrawTest, TheShaderTimeVectorFollowsTheSceneClock) {
    World world;
    const int time = Engine::Shader::PropertyToID(Engine::Shader::TIME);
    EXPECT_EQ(Engine::Shader::PropertyToID("_Time"), time);
    EXPECT_NE(Engine::Shader::PropertyToID("_Other"), time);
    world.engine.RunFor(2);
    // Tries to overwrite the vector just before it is read, so a write that got through would show
    // up as nines.
    Engine::Shader::SetGlobalVector(time, {9, 9, 9, 9});
    const Engine::ShaderVector v = Engine::Shader::GetGlobalVector(time);
    const float t = Engine::Time::timeSinceLevelLoad();
    EXPECT_NEAR(t, 2, 0.05f);
    // Scaled copies of the scene time: at t = 2 they are 0.1, 2, 4 and 6. They can be compared
    // exactly because no frame runs between the two reads.
    EXPECT_EQ(v, (Engine::ShaderVector{t / 20, t, 2 * t, 3 * t}));
}
