/*
 * Steps a headless engine over small UI scenes and checks the draw list that comes out: which
 * commands, in which order, and with which rectangles, colours and sizes. The scenes are built
 * with UITestScene, whose main canvas has a scale factor of 0.5, so the expected pixel sizes are
 * half the canvas units set. Describe turns a list into strings to compare its order, and Find
 * picks out one command for its details. The list is read after a Step, which draws the changes
 * made since the last one.
 */
#include "Engine/UI/UISystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/UI/Blur.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UIText.h"
#include "UITestScene.h"

namespace {

using Engine::Color;
using Engine::DrawCommand;
using Engine::Image;

// Each image is told apart by its red channel.
Image* Tagged(Image* image, int tag) {
    // The tag comes back as the red value in Describe, so 10 reads as RECT 10. It must lie in 0 to
    // 255, or the cast wraps it onto another tag.
    image->color = Color::FromBytes(static_cast<std::uint8_t>(tag), 0, 0);
    return image;
}

std::vector<std::string> Describe(const Engine::DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::RECT: out.push_back("RECT " + std::to_string(c.color.r)); break;
            case DrawCommand::Kind::SPRITE: out.push_back("SPRITE " + c.spriteId); break;
            case DrawCommand::Kind::TEXT: out.push_back("TEXT"); break;
            case DrawCommand::Kind::PUSH_CLIP: out.push_back("PUSH_CLIP"); break;
            case DrawCommand::Kind::POP_CLIP: out.push_back("POP_CLIP"); break;
            case DrawCommand::Kind::BLUR: out.push_back("BLUR"); break;
            case DrawCommand::Kind::TRIANGLES: out.push_back("TRIANGLES"); break;
        }
    }
    return out;
}

// Gives the first match, or null when nothing of that kind was drawn. The pointer leads into the
// list's own commands, so it must be used before the list changes.
const DrawCommand* Find(const Engine::DrawList& list, DrawCommand::Kind kind) {
    for (const DrawCommand& c : list.commands) {
        if (c.kind == kind) return &c;
    }
    return nullptr;
}

TEST(UIDrawTest, CanvasesInSortingOrderTreesInHierarchyOrder) {
    Testing::UITestScene scene;
    // The HUD canvas below keeps its default order and has to sort under this 1: RECT 20 comes
    // first although its canvas is created second.
    scene.canvas->sortingOrder = 1;
    Image* panel = Tagged(scene.Box("panel", {540, 960}, {800, 800}), 10);
    Tagged(scene.Box("first child", {0, 0}, {100, 100}, panel->rectTransform()), 11);
    // An inactive object and, on the next line, a disabled component are two separate ways to hide
    // an image, so neither 99 nor 98 may appear in the list.
    Tagged(scene.Box("hidden child", {0, 0}, {100, 100}, panel->rectTransform()), 99)->gameObject()->SetActive(false);
    Tagged(scene.Box("disabled graphic", {0, 0}, {100, 100}, panel->rectTransform()), 98)->SetEnabled(false);
    Tagged(scene.Box("second child", {0, 0}, {100, 100}, panel->rectTransform()), 12);
    Tagged(scene.Box("after panel", {100, 100}, {100, 100}), 13);

    auto* lowerObject = Engine::GameObject::Create("HUD");
    lowerObject->AddComponent<Engine::Canvas>()->SetScaleFactor(0.5f);
    Tagged(scene.Box("hud", {0, 0}, {100, 100}, lowerObject->GetComponent<Engine::RectTransform>()), 20);

    // A nested canvas with its own sorting order leaves its parent's tree.
    Image* popup = Tagged(scene.Box("popup", {0, 0}, {100, 100}, panel->rectTransform()), 30);
    auto* own = popup->gameObject()->AddComponent<Engine::Canvas>();
    // The popup is still a child of the panel, yet RECT 30 comes after RECT 13, because its order
    // of 5 is weighed against the main canvas's 1.
    own->overrideSorting = true;
    own->sortingOrder = 5;

    scene.engine.Step();
    EXPECT_EQ(Describe(scene.engine.runtime().drawList()),
              (std::vector<std::string>{"RECT 20", "RECT 10", "RECT 11", "RECT 12", "RECT 13", "RECT 30"}));

    // A disabled canvas hides its whole tree, nested ones included.
    scene.canvas->SetEnabled(false);
    own->SetEnabled(false);
    scene.engine.Step();
    EXPECT_EQ(Describe(scene.engine.runtime().drawList()), (std::vector<std::string>{"RECT 20"}));
}

// The renderer keeps a blurred picture while the snapshot stays: a new one is
// asked for each time the blur is shown again, or refreshed.
TEST(UIDrawTest, ABlurAsksForANewPictureWhenShownAgainOrRefreshed) {
    Testing::UITestScene scene;
    Engine::RectTransform* backdrop = scene.Rect("blur", {1080, 1920});
    auto* blur = backdrop->gameObject()->AddComponent<Engine::Blur>();
    // Each call steps one frame, so two calls in a row compare two successive frames. A result of
    // 0 stands for no blur command, which is why the first picture is checked not to be 0.
    const auto snapshot = [&] {
        scene.engine.Step();
        const DrawCommand* command = Find(scene.engine.runtime().drawList(), DrawCommand::Kind::BLUR);
        return command != nullptr ? command->blurSnapshot : 0;
    };
    const std::uint64_t first = snapshot();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(snapshot(), first);

    backdrop->gameObject()->SetActive(false);
    EXPECT_EQ(snapshot(), 0u) << "hidden: no blur drawn";
    backdrop->gameObject()->SetActive(true);
    const std::uint64_t second = snapshot();
    EXPECT_NE(second, first);
    EXPECT_EQ(snapshot(), second);

    // Here the blur stays shown, so the refresh alone has to change the number.
    blur->RefreshBackdrop();
    EXPECT_NE(snapshot(), second);

    // No frame is stepped after this: the components are asked directly, so a new blur must have
    // its own number before it is first drawn.
    auto* other = scene.Rect("other", {100, 100})->gameObject()->AddComponent<Engine::Blur>();
    EXPECT_NE(other->snapshot(), blur->snapshot()) << "each blur its own picture";
}

TEST(UIDrawTest, GroupsFadeMasksClipAndGraphicsDrawTheirKind) {
    Testing::UITestScene scene;
    Image* panel = Tagged(scene.Box("panel", {540, 960}, {800, 800}), 10);
    auto* group = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
    // The group fades its own image and what lies under it: an alpha of 255 becomes 127.5, rounded
    // to 128, for the panel and for the grey text run alike.
    group->alpha = 0.5f;
    Image* window = Tagged(scene.Box("window", {0, 0}, {400, 400}, panel->rectTransform()), 40);
    // The window still clips its children but draws nothing itself, so no RECT 40 stands beside
    // PUSH_CLIP.
    window->gameObject()->AddComponent<Engine::Mask>()->showMaskGraphic = false;
    Image* bar = Tagged(scene.Box("bar", {0, 0}, {400, 40}, window->rectTransform()), 41);
    bar->type = Image::Type::FILLED;
    bar->fillAmount = 0.25f;
    bar->cornerRadius = 10;
    Image* icon = scene.Box("icon", {0, 0}, {64, 64}, panel->rectTransform());
    icon->sprite = "Ondara/Sprites/gem";
    auto* label = scene.Rect("label", {600, 100}, panel->rectTransform())->gameObject()->AddComponent<Engine::UIText>();
    label->text = "1.5 <color=#666666><size=80%>/sec</size></color>";
    label->fontSize = 40;
    label->color = Color::white();
    Engine::RectTransform* backdrop = scene.Rect("blur", {1080, 1920});
    // Anchors in opposite corners with no size delta stretch the backdrop over the whole canvas,
    // whatever fixed size it was created with.
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<Engine::Blur>()->blurRadius = 16;

    scene.engine.Step();
    const Engine::DrawList& list = scene.engine.runtime().drawList();
    EXPECT_EQ(Describe(list), (std::vector<std::string>{"RECT 10", "PUSH_CLIP", "RECT 41", "POP_CLIP",
                                                         "SPRITE Ondara/Sprites/gem", "TEXT", "BLUR"}));
    EXPECT_EQ(list.commands[0].color.a, 128);
    const DrawCommand& clip = list.commands[1];
    // The panel's centre at 540, 960 units is pixel 270, 480, and the window shares it. Its 400
    // units make 200 pixels, so the corner lies at 270 - 100 = 170 and 480 - 100 = 380.
    EXPECT_EQ(clip.rect, (Engine::ScreenRect{170, 380, 200, 200}));
    const DrawCommand& filled = list.commands[2];
    EXPECT_EQ(filled.fillAmount, 0.25f);
    EXPECT_EQ(filled.cornerRadius, 5);  // canvas units to pixels
    // This is the full bar, 400 x 40 units halved. The fill of a quarter travels as its own
    // fraction and does not narrow the rectangle.
    EXPECT_EQ(filled.rect, (Engine::ScreenRect{170, 470, 200, 20}));

    const DrawCommand* text = Find(list, DrawCommand::Kind::TEXT);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->runs.size(), 2u);
    EXPECT_EQ(text->runs[0].text, "1.5 ");
    // The label's 40 is halved to 20, and the 80 percent of the second run is taken from that,
    // giving 16.
    EXPECT_EQ(text->runs[0].fontSize, 20);
    EXPECT_EQ(text->runs[1].text, "/sec");
    EXPECT_EQ(text->runs[1].fontSize, 16);
    EXPECT_EQ(text->runs[1].color, (Engine::Color32{0x66, 0x66, 0x66, 128}));  // faded with its group
    const DrawCommand* blur = Find(list, DrawCommand::Kind::BLUR);
    EXPECT_EQ(blur->rect, (Engine::ScreenRect{0, 0, 540, 960}));
    // The radius of 16 is in canvas units too, so it is halved like the lengths.
    EXPECT_EQ(blur->blurRadius, 8);
    // The text keeps what the game set, tags and all.
    EXPECT_EQ(label->text, "1.5 <color=#666666><size=80%>/sec</size></color>");
}

}  // namespace
