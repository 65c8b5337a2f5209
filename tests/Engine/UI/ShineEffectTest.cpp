/*
 * Checks the band of light a shine effect adds over a button, both as geometry and over time. The
 * fixture builds a canvas, a box with an image and the effect on that box. The tests then read the
 * triangles the effect appends to a draw list, or its effectFactor, which goes from 0 to 1 in a
 * sweep. The first test sets that factor by hand, and the second lets the player drive it while
 * the engine runs.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/ShineEffect.h"
#include "Engine/UI/UIFactory.h"
#include "support/TestEngine.h"

namespace {

using Engine::DrawCommand;
using Engine::ShineEffect;

class ShineEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = Engine::UIFactory::MakeCanvas("Canvas", 0);
        button = Engine::UIFactory::MakeBox("Button", canvas, 0, 0, 200, 80);
        Engine::UIFactory::AddImage(button, Engine::Color::FromBytes(40, 120, 200), 20);
        shine = button->gameObject()->AddComponent<ShineEffect>();
    }

    // The triangles the shine adds to what is drawn.
    std::vector<const DrawCommand*> ShineTriangles() {
        // The pointers returned below point into this list, so they hold only until the next call
        // clears it.
        list.Clear();
        shine->AppendDrawCommands(*button->screenQuad(), 1, list);
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& command : list.commands) found.push_back(&command);
        return found;
    }

    // Declared first, so it exists before SetUp builds the scene and is destroyed after the other
    // members.
    Testing::TestEngine engine;
    Engine::RectTransform* button = nullptr;
    ShineEffect* shine = nullptr;
    Engine::DrawList list;
};

TEST_F(ShineEffectTest, TheBandShowsOnlyMidSweepInsideTheButton) {
    for (float factor : {0.0f, 1.0f}) {
        shine->effectFactor = factor;
        EXPECT_TRUE(ShineTriangles().empty()) << "the band lies off the button at " << factor;
    }
    shine->effectFactor = 0.5f;
    shine->brightness = 0.4f;
    shine->gloss = 0.5f;
    const auto drawn = ShineTriangles();
    ASSERT_EQ(drawn.size(), 1u);
    const DrawCommand& band = *drawn.front();
    ASSERT_EQ(band.kind, DrawCommand::Kind::TRIANGLES);
    ASSERT_FALSE(band.vertices.empty());
    ASSERT_EQ(band.vertices.size() % 3, 0u);
    const Engine::ScreenRect box = button->screenRect();
    std::uint8_t brightest = 0;
    // Positions and colours run in parallel, one colour to a vertex, so one index serves both.
    for (std::size_t i = 0; i < band.vertices.size(); ++i) {
        EXPECT_GE(band.vertices[i].x, box.x - 0.01f);
        EXPECT_LE(band.vertices[i].x, box.x + box.w + 0.01f);
        EXPECT_GE(band.vertices[i].y, box.y - 0.01f);
        EXPECT_LE(band.vertices[i].y, box.y + box.h + 0.01f);
        brightest = std::max(brightest, band.vertexColors[i].a);
    }
    // With brightness 0.4 that is 0.4 * 1.5 * 255 = 153.
    EXPECT_EQ(brightest, 153) << "brightness times one and a half, of a white band";

    // Early in the sweep only the left end is lit.
    shine->effectFactor = 0.2f;
    const auto early = ShineTriangles();
    ASSERT_EQ(early.size(), 1u);
    for (const Engine::ScreenPoint& point : early.front()->vertices) {
        EXPECT_LT(point.x - box.x, box.w / 2);
    }
}

TEST_F(ShineEffectTest, ThePlayerSweepsAfterItsDelayAndLoopsAfterItsPause) {
    // Counted from Play, the delay ends at 0.5 s, the sweep at 1.5 s and the pause at 2.5 s. The
    // runs below stop at 0.4, 1.0, 2.0 and 2.75 s, so the second sweep must start without another
    // initial delay.
    shine->effectPlayer.duration = 1;
    shine->effectPlayer.initialDelay = 0.5f;
    shine->effectPlayer.loopDelay = 1;
    shine->Play(true);
    engine.RunFor(0.4);
    EXPECT_FLOAT_EQ(shine->effectFactor, 0);
    engine.RunFor(0.6);  // half a second into the sweep
    EXPECT_NEAR(shine->effectFactor, 0.5f, 0.02f);
    engine.RunFor(1.0);  // in the pause
    EXPECT_FLOAT_EQ(shine->effectFactor, 1);
    engine.RunFor(0.75);  // a quarter into the next sweep
    EXPECT_NEAR(shine->effectFactor, 0.25f, 0.02f);

    shine->Play(false);
    // A looping player would be half way through a second sweep after 3 s, with the factor at 0.5
    // and not 1.
    engine.RunFor(3);
    EXPECT_FLOAT_EQ(shine->effectFactor, 1);
    EXPECT_FALSE(shine->effectPlayer.play) << "one sweep, then it rests";
}

}  // namespace
