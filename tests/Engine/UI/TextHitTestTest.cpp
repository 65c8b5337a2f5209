#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Render/TextLayout.h"
#include "Engine/UI/TextHitTest.h"
#include "Engine/UI/UIText.h"
#include "UITestScene.h"

namespace Testing {
namespace {

// Every glyph 10 px wide, lines 20 px high, whatever the size.
class FixedMeasurer final : public Engine::TextMeasurer {
public:
    float Width(const std::string& text, float, bool) override { return 10.0f * static_cast<float>(text.size()); }
    float LineHeight(float, bool) override { return 20; }
};

TEST(TextHitTest, ATapFindsTheLinkLaidOutUnderItAndNothingBesideIt) {
    UITestScene scene;
    // 400 x 40 px at the screen's top left corner: one line, left aligned, centred vertically (y 10 to 30).
    Engine::Image* box = scene.Box("Text", {400, 1880}, {800, 80});
    Engine::GameObject* object = box->gameObject();
    auto* text = object->AddComponent<Engine::UIText>();
    text->alignment = Engine::TextAlign::LEFT;
    text->text = "Read <link=\"https://a.example\">terms</link> and <link=\"https://b.example\">privacy</link>";
    FixedMeasurer measurer;
    // "Read " is 0..50, "terms" 50..100, " and " 100..150, "privacy" 150..220.
    const struct {
        float x;
        float y;
        std::optional<std::string> link;
    } table[] = {{60, 20, "https://a.example"}, {99, 12, "https://a.example"}, {170, 25, "https://b.example"},
                 {20, 20, std::nullopt},      {120, 20, std::nullopt},       {300, 20, std::nullopt},
                 {60, 35, std::nullopt}};
    for (const auto& row : table) {
        EXPECT_EQ(Engine::TextHitTest::LinkAt(*text, {row.x, row.y}, measurer), row.link) << row.x << "," << row.y;
    }
}

}  // namespace
}  // namespace Testing
