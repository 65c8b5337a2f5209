// The language page played through the desktop host: settings, Language,
// Russian, then Japanese; the HUD and the panels change at once, the check
// mark follows, and a restart comes back in the chosen language.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Engine/World/Camera.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/World/Collider.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "support/ShownTexts.h"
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
    // The press and the release follow each other at the same point, so together they make one
    // click.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 40);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 40);
}

// Gives an empty string when the part is not found or has no UIText, so a wrong path shows up as a
// text mismatch in the test's checks.
std::string Text(const std::string& panel, const std::string& path) {
    Engine::Transform* part = PanelPart(panel, path);
    const auto* text = part != nullptr ? part->gameObject()->GetComponent<Engine::UIText>() : nullptr;
    return text != nullptr ? text->text : "";
}

// Tries the path under each root object in turn. The first match that has a UIText wins; a match
// without one is passed over, and no match at all gives an empty string.
std::string HudText(const std::string& path) {
    for (Engine::GameObject* root : Engine::Runtime::Current()->objects().RootObjects()) {
        if (Engine::Transform* found = root->transform()->Find(path)) {
            if (const auto* text = found->gameObject()->GetComponent<Engine::UIText>()) return text->text;
        }
    }
    return "";
}

// Empty while no locale is selected.
std::string Selected() {
    const auto* locale = Engine::Localization::LocalizationSettings::Current().SelectedLocale();
    return locale != nullptr ? locale->code : "";
}

// The code is part of the row's name, so "ru" looks at Background/Language_ru/Check. A missing row
// reads as unchecked, and only the mark's own active flag counts, not that of its parents.
bool Checked(const std::string& code) {
    Engine::Transform* check = PanelPart("language", "Background/Language_" + code + "/Check");
    return check != nullptr && check->gameObject()->activeSelf();
}

// What one step saw.
struct Seen {
    std::string language;
    std::string research;  // the HUD's research button
    std::string title;     // the language page's title
    // Belongs to the row whose code was given to Look, which need not be the selected language.
    bool checked = false;
};

// Takes all four readings at one moment, in the order of Seen's fields. The title and the mark
// come from the language page, so call it from a step that has that page open.
Seen Look(const std::string& code) {
    return {Selected(), HudText("BottomHud/BottomBar/ResearchButton/Label"), Text("language", "Background/Title"), Checked(code)};
}

// Plays one whole run of the game, from start to shutdown. The data folder belongs to the caller,
// so a second call with the same folder acts as a restart. A failed assertion leaves only this
// helper: the calling test goes on to its own checks with whatever the steps had read by then.
void Play(const Testing::TempDir& data, const std::filesystem::path& shots, std::vector<PlayStep> steps) {
    Testing::PlayedGame game(data, shots);
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);
}

// Where the tap area of a tagged building shows in the window.
Engine::Vector3 BuildingOnScreen(const std::string& tag) {
    Engine::GameObject* area = Engine::GameObject::FindWithTag(tag);
    // The point for a missing building lies just outside the window, left of and above its corner.
    if (area == nullptr) return {-1, -1, 0};
    const auto* box = area->GetComponent<Engine::BoxCollider>();
    // The box's centre is a local point, so it goes through the object's transform into the world
    // and then through the main camera into the window.
    return Engine::Camera::main()->WorldToScreenPoint(area->transform()->TransformPoint(box->center));
}

// What the player reads after a change to one language, panel by panel.
struct Reading {
    std::string code;
    // Filled by different steps: the first two with the colony panel open, the next two with the
    // research panel open. languageTitle is set only when the language was picked on the page.
    std::string colonies, colonySlot, research, tier, languageTitle;
    // Each entry is the label's object path and the reason. Being a set, it keeps a label that
    // fails the same way in several steps only once.
    std::set<std::string> foreign;  // shown labels that are not in that language
};

// Every shown label that holds a word the language's table does not.
void CollectForeign(Reading& reading, const std::string& texts, const std::string& english, bool latinIsForeign) {
    // Goes through the shown labels of the whole running game and not of one panel, so the HUD is
    // checked along with whatever panel is open. It only adds to the set, so faults from all steps
    // of a language gather in one Reading.
    for (const Engine::UIText* label : Testing::ShownLabels(*Engine::Runtime::Current())) {
        if (const auto why = Testing::NotInLanguage(label->text, texts, english, latinIsForeign)) {
            reading.foreign.insert(Testing::ObjectPath(*label->gameObject()) + ": " + *why);
        }
    }
}

// The colony building: pressed on one step, released on the next, as a click.
PlayStep PressBuilding(const std::string& name) {
    // The point is worked out when the step runs and not when the list is built, because the game
    // and its camera do not exist yet at that time.
    return {name, 0.1, [] {
                const Engine::Vector3 at = BuildingOnScreen("colonies");
                PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
            },
            {}};
}
PlayStep ReleaseBuilding(const std::string& name, std::function<void()> end) {
    // Works the point out afresh, so the release still meets the building if the view moved after
    // the press. The end callback then reads the panel that the click opened.
    return {name, 0.9, [] {
                const Engine::Vector3 at = BuildingOnScreen("colonies");
                PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
            },
            std::move(end)};
}

// English, then German, then Japanese, then English again, each picked on the
// language page: the page itself changes at once, and the colony and research
// panels, opened after each change, show every label in the new language.
TEST(LanguagePlay, EnglishGermanAndJapaneseReachEveryLabelOfTheLanguageColonyAndResearchPanels) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "language-switch-play";
    std::filesystem::create_directories(shots);
    const std::string english = Testing::TableTexts("en");

    struct Language {
        const char* code;
        // True only for Japanese: German and English are themselves written in Latin letters, so
        // Latin text proves nothing there.
        bool latinIsForeign;
        Reading reading;
    };
    // The steps below keep references to the Reading inside these elements, so the vector must not
    // grow or move before Play returns.
    std::vector<Language> languages{{"en", false, {}}, {"de", false, {}}, {"ja", true, {}}};
    std::vector<PlayStep> steps{
        {"01-policy", 3.5, {}, {}},
        {"02-accepted", 0.5, [] { PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
    };
    // Counts the rounds and numbers the screenshots. It is raised while the prefix is built: the
    // rounds get "0-en-", "1-de-" and "2-ja-", and the check after it already sees 1, 2 and 3.
    int index = 0;
    for (Language& language : languages) {
        Reading& reading = language.reading;
        reading.code = language.code;
        const std::string texts = Testing::TableTexts(language.code);
        const bool latin = language.latinIsForeign;
        const std::string prefix = std::to_string(index++) + "-" + language.code + "-";
        // The first round tests the language the game starts in, so it skips the page: the code is
        // "en" and index is 1. An "en" entry later in the list would be picked on the page like
        // the others.
        if (std::string(language.code) != "en" || index > 1) {
            steps.push_back({prefix + "settings", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); }, {}});
            steps.push_back({prefix + "language-page", 0.8, [] { TapPanel("settingsmain", "Background/LanguageButton"); }, {}});
            // Captured by value below, like the tables and the flag, because the steps run long
            // after this pass of the loop has ended. Only the Reading is held by reference.
            const std::string row = std::string("Background/Language_") + language.code;
            steps.push_back({prefix + "picked", 0.8, [row] { TapPanel("language", row); }, [&reading, texts, english, latin] {
                                 // Read on the page that was open during the pick, without opening
                                 // it again, so it shows that the title changes in place.
                                 reading.languageTitle = Text("language", "Background/Title");
                                 CollectForeign(reading, texts, english, latin);
                             }});
            // The page must be gone before the building is pressed, since the overlay of an open
            // panel would take the click.
            steps.push_back({prefix + "closed", 0.8, [] { TapOutsideThePanel(); }, {}});
        }
        steps.push_back(PressBuilding(prefix + "colony-press"));
        steps.push_back(ReleaseBuilding(prefix + "colonies", [&reading, texts, english, latin] {
            reading.colonies = Text("colonies", "ColoniesContent/Title");
            // The second box is read for its number: the slot text has to combine a translated
            // word with a value, as in "SLOT 2" and "PLATZ 2".
            reading.colonySlot = Text("colonies", "ColoniesContent/ColonyBox2/Slot");
            CollectForeign(reading, texts, english, latin);
        }));
        steps.push_back({prefix + "colonies-closed", 0.8, [] { TapOutsideThePanel(); }, {}});
        steps.push_back({prefix + "research", 0.8, [] { TapHudButton("BottomHud/BottomBar/ResearchButton"); },
                         [&reading, texts, english, latin] {
                             reading.research = Text("research", "ResearchContent/Title");
                             // The first cell of the list, whose header shows the first tier in
                             // all three languages.
                             reading.tier = Text("research", "ResearchContent/ResearchObj/List/Content/Research Cell 0/Header/Pill/Title");
                             CollectForeign(reading, texts, english, latin);
                         }});
        steps.push_back({prefix + "research-closed", 0.8, [] { TapOutsideThePanel(); }, {}});
    }
    // Back to English on the language page.
    Reading back;
    steps.push_back({"9-settings", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); }, {}});
    steps.push_back({"9-language-page", 0.8, [] { TapPanel("settingsmain", "Background/LanguageButton"); }, {}});
    // The page is reached from Japanese here, so the title has to change back and not merely stay
    // English.
    steps.push_back({"9-english-again", 0.8, [] { TapPanel("language", "Background/Language_en"); },
                     [&back] { back.languageTitle = Text("language", "Background/Title"); }});
    // Gives the step before it time for its screenshot, as the play ends before the last step's
    // own.
    steps.push_back({"9-last", 0.1, {}, {}});
    // The callbacks write into languages and back, so both are read only after this returns.
    Play(data, shots, steps);

    struct Expected {
        const char* colonies;
        const char* slot;
        const char* research;
        const char* tier;
        const char* languageTitle;
    };
    // One row for each entry of languages, in the same order, since the loop below pairs them by
    // index. The English title is empty because that round never opens the language page.
    const Expected expected[] = {{"COLONIES", "SLOT 2", "RESEARCH", "TIER I", ""},
                                 {"KOLONIEN", "PLATZ 2", "FORSCHUNG", "STUFE I", "Sprache"},
                                 {"コロニー", "スロット 2", "研究", "ティア I", "言語"}};
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const Reading& reading = languages[i].reading;
        // Adds the language code to each failure message of this pass, as all passes share the
        // same checks.
        SCOPED_TRACE(reading.code);
        EXPECT_EQ(reading.colonies, expected[i].colonies);
        EXPECT_EQ(reading.colonySlot, expected[i].slot);
        EXPECT_EQ(reading.research, expected[i].research);
        EXPECT_EQ(reading.tier, expected[i].tier);
        EXPECT_EQ(reading.languageTitle, expected[i].languageTitle);
        std::string listed;
        // Puts each fault on a line of its own, so one failed run names all the labels at fault.
        for (const std::string& fault : reading.foreign) listed += "\n    " + fault;
        EXPECT_TRUE(reading.foreign.empty()) << listed;
    }
    EXPECT_EQ(back.languageTitle, "Language");
    Engine::Log::CloseFile();
    EXPECT_TRUE(std::filesystem::exists(shots / "2-ja-colonies.png"));
}

TEST(LanguagePlay, SwitchingToRussianAndJapaneseChangesEveryTextAtOnceAndSurvivesARestart) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "language-play";
    std::filesystem::create_directories(shots);

    // The step callbacks fill these during the play. They stay empty or false if a step is not
    // reached, which fails the checks that follow.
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
                  // The reading before any change, which shows that the later ones come from the
                  // switch and not from the start.
                  english = Look("en");
              }},
             {"05-russian", 0.8, [] { TapPanel("language", "Background/Language_ru"); },
              [&] {
                  // Taken with the page still open, so the HUD button behind it, the title and the
                  // mark are all read after the same tap.
                  russian = Look("ru");
                  // Read from the store while the game is still running, so the choice is known to
                  // be stored at the pick and not only at shutdown.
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
    // Read after the back button has led from the page to the settings menu, whose title must have
    // followed the change as well.
    EXPECT_EQ(russianMenuTitle, "Настройки");
    EXPECT_TRUE(russianHud);

    EXPECT_EQ(japanese.language, "ja");
    EXPECT_EQ(japanese.research, "研究");
    EXPECT_EQ(japanese.title, "言語");
    EXPECT_TRUE(japanese.checked);

    // A new run on the same data starts in Japanese.
    Seen restarted;
    // The same data folder with a new game. There is no click to accept the policy this time, so
    // both the acceptance and the language have to come from the first run's data.
    Play(data, shots,
         {
             {"13-restarted", 2.0, {}, {}},
             {"14-settings", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); }, {}},
             {"15-language-after-restart", 0.8, [] { TapPanel("settingsmain", "Background/LanguageButton"); },
              [&] { restarted = Look("ja"); }},
             {"16-last", 0.1, {}, {}},
         });
    // The second run taps no language row before this reading, so Japanese can only come from what
    // was stored.
    EXPECT_EQ(restarted.language, "ja");
    EXPECT_EQ(restarted.research, "研究");
    EXPECT_TRUE(restarted.checked);
    EXPECT_FALSE(Checked("ru"));
    Engine::Log::CloseFile();
    EXPECT_TRUE(std::filesystem::exists(shots / "07-russian-hud.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "11-japanese-hud.png"));
}

}  // namespace
