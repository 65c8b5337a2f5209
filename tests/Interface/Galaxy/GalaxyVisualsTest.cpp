/*
 * Tests the moving scenery and the layout helpers of the galaxy map one by one, without a map or
 * an economy. Each test builds a few boxes, adds the component under test and then steps the
 * engine or calls the component directly. The components that draw random numbers take their
 * generator through a pointer. Their tests replay a second generator with the same seed and
 * compare values, so the order and number of draws in those components are fixed by these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Time/Random.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Galaxy/LayoutMatchers.h"
#include "Interface/Galaxy/MeshImage.h"
#include "Interface/Galaxy/NodePulse.h"
#include "Interface/Galaxy/PlanetModels.h"
#include "Interface/Galaxy/PlanetRotate.h"
#include "Interface/Galaxy/ProceduralStarGenerator.h"
#include "Interface/Galaxy/ScrollerParallax.h"
#include "Interface/Galaxy/ShootingStarsAnim.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine::UIFactory;
using Engine::RectTransform;
using Engine::Vector3;

// A vertical scroll rect over the screen with content of the given height.
Engine::ScrollRect* Scroller(RectTransform* canvas, const char* name, float contentHeight) {
    auto* rect = MakeStretched(name, canvas);
    auto* scroll = rect->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = false;
    // Positions past the ends have to stay where they are put: the parallax test expects a layer
    // at 1.15, which a clamped scroll rect would pull back to 1.
    scroll->movementType = Engine::ScrollRect::MovementType::UNRESTRICTED;
    auto* content = MakeStretched("Content", rect);
    // Both vertical anchors lie on the top edge, so the size delta's y is the content's height
    // itself, while the width stretches with the parent. With the pivot at the top the content
    // grows downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight});
    scroll->content = content;
    return scroll;
}

class GalaxyVisualsTest : public ::testing::Test {
protected:
    TestEngine engine;
};

TEST_F(GalaxyVisualsTest, AParallaxLayerOfFactorTwoFollowsToPointFiveSevenFiveAndThenStays) {
    auto* canvas = MakeCanvas("Canvas", 0);
    Engine::ScrollRect* list = Scroller(canvas, "List", 9000);
    Engine::ScrollRect* layer = Scroller(canvas, "Layer", 2000);
    auto* parallax = list->gameObject()->AddComponent<Ondara::ScrollerParallax>();
    parallax->parallaxScrollers = {{layer, 2}};
    parallax->MatchScrollerHeights();
    EXPECT_FLOAT_EQ(layer->content->rect().height, 9000) << "as tall as the list";
    const struct {
        // The layer moves at twice the list's position until the list reaches 0.575, where 2 *
        // 0.575 = 1.15, and holds that value from there on.
        float list, layer;
    } table[] = {{0, 0}, {0.2f, 0.4f}, {0.5f, 1}, {0.575f, 1.15f}, {0.8f, 1.15f}, {1, 1.15f}};
    for (const auto& row : table) {
        // Called directly with a normalized position, so the list itself does not have to scroll.
        parallax->OnValueChanged({0, row.list});
        EXPECT_NEAR(layer->verticalNormalizedPosition(), row.layer, 1e-4) << row.list;
    }
}

TEST_F(GalaxyVisualsTest, APulseDisabledMidwayGetsItsOwnScaleBackExactly) {
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* node = MakeBox("Node", canvas, 0, 0, 100, 100);
    // An uneven scale, different from one on both axes, tells a true restore from a reset to one.
    node->transform()->SetLocalScale({1.3f, 1.25f, 1});
    // The component is added while the node is inactive, so its first enabling comes with the
    // SetActive(true) below, when the node already has its own scale.
    node->gameObject()->SetActive(false);
    node->gameObject()->AddComponent<Ondara::NodePulse>();
    node->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(node->transform()->localScale().x, 0.7f) << "it starts small";
    engine.RunFor(0.25);
    const float midway = node->transform()->localScale().x;
    EXPECT_GT(midway, 0.7f);
    EXPECT_LT(midway, 0.9f);
    node->gameObject()->SetActive(false);
    // Compared for exact equality: the pulse has to put back the scale it saved, not work it out
    // again from the animated one.
    EXPECT_EQ(node->transform()->localScale(), Vector3(1.3f, 1.25f, 1));
    node->gameObject()->SetActive(true);
    engine.RunFor(0.6);  // past a swing: it comes back down
    EXPECT_LT(node->transform()->localScale().x, 0.9f);
    EXPECT_GT(node->transform()->localScale().x, 0.7f);
}

TEST_F(GalaxyVisualsTest, TheStarFieldReplacesWhatLayThereWithExactlyItsCountOfStars) {
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* field = MakeBox("Field", canvas, 0, 0, 800, 1200);
    // These three must be gone afterwards; if the stars were merely added, the count would be 28.
    for (int i = 0; i < 3; ++i) MakeBox("Old", field, 0, 0, 10, 10);
    auto* star = MakeBox("Star", canvas, 0, 0, 20, 20);
    star->transform()->SetLocalScale({2, 2, 1});
    // The template is inactive, so each copy has to be switched on by the generator.
    star->gameObject()->SetActive(false);
    Engine::RandomGenerator random(7);
    auto* generator = Engine::GameObject::Create("Stars")->AddComponent<Ondara::ProceduralStarGenerator>();
    generator->star = star->gameObject();
    generator->starParent = field;
    generator->starCount = 25;
    generator->minStarScale = 0.5f;
    generator->maxStarScale = 1.5f;
    generator->random = &random;
    // The stars are made by the time the first frame has run, so the settings above have to be
    // assigned before it.
    engine.Step();
    ASSERT_EQ(field->transform()->childCount(), 25);
    Engine::RandomGenerator replay(7);
    for (Engine::Transform* made : field->transform()->GetChildren()) {
        EXPECT_NE(made->gameObject()->name(), "Old");
        EXPECT_TRUE(made->gameObject()->activeSelf());
        // Each star takes three draws in the order scale, x, y. The position ranges are half the
        // field's 800 by 1200 to either side of its centre. An extra draw or a changed order would
        // shift the values of the stars that follow.
        const float scale = replay.Range(0.5f, 1.5f);
        const float x = replay.Range(-400.0f, 400.0f);
        const float y = replay.Range(-600.0f, 600.0f);
        EXPECT_FLOAT_EQ(made->localScale().x, 2 * scale) << "the template's scale times the draw";
        EXPECT_FLOAT_EQ(made->localPosition().x, x);
        EXPECT_FLOAT_EQ(made->localPosition().y, y);
    }
}

TEST_F(GalaxyVisualsTest, AShootingStarCrossesTheSkyAtItsDrawnHeightSizeAndSpeed) {
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* streak = MakeBox("Star", canvas, 0, 0, 200, 10);
    Engine::RandomGenerator random(3);
    auto* anim = streak->gameObject()->AddComponent<Ondara::ShootingStarsAnim>();
    anim->minTimeBetweenSpawns = 1;
    anim->maxTimeBetweenSpawns = 2;
    // With equal limits the crossing takes 0.5 s whatever is drawn, so the times below can be
    // fixed numbers.
    anim->fastestStarSpeed = 0.5f;
    anim->slowestStarSpeed = 0.5f;
    anim->random = &random;
    Engine::RandomGenerator replay(3);
    // The draws have to be replayed in the component's own order: first the wait, then the height,
    // then the scale.
    const float wait = replay.Range(1.0f, 2.0f);
    const float y = replay.Range(anim->minY, anim->maxY);
    const float scale = replay.Range(anim->minScale, anim->maxScale);
    // The extra 0.05 s is a tenth of the crossing, so the streak is caught between its start and
    // its end.
    engine.RunFor(wait + 0.05);
    EXPECT_GT(streak->anchoredPosition().x, Ondara::ShootingStarsAnim::END_X);
    EXPECT_LT(streak->anchoredPosition().x, Ondara::ShootingStarsAnim::START_X);
    EXPECT_FLOAT_EQ(streak->anchoredPosition().y, y);
    EXPECT_FLOAT_EQ(streak->transform()->localScale().x, scale);
    EXPECT_FLOAT_EQ(streak->transform()->localScale().z, 1) << "depth kept";
    // By now 0.55 s have passed since the spawn. The crossing is over, and as the shortest wait is
    // 1 s, the next star cannot have moved the streak back to the start.
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(streak->anchoredPosition().x, Ondara::ShootingStarsAnim::END_X) << "across in its drawn time";
}

TEST_F(GalaxyVisualsTest, PlanetsTurnADegreeAFrameAboutTheirAxisAndGlowsAboutTheScreensNormal) {
    Engine::GameObject* planet = Engine::GameObject::Create("Planet");
    planet->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 30));
    planet->AddComponent<Ondara::PlanetRotate>()->rotateTo = Vector3::up();
    Engine::GameObject* glow = Engine::GameObject::Create("Glow");
    glow->AddComponent<Ondara::PlanetGlowRotater>()->angle = 2;
    engine.StepFrames(90);
    // The tilt stands on the left, so the turn is about the planet's own tilted axis. In the other
    // order the planet would swing about the upright axis. 90 frames at one degree give 90, and
    // the glow at 2 degrees a frame reaches 180.
    const Engine::Quaternion expected = Engine::Quaternion::Euler(0, 0, 30) * Engine::Quaternion::AngleAxis(90, Vector3::up());
    // Small rounding errors add up over 90 multiplications, hence a tolerance in place of
    // equality.
    EXPECT_LT(Engine::Quaternion::Angle(planet->transform()->localRotation(), expected), 0.05f);
    EXPECT_NEAR(glow->transform()->localEulerAngles().z, 180, 0.05f);
}

TEST_F(GalaxyVisualsTest, MatchersFollowTheirOtherRectangleAndTheirFakeParent) {
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* others = MakeBox("Others", canvas, 0, 0, 500, 500);
    // The child's height differs from the 500 of its parent, so 420 shows that the matcher follows
    // the child inside otherParent and not otherParent itself.
    auto* first = MakeBox("First", others, 0, 0, 300, 420);
    auto* own = MakeBox("Own", canvas, 0, 0, 200, 100);
    own->gameObject()->AddComponent<Ondara::RectTransformHeightMatcher>()->otherParent = others;
    engine.Step();
    EXPECT_FLOAT_EQ(own->rect().height, 420);
    EXPECT_FLOAT_EQ(own->rect().width, 200);
    // A second change checks that the height is followed while running and not just copied once.
    first->SetSizeDelta({300, 640});
    engine.Step();
    EXPECT_FLOAT_EQ(own->rect().height, 640);

    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* leader = Engine::GameObject::Create("Leader", holder->transform());
    leader->transform()->SetPosition({10, 0, 0});
    Engine::GameObject* follower = Engine::GameObject::Create("Follower");
    follower->transform()->SetPosition({12, 5, 0});
    follower->AddComponent<Ondara::PositionYMatcher>()->fakeParent = holder->transform();
    // This frame lets the matcher take its starting offset: the follower at 5 against the leader
    // at 0. When the leader then rises to 30, the follower must stand at 35 and keep its own x of
    // 12.
    engine.Step();
    leader->transform()->SetPosition({10, 30, 0});
    engine.Step();
    EXPECT_EQ(follower->transform()->position(), Vector3(12, 35, 0)) << "as if it were the leader's child";
}

TEST_F(GalaxyVisualsTest, APlanetModelShowsItsFrontFacesLitFromTheUpperLeft) {
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* rect = MakeBox("Globe", canvas, 0, 0, 200, 200);
    auto* globe = rect->gameObject()->AddComponent<Ondara::MeshImage>();
    globe->mesh = Ondara::PlanetModels::BuildPlanetMesh(1);  // the Moon: no ring
    Engine::DrawList list;
    globe->AppendDrawCommands(*rect->screenQuad(), 1, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const Engine::DrawCommand& drawn = list.commands[0];
    // Three vertices make a face, with no sharing between faces, so the first vertex of face f is
    // at f * 3.
    const std::size_t faces = drawn.vertices.size() / 3;
    EXPECT_GT(faces, globe->mesh->triangles.size() * 2 / 5);
    EXPECT_LT(faces, globe->mesh->triangles.size() * 3 / 5) << "about half a globe faces the viewer";
    // The brightest face lies up and left of the centre (y grows downwards on screen).
    const Engine::ScreenRect bounds = rect->screenRect();
    const float cx = bounds.x + bounds.w / 2, cy = bounds.y + bounds.h / 2;
    std::size_t brightest = 0;
    // Starts below zero so that even a fully black face, with a sum of 0, would be taken as the
    // first candidate.
    int best = -1;
    for (std::size_t f = 0; f < faces; ++f) {
        const Engine::Color32 c = drawn.vertexColors[f * 3];
        const int light = c.r + c.g + c.b;
        if (light > best) {
            best = light;
            brightest = f;
        }
    }
    EXPECT_LT(drawn.vertices[brightest * 3].x, cx);
    EXPECT_LT(drawn.vertices[brightest * 3].y, cy);
    // No vertex may lie further from the centre than half the rectangle's height, so the globe
    // fills its box without spilling over; the 0.01 allows for rounding.
    for (const Engine::ScreenPoint& point : drawn.vertices) {
        EXPECT_LE(std::fabs(point.x - cx), bounds.h / 2 + 0.01f);
        EXPECT_LE(std::fabs(point.y - cy), bounds.h / 2 + 0.01f);
    }
}

}  // namespace
}  // namespace Testing
