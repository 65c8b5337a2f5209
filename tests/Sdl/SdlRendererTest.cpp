/*
 * Draws short command lists into offscreen targets and checks single pixels, the extent of the ink
 * or whole pictures. Helper functions build the commands, and List puts them on a known
 * background, so a pixel that still has that colour was not drawn on. Commands use a logical
 * screen of 540 by 960, while pixels are read in the target's own output size. Commands draw in
 * list order, which matters for clips, blurs and veils. Counters of the renderer and its text
 * cache show when work was reused, which the pixels alone cannot tell.
 */
#include "Engine/Sdl/SdlRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/VectorSprites.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using Engine::Color32;
using Engine::DrawCommand;
using Engine::DrawList;
using Engine::ScreenRect;
using Engine::Sdl::OffscreenTarget;
using Kind = Engine::DrawCommand::Kind;

// Ink takes every other colour as drawn, so a shape in exactly this colour would go unseen by it.
constexpr Color32 BACKGROUND{10, 20, 40, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};

DrawCommand Rect(ScreenRect rect, Color32 color, float radius = 0, float rotation = 0, float fill = 1) {
    DrawCommand command;
    command.kind = Kind::RECT;
    command.rect = rect;
    command.color = color;
    command.cornerRadius = radius;
    command.rotationDegrees = rotation;
    command.fillAmount = fill;
    return command;
}

DrawCommand Clip(ScreenRect rect) {
    DrawCommand command;
    command.kind = Kind::PUSH_CLIP;
    command.rect = rect;
    return command;
}

DrawCommand PopClip() {
    DrawCommand command;
    command.kind = Kind::POP_CLIP;
    return command;
}

DrawCommand Text(std::string text, ScreenRect rect, Engine::TextAlign align, Color32 color = WHITE, bool bold = false) {
    DrawCommand command;
    command.kind = Kind::TEXT;
    command.rect = rect;
    command.align = align;
    Engine::TextRun run;
    run.text = std::move(text);
    run.color = color;
    // The size is fixed at 40, and the limits on text width in the tests rest on it. Tests that
    // need another size change runs[0] afterwards.
    run.fontSize = 40;
    run.bold = bold;
    command.runs.push_back(run);
    return command;
}

DrawList List(std::vector<DrawCommand> commands) {
    DrawList list;
    list.clearColor = BACKGROUND;
    list.commands = std::move(commands);
    return list;
}

struct Box {
    // The edges start beyond any picture, so the first pixel found replaces all four. With no ink,
    // count stays 0 and right stays less than left, so check count before using the edges.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
};

// Where the picture differs from the background inside an area.
Box Ink(const OffscreenTarget& target, SDL_Rect area) {
    Box box;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            // The comparison is exact, so the faint pixels of a smoothed edge count as ink too.
            if (target.PixelAt(x, y) == BACKGROUND) continue;
            box.left = std::min(box.left, x);
            // Right and bottom name the last inked pixel itself, not the one after it.
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            ++box.count;
        }
    }
    return box;
}

class SdlRendererTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no kept blur, cached text or counter
    // passes from one test to the next.
    OffscreenTarget target;
};

TEST_F(SdlRendererTest, DrawsARectAClippedRectAndText) {
    target.Draw(List({Rect({10, 10, 100, 50}, RED), Text("Ondara", {0, 200, 540, 100}, Engine::TextAlign::CENTER),
                      Clip({300, 300, 50, 50}), Rect({280, 280, 100, 100}, GREEN), PopClip()}));

    EXPECT_EQ(target.PixelAt(5, 5), BACKGROUND);
    EXPECT_EQ(target.PixelAt(10, 10), RED);
    // The rect starts at 10 and is 100 wide, so its last column is 109 and column 110 is already
    // background. The rows end at 59 in the same way.
    EXPECT_EQ(target.PixelAt(109, 59), RED);
    EXPECT_EQ(target.PixelAt(110, 35), BACKGROUND);

    // The clip covers 300 to 349 both ways and lies wholly inside the green rect, so its own
    // corners must be green.
    EXPECT_EQ(target.PixelAt(300, 300), GREEN);
    EXPECT_EQ(target.PixelAt(349, 349), GREEN);
    EXPECT_EQ(target.PixelAt(290, 290), BACKGROUND);  // inside the rect, outside the clip
    EXPECT_EQ(target.PixelAt(360, 320), BACKGROUND);

    const Box text = Ink(target, {0, 150, 540, 150});
    ASSERT_GT(text.count, 200);
    EXPECT_GE(text.top, 200);
    EXPECT_LT(text.bottom, 300);
    // The middle of the box is 540 / 2 = 270. The margin of 4 allows for the uneven space that
    // glyphs have at their sides.
    EXPECT_NEAR((text.left + text.right) / 2.0, 270, 4);
    EXPECT_GT(text.right - text.left, 100);  // six letters at 40 px
    EXPECT_LT(text.right - text.left, 200);
}

TEST_F(SdlRendererTest, ShapesFollowCornerRadiusRotationAndFill) {
    struct Case {
        const char* name;
        DrawCommand command;
        // Points that must have exactly the shape's colour, chosen a little inside the edges to
        // keep clear of smoothing.
        std::vector<SDL_Point> filled;
        std::vector<SDL_Point> empty;
    };
    // A radius of 30 puts the first corner's centre at (130, 130). (102, 102) is about 40 away and
    // stays empty, while (130, 101) is 29 away and is filled. A radius of 500 on a height of 40
    // acts as 20. Rotation turns about the rect's centre and positive degrees lift the right end:
    // the quarter turn about (270, 480) covers x 250 to 290 and y 380 to 580. Fill grows from the
    // left, so half of 200 ends at x = 200.
    const Case cases[] = {
        {"rounded", Rect({100, 100, 200, 100}, RED, 30), {{200, 150}, {130, 101}, {101, 130}}, {{102, 102}, {297, 197}}},
        {"radius beyond half the height", Rect({100, 100, 200, 40}, RED, 500), {{200, 120}, {121, 120}}, {{103, 103}}},
        {"rotated a quarter", Rect({170, 460, 200, 40}, RED, 0, 90), {{270, 390}, {270, 550}}, {{190, 480}, {350, 480}}},
        {"rotated anticlockwise", Rect({170, 460, 200, 20}, RED, 0, 30), {{340, 425}, {200, 515}}, {{340, 515}, {200, 425}}},
        {"half filled", Rect({100, 100, 200, 100}, RED, 0, 0, 0.5f), {{101, 150}, {198, 150}}, {{202, 150}, {290, 150}}},
        {"not filled", Rect({100, 100, 200, 100}, RED, 0, 0, 0), {}, {{150, 150}}},
        {"no size", Rect({100, 100, 0, 100}, RED), {}, {{100, 150}}},
    };
    for (const Case& c : cases) {
        target.Draw(List({c.command}));
        for (const SDL_Point& point : c.filled) EXPECT_EQ(target.PixelAt(point.x, point.y), RED) << c.name << " " << point.x << "," << point.y;
        for (const SDL_Point& point : c.empty) EXPECT_EQ(target.PixelAt(point.x, point.y), BACKGROUND) << c.name << " " << point.x << "," << point.y;
    }
}

TEST_F(SdlRendererTest, TranslucentColoursBlendOverWhatIsBelow) {
    // Black with alpha 128 leaves 255 * (1 - 128 / 255) = 127 of the white. The margin of 2 allows
    // for rounding in the blend.
    target.Draw(List({Rect({0, 0, 100, 100}, WHITE), Rect({0, 0, 100, 100}, {0, 0, 0, 128})}));
    const Color32 mixed = target.PixelAt(50, 50);
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.g, 127, 2);
}

TEST_F(SdlRendererTest, NestedClipsIntersectAndEndWithTheFrame) {
    // The first two clips share only 100 to 199 both ways, so red lands there alone. After one pop
    // the outer clip holds again and green, starting at x = 150, fills columns 150 to 199 down to
    // row 199. The last two clips share nothing, and just one of them is popped, so the frame ends
    // with a clip open.
    target.Draw(List({Clip({0, 0, 200, 200}), Clip({100, 100, 200, 200}), Rect({0, 0, 540, 960}, RED), PopClip(),
                      Rect({150, 0, 390, 960}, GREEN), PopClip(), PopClip(),  // one pop too many is ignored
                      Clip({400, 400, 10, 10}), Clip({0, 0, 10, 10}), Rect({0, 0, 540, 960}, BLUE), PopClip()}));
    // Column 120 lies left of where green starts, so the red from the inner clip is still there to
    // see.
    EXPECT_EQ(target.PixelAt(120, 150), RED);
    EXPECT_EQ(target.PixelAt(50, 50), BACKGROUND);
    EXPECT_EQ(target.PixelAt(250, 250), BACKGROUND);
    EXPECT_EQ(target.PixelAt(175, 50), GREEN);  // back to the outer clip after the pop
    EXPECT_EQ(target.PixelAt(250, 50), BACKGROUND);
    EXPECT_EQ(target.PixelAt(5, 5), BACKGROUND);  // disjoint clips let nothing through
    EXPECT_EQ(target.PixelAt(405, 405), BACKGROUND);

    // The clip still open at the end of the last frame does not reach this one.
    target.Draw(List({Rect({0, 0, 540, 960}, BLUE)}));
    EXPECT_EQ(target.PixelAt(500, 900), BLUE);
}

TEST_F(SdlRendererTest, TrianglesTakeTheirVertexColours) {
    DrawCommand triangles;
    triangles.kind = Kind::TRIANGLES;
    triangles.vertices = {{100, 100}, {400, 100}, {100, 400}, {500, 500}, {530, 500}};  // a stray pair is dropped
    // There is one colour for each vertex, the stray pair included, so the two lists have the same
    // length.
    triangles.vertexColors = {RED, GREEN, BLUE, WHITE, WHITE};
    target.Draw(List({triangles}));
    const Color32 nearRed = target.PixelAt(110, 110);
    const Color32 nearGreen = target.PixelAt(380, 110);
    const Color32 nearBlue = target.PixelAt(110, 380);
    // Colours mix across the triangle, so a point near a corner is only mostly that corner's
    // colour. Hence a lower bound and not an exact match.
    EXPECT_GT(nearRed.r, 200);
    EXPECT_GT(nearGreen.g, 200);
    EXPECT_GT(nearBlue.b, 200);
    // The long side runs from (400, 100) to (100, 400), where x + y is 500. This point sums to 700
    // and lies outside.
    EXPECT_EQ(target.PixelAt(350, 350), BACKGROUND);
    EXPECT_EQ(target.PixelAt(515, 501), BACKGROUND);

    triangles.vertices.resize(3);
    triangles.vertexColors.clear();  // no colour per vertex: the command's colour
    triangles.color = GREEN;
    target.Draw(List({triangles}));
    EXPECT_EQ(target.PixelAt(150, 150), GREEN);
}

TEST_F(SdlRendererTest, BlurSoftensEdgesInsideItsRectangleOnly) {
    DrawCommand blur;
    blur.kind = Kind::BLUR;
    blur.rect = {0, 0, 540, 480};
    blur.blurRadius = 12;
    // A blur works on what the commands before it have drawn, so it comes last in the list.
    target.Draw(List({Rect({0, 0, 270, 960}, {0, 0, 0, 255}), Rect({270, 0, 270, 960}, WHITE), blur}));
    // The black and white halves meet at x = 270. Two pixels into the black side a blur of radius
    // 12 must give a grey, neither end of the scale.
    const Color32 atEdge = target.PixelAt(268, 240);
    EXPECT_GT(atEdge.r, 30);
    EXPECT_LT(atEdge.r, 225);
    // Columns 40 and 500 are 230 away from the edge, far beyond the radius, so their colours must
    // come through unchanged.
    EXPECT_EQ(target.PixelAt(40, 240), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(target.PixelAt(500, 240), WHITE);
    EXPECT_EQ(target.PixelAt(268, 700), (Color32{0, 0, 0, 255}));  // below the blurred area
    EXPECT_EQ(target.PixelAt(271, 700), WHITE);
}

// Reading the screen back is the dear part of a blur: with a snapshot id the
// picture is taken once and kept while the id, the rectangle and the output
// stay; id 0 takes a fresh one every frame.
TEST_F(SdlRendererTest, ABlurKeepsItsPictureWhileItsSnapshotStays) {
    const auto blurOf = [](std::uint64_t snapshot, Engine::ScreenRect rect) {
        DrawCommand blur;
        blur.kind = Kind::BLUR;
        blur.rect = rect;
        blur.blurRadius = 12;
        blur.blurSnapshot = snapshot;
        return blur;
    };
    const Engine::ScreenRect top{0, 0, 540, 480};
    const DrawCommand halves[] = {Rect({0, 0, 270, 960}, {0, 0, 0, 255}), Rect({270, 0, 270, 960}, WHITE)};
    const DrawCommand red = Rect({0, 0, 540, 960}, RED);

    // The edge between the halves leaves a grey in the blurred picture that plain red could not
    // give, which makes a reused picture easy to tell from a new one.
    target.Draw(List({halves[0], halves[1], blurOf(7, top)}));
    EXPECT_EQ(target.renderer().backdropCaptures(), 1u);
    const Color32 atEdge = target.PixelAt(268, 240);
    EXPECT_GT(atEdge.r, 30);
    EXPECT_LT(atEdge.r, 225);

    target.Draw(List({red, blurOf(7, top)}));
    EXPECT_EQ(target.renderer().backdropCaptures(), 1u);
    EXPECT_EQ(target.PixelAt(268, 240), atEdge) << "the kept picture, not the red below";
    EXPECT_EQ(target.PixelAt(268, 700), RED) << "outside the blur the frame is as drawn";

    // A new id over the same rectangle takes a second picture. Everything below is red now, and an
    // even colour stays the same when blurred.
    target.Draw(List({red, blurOf(8, top)}));
    EXPECT_EQ(target.renderer().backdropCaptures(), 2u);
    EXPECT_EQ(target.PixelAt(268, 240), RED);

    // The id stays 8 and only the height changes, from 480 to 400.
    target.Draw(List({red, blurOf(8, {0, 0, 540, 400})}));
    EXPECT_EQ(target.renderer().backdropCaptures(), 3u) << "a new rectangle needs a new picture";

    // One frame without the blur is enough to lose the picture. The next frame has the same id and
    // rectangle as before and still has to capture again.
    target.Draw(List({red}));
    target.Draw(List({red, blurOf(8, {0, 0, 540, 400})}));
    EXPECT_EQ(target.renderer().backdropCaptures(), 4u) << "a picture not shown for a frame is let go";

    // Two frames with id 0 add two captures, from 4 to 6, although nothing changed between them.
    target.Draw(List({red, blurOf(0, top)}));
    target.Draw(List({red, blurOf(0, top)}));
    EXPECT_EQ(target.renderer().backdropCaptures(), 6u) << "id 0: every frame";
}

// Under a kept picture over the whole screen nothing below is seen, so the
// renderer leaves it undrawn: the frame must look the same as when it drew it.
TEST_F(SdlRendererTest, AWholeScreenBlurLooksTheSameWhenItsPictureIsKept) {
    DrawCommand blur;
    blur.kind = Kind::BLUR;
    blur.rect = {0, 0, 540, 960};
    blur.blurRadius = 12;
    blur.blurSnapshot = 3;
    // The blue rect comes after the blur, so it must be drawn in both frames, even where the
    // commands before the blur are skipped.
    const DrawList frame = List({Rect({0, 0, 270, 960}, {0, 0, 0, 255}), Rect({270, 0, 270, 960}, WHITE), blur,
                                 Rect({100, 300, 340, 200}, BLUE)});
    const auto pixels = [this] {
        std::vector<Color32> all;
        // Every seventh pixel each way gives 78 columns and 138 rows, enough to notice a missing
        // layer without reading the whole screen.
        for (int y = 0; y < 960; y += 7) {
            for (int x = 0; x < 540; x += 7) all.push_back(target.PixelAt(x, y));
        }
        return all;
    };
    target.Draw(frame);
    const std::vector<Color32> first = pixels();
    target.Draw(frame);
    EXPECT_EQ(target.renderer().backdropCaptures(), 1u);
    EXPECT_EQ(pixels(), first);
    EXPECT_EQ(target.PixelAt(270, 400), BLUE);
}

// A kept whole-screen picture and the veil right over it are kept together
// once drawn: every pixel of the frames after is as drawn the first time, at
// the screen's size and at twice it, with one veil, two or none; a new veil
// colour shows as a fresh renderer draws it.
TEST_F(SdlRendererTest, AKeptBlurUnderAVeilLooksTheSameEveryFrame) {
    struct Case {
        int width, height;
        // The whole-screen colours laid over the blur, in drawing order. An empty list puts
        // nothing between the blur and the blue rect.
        std::vector<Color32> veil;
    };
    const Case cases[] = {
        {540, 960, {{0, 0, 0, 120}}},
        {1080, 1920, {{0, 0, 0, 120}, {20, 40, 200, 60}}},
        {1080, 1920, {}},
    };
    DrawCommand blur;
    blur.kind = Kind::BLUR;
    // The rectangle is in logical units, so it covers the whole screen at both output sizes.
    blur.rect = {0, 0, 540, 960};
    blur.blurRadius = 8;
    blur.blurSnapshot = 5;
    const auto frame = [&blur](Color32 below, const std::vector<Color32>& veil) {
        // The veils have to follow the blur directly. The blue rect goes on top of them and is not
        // part of what they cover.
        std::vector<DrawCommand> commands = {Rect({0, 0, 270, 960}, below), Rect({270, 0, 270, 960}, WHITE), blur};
        for (Color32 colour : veil) commands.push_back(Rect({0, 0, 540, 960}, colour));
        commands.push_back(Rect({100, 300, 340, 200}, BLUE));
        return List(commands);
    };
    const auto samePixels = [](OffscreenTarget& a, OffscreenTarget& b) {
        const Engine::Sdl::SurfacePtr x = a.renderer().ReadPixels();
        const Engine::Sdl::SurfacePtr y = b.renderer().ReadPixels();
        // Sizes and pitch are compared first, because memcmp reads pitch times height bytes from
        // both surfaces. A failed read gives a null surface and counts as different.
        return x && y && x->h == y->h && x->pitch == y->pitch &&
               std::memcmp(x->pixels, y->pixels, static_cast<std::size_t>(x->pitch) * static_cast<std::size_t>(x->h)) == 0;
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + " wide, " + std::to_string(c.veil.size()) + " veils";
        OffscreenTarget screen(c.width, c.height);
        OffscreenTarget fresh(c.width, c.height);
        screen.Draw(frame({0, 0, 0, 255}, c.veil));
        fresh.Draw(frame({0, 0, 0, 255}, c.veil));
        // What lies below the kept picture is not seen: red there changes nothing.
        screen.Draw(frame(RED, c.veil));
        screen.Draw(frame(RED, c.veil));
        EXPECT_TRUE(samePixels(screen, fresh)) << name;
        EXPECT_EQ(screen.renderer().backdropCaptures(), 1u) << name;

        // The blur keeps its id while a veil is added, so anything stored together with the old
        // veils no longer fits. In the case without veils this goes from none to one.
        std::vector<Color32> another = c.veil;
        another.push_back({200, 0, 0, 90});
        screen.Draw(frame(RED, another));
        OffscreenTarget freshAgain(c.width, c.height);
        // The fresh target needs the black half below, since the kept picture on the other screen
        // was taken from black and not from the later red.
        freshAgain.Draw(frame({0, 0, 0, 255}, another));
        EXPECT_TRUE(samePixels(screen, freshAgain)) << name << ", another veil";
    }
}

TEST_F(SdlRendererTest, TextTakesItsColourAndAlignment) {
    const Color32 gold{250, 200, 40, 255};
    target.Draw(List({Text("Left", {20, 100, 500, 60}, Engine::TextAlign::LEFT, gold),
                      Text("Right", {20, 300, 500, 60}, Engine::TextAlign::RIGHT, gold)}));
    const Box left = Ink(target, {0, 80, 540, 100});
    const Box right = Ink(target, {0, 280, 540, 100});
    // The box runs from 20 to 20 + 500 = 520, so the left text starts near 20 and the right text
    // ends near 520. The margin of 5 allows for the space beside the glyphs.
    EXPECT_NEAR(left.left, 20, 5);
    EXPECT_LT(left.right, 200);
    EXPECT_NEAR(right.right, 520, 5);
    EXPECT_GT(right.left, 340);

    // The most covered pixels are the run's colour itself.
    int solid = 0;
    // Smoothed edge pixels mix with the background, so only pixels fully inside a stroke match
    // exactly.
    for (int y = 100; y < 160; ++y) {
        for (int x = 20; x < 200; ++x) solid += target.PixelAt(x, y) == gold ? 1 : 0;
    }
    EXPECT_GT(solid, 50);
}

TEST_F(SdlRendererTest, BoldTextIsWiderAndTexturesAreReused) {
    // This is a reference to the renderer's own cache, so size and stats below show what each Draw
    // did to it.
    Engine::Sdl::TextCache& text = target.renderer().text();
    EXPECT_GT(text.Width("Colony", 30, true), text.Width("Colony", 30, false));
    EXPECT_FLOAT_EQ(text.Width("", 30, false), 0);

    const DrawList list = List({Text("Colony", {0, 0, 540, 100}, Engine::TextAlign::CENTER),
                                Text("Colony", {0, 100, 540, 100}, Engine::TextAlign::CENTER, RED)});
    target.Draw(list);
    // The count after the first frame is the base line. Drawing the same list again must find both
    // textures and add no miss.
    const std::size_t misses = text.stats().misses;
    EXPECT_EQ(text.size(), 2u);  // one per colour
    target.Draw(list);
    EXPECT_EQ(text.stats().misses, misses);
    EXPECT_EQ(text.size(), 2u);
}

TEST(SdlRendererTextCacheTest, KeepsAtMostItsCapacityOfTextures) {
    Engine::Sdl::SdlRenderer::Options options;
    options.textCacheCapacity = 3;
    OffscreenTarget target(540, 960, options);
    // The strings n0 to n9 all differ, so each frame misses once, ten in all, and the cache must
    // drop seven textures to stay at three.
    for (int i = 0; i < 10; ++i) {
        target.Draw(List({Text(Engine::Text::Concat({"n", std::to_string(i)}), {0, 0, 540, 100}, Engine::TextAlign::CENTER)}));
    }
    EXPECT_EQ(target.renderer().text().size(), 3u);
    EXPECT_EQ(target.renderer().text().stats().misses, 10u);
}

// A red square as inline sprite 0, registered with a runtime of its own.
void RegisterRedInlineSquare() {
    // The outline is a unit square, which fills the whole place an inline sprite gets on the line.
    Engine::VectorSprites::Register(Engine::VectorSprites::InlineSpriteId(0),
                                    {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Engine::Color(1, 0, 0)}});
}

TEST(SdlRendererTextCacheTest, DrawsAtWholeOutputPixelsWithinTheFontRange) {
    Testing::TestEngine engine;
    RegisterRedInlineSquare();
    OffscreenTarget target(1080, 1920);  // two output pixels a logical one
    // An inline sprite of a huge size is a square of the clamped font size, drawn on the screen.
    DrawCommand command = Text("", {0, 0, 540, 960}, Engine::TextAlign::LEFT, RED);
    // With a sprite index set, the run shows the sprite, and its empty text does not matter.
    command.runs[0].spriteIndex = 0;
    command.runs[0].fontSize = 1e30f;
    target.Draw(List({command}));
    // This is an output pixel. At two for each logical one it is the point (270, 480), well inside
    // the clamped square.
    EXPECT_EQ(target.PixelAt(540, 960), RED);

    auto& text = target.renderer().text();
    // The layout is run with the renderer's own text cache, so the piece is measured with the same
    // font range that drawing uses.
    const auto pieces = Engine::TextLayout::Arrange(command.runs, command.rect, command.align, text);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FLOAT_EQ(pieces[0].box.w, 512 * Engine::TextLayout::SPRITE_SCALE);
    // Whole output pixels are steps of 0.5 logical ones here: 20.3 is 40.6 output pixels, rounds
    // to 41 and gives 20.5. Zero and NaN rise to one output pixel, 0.5, and huge sizes stop at
    // 512.
    const struct {
        float fontSize;
        float drawn;
    } cases[] = {{20, 20}, {20.3f, 20.5f}, {0, 0.5f}, {std::nanf(""), 0.5f}, {1e30f, 512}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(text.DrawnFontSize(c.fontSize), c.drawn) << c.fontSize;
}

// Rich text may name an inline sprite that has no picture: its place on the
// line stays blank (the text around it is drawn), never a square of the text's colour.
TEST(SdlRendererTextCacheTest, AnInlineSpriteWithoutAPictureLeavesItsPlaceBlank) {
    Testing::TestEngine engine;
    RegisterRedInlineSquare();
    OffscreenTarget target;
    // Only sprite 0 is registered, so index 9 names one without a picture.
    for (const int index : {0, 9}) {
        DrawCommand command = Text("", {10, 10, 400, 60}, Engine::TextAlign::LEFT, WHITE);
        command.runs[0].spriteIndex = index;
        Engine::TextRun price = command.runs[0];
        // The run is copied from the sprite's, so the index must go back to -1 for its text to be
        // drawn.
        price.spriteIndex = -1;
        price.text = " 75";
        command.runs.push_back(price);
        target.Draw(List({command}));
        // The area covers the columns 10 to 45 of the sprite's place. The price starts with a
        // space, which keeps its digits out of it.
        const Box icon = Ink(target, {10, 10, 36, 60});
        const Box all = Ink(target, {10, 10, 400, 60});
        EXPECT_GT(all.count, icon.count + 50) << index << ": the price is drawn";
        if (index == 0) {
            EXPECT_GT(icon.count, 200) << "a registered picture is drawn";
        } else {
            // The run is white, so a square in the text's colour would show up here as ink.
            EXPECT_EQ(icon.count, 0) << "nothing where a missing picture would go";
        }
    }
}

TEST(SdlRendererSpriteTest, DrawsImagesFromResourcesAndStandsInForMissingOnes) {
    Testing::TempDir resources;
    // The folder must exist before the image is saved, as IMG_SavePNG does not create folders.
    std::filesystem::create_directories(resources / "Art");
    {
        // Left half red, right half blue.
        Engine::Sdl::SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_Rect left{0, 0, 4, 8};
        SDL_Rect right{4, 0, 4, 8};
        SDL_FillRect(image.get(), &left, SDL_MapRGBA(image->format, 255, 0, 0, 255));
        SDL_FillRect(image.get(), &right, SDL_MapRGBA(image->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(image.get(), (resources / "Art/flag.png").c_str()), 0);
    }
    Engine::Sdl::SdlRenderer::Options options;
    options.resourceRoots = {resources.path()};
    OffscreenTarget target(540, 960, options);

    DrawCommand sprite;
    sprite.kind = Kind::SPRITE;
    // The id is the path below a resource root without its ending: this one finds Art/flag.png.
    sprite.spriteId = "Art/flag";
    sprite.color = WHITE;
    sprite.rect = {100, 100, 160, 160};
    DrawCommand missing = sprite;
    missing.spriteId = "Art/none";
    missing.color = GREEN;
    // With no image to load, a rect in the command's own colour and corner radius takes the
    // sprite's place.
    missing.rect = {300, 100, 160, 160};
    missing.cornerRadius = 40;
    DrawCommand tinted = sprite;
    tinted.rect = {100, 400, 160, 160};
    tinted.color = {255, 255, 255, 0};
    target.Draw(List({sprite, missing, tinted}));

    // The 8 pixel image is stretched to 160, 20 for each pixel, so red covers columns 100 to 179
    // and blue 180 to 259.
    EXPECT_EQ(target.PixelAt(120, 180), RED);
    EXPECT_EQ(target.PixelAt(240, 180), BLUE);
    EXPECT_EQ(target.PixelAt(380, 180), GREEN);
    // The corner's centre is (340, 140), about 54 away from this point and so beyond the radius of
    // 40.
    EXPECT_EQ(target.PixelAt(302, 102), BACKGROUND);  // the stand-in's rounded corner
    EXPECT_EQ(target.PixelAt(120, 480), BACKGROUND);  // fully transparent tint
}

TEST(SdlRendererFileTest, SavesAPngThatLoadsBack) {
    Testing::TempDir folder;
    OffscreenTarget target;
    target.Draw(List({Rect({0, 0, 270, 480}, RED)}));
    const auto path = folder / "frame.png";
    ASSERT_TRUE(target.SavePng(path));

    Engine::Sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    // The loaded file may have another pixel layout. Converting it gives the four bytes for each
    // pixel that the reader below counts on.
    Engine::Sdl::SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto at = [&](int x, int y) {
        Color32 color;
        Uint32 value = 0;
        // Rows are found by pitch, since a surface row can be longer than its width times 4.
        SDL_memcpy(&value, static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4, 4);
        SDL_GetRGBA(value, pixels->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    };
    EXPECT_EQ(at(100, 100), RED);
    EXPECT_EQ(at(400, 800), BACKGROUND);

    // A missing folder is not created: the save reports failure through its result.
    EXPECT_FALSE(target.SavePng(folder / "no-such-folder" / "frame.png"));
}

TEST(SdlRendererFileTest, OtherTargetSizesShowTheWholeScreenScaled) {
    OffscreenTarget half(270, 480);
    // The scale is 0.5, so the rect lands on output columns 135 to 269 and rows 240 to 479.
    half.Draw(List({Rect({270, 480, 270, 480}, RED)}));
    EXPECT_EQ(half.PixelAt(200, 400), RED);
    EXPECT_EQ(half.PixelAt(100, 100), BACKGROUND);
    Engine::Sdl::SurfacePtr shot = half.renderer().ReadPixels();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 270);

    // A square output shows the portrait screen in the middle, black beside it.
    OffscreenTarget square(960, 960);
    // The screen keeps its shape at 540 wide, which leaves (960 - 540) / 2 = 210 black columns on
    // each side. Output pixel (215, 5) is therefore logical (5, 5), inside the red square.
    square.Draw(List({Rect({0, 0, 10, 10}, RED)}));
    EXPECT_EQ(square.PixelAt(100, 480), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(square.PixelAt(860, 480), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(square.PixelAt(480, 480), BACKGROUND);
    EXPECT_EQ(square.PixelAt(215, 5), RED);
    shot = square.renderer().ReadPixels();
    ASSERT_NE(shot, nullptr);
    // The picture read back has only the screen's 540 columns, without the black bars.
    EXPECT_EQ(shot->w, 540);
}

TEST(SdlRendererFontTest, MissingFontsNameThePackage) {
    Testing::TempDir empty;
    try {
        Engine::Sdl::TextCache::FindFonts({empty.path()});
        // Reaching this line means that no exception came. The message has to name both the
        // package to install and the folder that was searched.
        FAIL() << "no fonts there";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("fonts-dejavu-core"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(empty.path().string()), std::string::npos);
    }
}

}  // namespace
