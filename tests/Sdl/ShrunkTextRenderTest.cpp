// A popup shrunk to nothing (closed, or at the first frame of its growth)
// must draw nothing: fonts have a smallest size, and a text drawn at it in a
// box of no width stacks its words into a column of specks at that spot.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "support/TestEngine.h"

namespace {

constexpr Engine::Color32 BACKGROUND{0, 0, 0, 255};

int InkAround(const Engine::Sdl::OffscreenTarget& target, int cx, int cy, int half) {
    int count = 0;
    for (int y = cy - half; y < cy + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) count += target.PixelAt(x, y) == BACKGROUND ? 0 : 1;
    }
    return count;
}

TEST(ShrunkTextRender, TextScaledBelowAPixelDrawsNothingWhileLargerTextStillShows) {
    struct Case {
        float scale;
        bool drawn;
    };
    for (const Case& shown : {Case{0, false}, Case{0.004f, false}, Case{0.01f, false}, Case{0.5f, true}, Case{1, true}}) {
        Testing::TestEngine engine;
        auto* canvas = Engine::UIFactory::MakeCanvas("Canvas", 30);
        auto* popup = Engine::UIFactory::MakeBox("Popup", canvas, 0, 0, 400, 300);
        popup->transform()->SetLocalScale({shown.scale, shown.scale, 1});
        auto* label = Engine::UIFactory::MakeBox("Text", popup, 0, 0, 380, 260);
        Engine::UIFactory::AddText(label, "Solar panels keep earning while you are away, for up to 30 min", 40,
                                   Engine::Color::white());
        engine.Step();

        Engine::Sdl::OffscreenTarget target(540, 960);
        Engine::DrawList list = engine.runtime().drawList();
        list.clearColor = BACKGROUND;
        target.Draw(list);
        const int ink = InkAround(target, 270, 480, 200);
        if (shown.drawn) {
            EXPECT_GT(ink, 50) << "scale " << shown.scale;
        } else {
            EXPECT_EQ(ink, 0) << "scale " << shown.scale;
        }
    }
}

}  // namespace
