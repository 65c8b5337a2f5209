/*
 * Taps at four places on a line of rich text and checks that only the web link is opened, while
 * the file and mail links are left alone with a warning each. The positions follow from the fixed
 * glyph width of the headless layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Links/RichTextLinkOpener.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

// A headless tap on a laid-out text: a glyph is half its size wide there.
TEST(RichTextLinkOpenerTest, OpensOnlyTheWebLinkTappedAndLeavesOtherSchemes) {
    TestEngine engine;
    auto* canvas = Engine::UIFactory::MakeCanvas("Canvas", 0);
    // With a scale of 1 the layout units are screen pixels, so the glyph positions worked out
    // below can be used as tap positions.
    canvas->gameObject()->GetComponent<Engine::Canvas>()->SetScaleFactor(1);
    auto* rect = Engine::UIFactory::MakeBox("Links", canvas, 0, 0, 540, 40);
    auto* text = Engine::UIFactory::AddText(rect, "", 20, {});
    text->alignment = Engine::TextAlign::LEFT;
    // 10 px a glyph: "Visit " 0..60, "site" 60..100, " or " 100..140, "file" 140..180, " " , "mail" 190..230.
    text->text = "Visit <link=\"https://ondara.example/help\">site</link> or <link=\"file:///etc/passwd\">file</link> "
                 "<link=\"mailto:a@b.example\">mail</link>";
    auto* opener = rect->gameObject()->AddComponent<Ondara::RichTextLinkOpener>();
    EXPECT_TRUE(text->raycastTarget) << "the text takes taps";
    // The frame is run before the rectangle is read for the tap height.
    engine.Step();
    const float top = rect->screenRect().y;

    LogCapture log;
    Engine::PointerEventData tap;
    const struct {
        float x;
        std::optional<std::string> opened;
    } table[] = {{30, std::nullopt}, {80, "https://ondara.example/help"}, {160, std::nullopt}, {210, std::nullopt}};
    // The last opened address stays set after a tap, so a tap counts as opening something only if
    // it changes. The tap at 160 finds the address from the tap at 80 still there and is read as
    // having opened nothing. The height of 20 is the middle of the 40 high box.
    for (const auto& row : table) {
        const auto before = Engine::Application::lastOpenedURL();
        tap.position = {row.x, top + 20};
        opener->OnPointerClick(tap);
        const auto after = Engine::Application::lastOpenedURL();
        EXPECT_EQ(after != before ? after : std::nullopt, row.opened) << row.x;
    }
    EXPECT_TRUE(log.Contains(Engine::Log::Level::WARNING, "file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::WARNING, "mailto:a@b.example"));
}

}  // namespace
}  // namespace Testing
