// The language page played through the desktop host: settings, Language,
// Russian, then Japanese; the HUD and the panels change at once, the check
// mark follows, and a restart comes back in the chosen language.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "support/TempDir.h"

namespace {

using Ondara::GameSceneManager;
using Testing::PlayStep;
using Testing::PushMouse;

constexpr int GAME_FRAMES_PER_DRAWN_FRAME = Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME;

using Testing::PanelPart;
using Testing::TapHudButton;
using Testing::TapPanel;

// Above the panels' cards: the overlay there closes the open panel.
void TapOutsideThePanel() {
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 40);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 40);
}

std::string Text(const std::string& panel, const std::string& path) {
    Engine::Transform* part = PanelPart(panel, path);
    const auto* text = part != nullptr ? part->gameObject()->GetComponent<Engine::UIText>() : nullptr;
    return text != nullptr ? text->text : "";
}

std::string HudText(const std::string& path) {
    for (Engine::GameObject* root : Engine::Runtime::Current()->objects().RootObjects()) {
        if (Engine::Transform* found = root->transform()->Find(path)) {
            if (const auto* text = found->gameObject()->GetComponent<Engine::UIText>()) return text->text;
        }
    }
    return "";
}

std::string Selected() {
    const auto* locale = Engine::Localization::LocalizationSettings::Current().SelectedLocale();
    return locale != nullptr ? locale->code : "";
}

bool Checked(const std::string& code) {
    Engine::Transform* check = PanelPart("language", "Background/Language_" + code + "/Check");
    return check != nullptr && check->gameObject()->activeSelf();
}

// What one step saw.
struct Seen {
    std::string language;
    std::string research;  // the HUD's research button
    std::string title;     // the language page's title
    bool checked = false;
};

Seen Look(const std::string& code) {
    return {Selected(), HudText("BottomHud/BottomBar/ResearchButton/Label"), Text("language", "Background/Title"), Checked(code)};
}

void Play(const Testing::TempDir& data, const std::filesystem::path& shots, std::vector<PlayStep> steps) {
    Testing::PlayedGame game(data, shots);
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);
}

TEST(LanguagePlay, SwitchingToRussianAndJapaneseChangesEveryTextAtOnceAndSurvivesARestart) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "language-play";
    std::filesystem::create_directories(shots);

    Seen english, russian, japanese;
    std::string russianMenuTitle, storedAfterRussian;
    bool pageOpened = false, russianHud = false;
    Play(data, shots,
         {
             {"01-policy", 3.5, {}, {}},
             {"02-accepted", 0.5, [] { PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
             {"03-settings-menu", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); }, {}},
             {"04-language-page", 0.8, [] { TapPanel("settingsmain", "Background/LanguageButton"); },
              [&] {
                  pageOpened = GameSceneManager::Instance->CheckSceneOpen("language");
                  english = Look("en");
              }},
             {"05-russian", 0.8, [] { TapPanel("language", "Background/Language_ru"); },
              [&] {
                  russian = Look("ru");
                  storedAfterRussian = Ondara::Storage::LocalDatabase::Instance->GetString(Ondara::Storage::LocalData::Language);
              }},
             {"06-russian-menu", 0.8, [] { TapPanel("language", "Background/BackButton"); },
              [&] { russianMenuTitle = Text("settingsmain", "Background/Title"); }},
             {"07-russian-hud", 1.0, [] { TapOutsideThePanel(); },
              [&] { russianHud = HudText("BottomHud/BottomBar/SettingsButton/Label") == "Опции"; }},
             {"08-settings-again", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); }, {}},
             {"09-language-again", 0.8, [] { TapPanel("settingsmain", "Background/LanguageButton"); }, {}},
             {"10-japanese", 0.8, [] { TapPanel("language", "Background/Language_ja"); }, [&] { japanese = Look("ja"); }},
             {"11-japanese-hud", 1.0, [] { TapOutsideThePanel(); }, {}},
             {"12-last", 0.1, {}, {}},  // the play ends before its last step's screenshot
         });
    EXPECT_TRUE(pageOpened);
    EXPECT_EQ(english.language, "en");
    EXPECT_EQ(english.research, "Research");
    EXPECT_EQ(english.title, "Language");
    EXPECT_TRUE(english.checked);

    EXPECT_EQ(russian.language, "ru");
    EXPECT_EQ(storedAfterRussian, "ru");
    EXPECT_EQ(russian.research, "Наука") << "the HUD follows at once";
    EXPECT_EQ(russian.title, "Язык");
    EXPECT_TRUE(russian.checked);
    EXPECT_EQ(russianMenuTitle, "Настройки");
    EXPECT_TRUE(russianHud);

    EXPECT_EQ(japanese.language, "ja");
    EXPECT_EQ(japanese.research, "研究");
    EXPECT_EQ(japanese.title, "言語");
    EXPECT_TRUE(japanese.checked);

    // A new run on the same data starts in Japanese.
    Seen restarted;
    Play(data, shots,
         {
             {"13-restarted", 2.0, {}, {}},
             {"14-settings", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); }, {}},
             {"15-language-after-restart", 0.8, [] { TapPanel("settingsmain", "Background/LanguageButton"); },
              [&] { restarted = Look("ja"); }},
             {"16-last", 0.1, {}, {}},
         });
    EXPECT_EQ(restarted.language, "ja");
    EXPECT_EQ(restarted.research, "研究");
    EXPECT_TRUE(restarted.checked);
    EXPECT_FALSE(Checked("ru"));
    Engine::Log::CloseFile();
    EXPECT_TRUE(std::filesystem::exists(shots / "07-russian-hud.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "11-japanese-hud.png"));
}

}  // namespace
