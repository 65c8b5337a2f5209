// Every label of the game scene, with each panel open in turn and in every
// language, laid out by the SDL renderer's own fonts at the window's two sizes:
// its text must lie inside its rectangle (no line running out of a button, no
// wrapped row spilling onto the next one). Screenshots of a few panels in
// German and Japanese go to the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "support/ShownTexts.h"
#include "support/TempDir.h"

namespace {

using Ondara::App::GameApp;

// The part of a text's layout that lies outside its rectangle, as text; empty when it fits.
std::string Overflow(const Engine::DrawCommand& command, Engine::TextMeasurer& measurer) {
    std::vector<Engine::TextRun> runs = command.runs;
    const std::vector<Engine::TextLayout::Piece> pieces =
        command.fitToRect ? Engine::TextLayout::Fit(runs, command.rect, command.align, measurer, command.minFontSize)
                          : Engine::TextLayout::Arrange(runs, command.rect, command.align, measurer);
    // Half a pixel either way is rounding, not a text out of its box.
    constexpr float SLACK = 1;
    const Engine::ScreenRect& rect = command.rect;
    float left = rect.x, top = rect.y, right = rect.x + rect.w, bottom = rect.y + rect.h;
    for (const auto& piece : pieces) {
        left = std::min(left, piece.box.x);
        top = std::min(top, piece.box.y);
        right = std::max(right, piece.box.x + piece.box.w);
        bottom = std::max(bottom, piece.box.y + piece.box.h);
    }
    if (left >= rect.x - SLACK && top >= rect.y - SLACK && right <= rect.x + rect.w + SLACK && bottom <= rect.y + rect.h + SLACK) return "";
    const auto number = [](float value) { return std::to_string(static_cast<int>(std::lround(value))); };
    return "laid out " + number(right - left) + " x " + number(bottom - top) + " in a box of " + number(rect.w) + " x " + number(rect.h);
}

// Every drawn text of the UI, checked against one measurer.
class FitVisitor final : public Engine::UISystem::Visitor {
public:
    FitVisitor(Engine::TextMeasurer& measurer, std::string place, std::set<std::string>& faults)
        : measurer(measurer), place(std::move(place)), faults(faults) {}

    void Visit(const Engine::UISystem::Element& element) override {
        const auto* text = dynamic_cast<const Engine::UIText*>(element.graphic);
        if (text == nullptr || !element.drawn || element.alpha <= 0 || text->text.empty() || text->color.a <= 0) return;
        Engine::DrawList list;
        text->AppendDrawCommands(element.quad, element.alpha, list);
        for (const Engine::DrawCommand& command : list.commands) {
            const std::string overflow = Overflow(command, measurer);
            if (!overflow.empty()) {
                faults.insert(place + " " + Testing::ObjectPath(*text->gameObject()) + " \"" + text->text + "\": " + overflow);
            }
        }
    }
    void PushClip(const Engine::ScreenRect&) override {}
    void PopClip() override {}

private:
    Engine::TextMeasurer& measurer;
    std::string place;
    std::set<std::string>& faults;
};

TEST(TextFitTest, EveryLabelFitsItsBoxInEveryLanguageAtBothWindowSizes) {
    Testing::TempDir data;
    GameApp app({true, 0, data.path().string(), ""});
    for (int i = 0; i < 4 * 60; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
    ASSERT_TRUE(Ondara::SceneHelper::IsGameScene());
    auto* localization = Ondara::Localization::LocalizationManager::Instance;
    auto* navigator = Ondara::GameSceneManager::Instance;
    ASSERT_NE(localization, nullptr);
    ASSERT_NE(navigator, nullptr);

    struct Size {
        const char* name;
        std::unique_ptr<Engine::Sdl::OffscreenTarget> target;
    };
    std::vector<Size> sizes;
    sizes.push_back({"540x960", std::make_unique<Engine::Sdl::OffscreenTarget>(540, 960)});
    sizes.push_back({"1080x1920", std::make_unique<Engine::Sdl::OffscreenTarget>(1080, 1920)});
    // A first drawing gives each renderer its scale and the game's fallback fonts.
    for (Size& size : sizes) size.target->Draw(app.runtime().drawList());

    const std::filesystem::path shots = std::filesystem::current_path() / "text-fit";
    std::filesystem::create_directories(shots);
    const std::set<std::string> photographed{"colonies", "research", "settingsstats", "settingstimetravel", "welcome back", "shipping", "language"};
    std::set<std::string> faults;
    for (const char* code : {"en", "de", "ru", "zh-Hans", "ja", "ko"}) {
        localization->ChangeLanguage(code);
        for (const std::string& panel : Testing::PanelNames()) {
            navigator->OpenScene(navigator->GetScene(panel), true);
            for (int i = 0; i < 40; ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
            for (Size& size : sizes) {
                FitVisitor visitor(size.target->renderer().text(), std::string(code) + " " + size.name + " " + panel + ":", faults);
                Engine::UISystem::Of(app.runtime()).Walk(visitor);
            }
            if ((std::string(code) == "de" || std::string(code) == "ja") && photographed.contains(panel)) {
                sizes[0].target->Draw(app.runtime().drawList());
                sizes[0].target->SavePng(shots / (std::string(code) + "-" + panel + ".png"));
            }
        }
    }
    localization->ChangeLanguage("en");
    std::string listed;
    for (const std::string& fault : faults) listed += "\n    " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts out of their boxes:" << listed;
    app.Shutdown();
}

}  // namespace
