/*
 * Plays two runs of the game on one temporary data folder, tapping the window, to check that the
 * settings switches change the stored value, the picture and the mixer, and that a restart keeps
 * the choices. Play builds a fresh app for a run and hands its step list to RunPlay. A step waits
 * some seconds between its action and its check, and the checks write into locals that the test
 * compares once the run is over. The second run must get the same data folder as the first, as the
 * stored data is what links them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Sdl/SdlAudioBackend.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Hud/MainUIController.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "support/TempDir.h"

namespace {

using Engine::AudioBackend;
using Ondara::GameSceneManager;
using Ondara::Storage::LocalData;
using Ondara::Storage::LocalDatabase;
using Testing::PlayStep;
using Testing::PushMouse;

// Goes both to the source and to RunPlay, and the two have to agree on it.
constexpr int GAME_FRAMES_PER_DRAWN_FRAME = 4;

using Testing::PanelPart;
using Testing::TapHudButton;
using Testing::TapPanel;

// The -1 for a missing database differs from the 0 and 1 the test expects, so it can't be taken
// for a setting that is off.
int Stored(const Ondara::Storage::StoredKey& key) {
    return LocalDatabase::Instance != nullptr ? LocalDatabase::Instance->GetInt(key) : -1;
}

bool Open(const char* name) {
    return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen(name);
}

// The handle sits right of its track's middle when the switch shows on.
bool ShownOn(const std::string& row) {
    Engine::Transform* handle = PanelPart("settingssetting", "Background/" + row + "/Switch/Handle");
    return handle != nullptr && Engine::RectTransform::Of(handle->gameObject())->anchoredPosition().x > 0;
}

// One run of the game on the data folder, the host drawing its steps.
void Play(const Testing::TempDir& data, Engine::Sdl::SdlAudioBackend& audio, const std::filesystem::path& shots,
          std::vector<PlayStep> steps) {
    Ondara::App::GameApp app({false, 0, data.path().string()});
    app.runtime().SetAudioBackend(&audio);
    Testing::ScriptedSource source(app.runtime(), GAME_FRAMES_PER_DRAWN_FRAME);
    Testing::SteppedTimer timer;
    // The host works on the source and the timer, so it is declared after them and destroyed
    // before them.
    Engine::Sdl::DesktopHost host(source, Testing::PhoneWindow(timer, shots));
    ASSERT_EQ(Testing::RunPlay(host, source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    app.Shutdown(true);
    // Detached only after Shutdown, so the game closes down with its backend still set. The
    // backend is the caller's and outlives the app, which lets the test read its volumes after
    // Play returns.
    app.runtime().SetAudioBackend(nullptr);
}

TEST(SettingsPlay, EachSwitchFlipsItsSettingSilencesTheSoundAndSurvivesARestart) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "settings-play";
    std::filesystem::create_directories(shots);
    Engine::Sdl::SdlAudioBackend audio;

    int musicBefore = -1, sfxBefore = -1;
    std::vector<std::string> flipped;
    bool menuOpened = false, pageOpened = false, reminderOnAtFirst = false;
    // Makes the step that taps a row and adds the row to flipped only when the outcome is right,
    // so one comparison at the end covers success and order. The key is captured by reference and
    // has to outlive the play.
    const auto flip = [&flipped](const char* row, const Ondara::Storage::StoredKey& key, int expected) {
        return PlayStep{std::string("04-flip-") + row, 0.8, [row] { TapPanel("settingssetting", std::string("Background/") + row); },
                        [&flipped, row, &key, expected] {
                            // Store and picture must both agree: for MusicRow expected is 0, so
                            // the stored value must be 0 and the handle must not show on.
                            if (Stored(key) == expected && ShownOn(row) == (expected == 1)) flipped.push_back(row);
                        }};
    };
    Play(data, audio, shots,
         {
             {"01-policy", 3.5, {}, {}},
             {"02-accepted", 0.5, [] { PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
             {"03-settings-menu", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); },
              [&menuOpened] { menuOpened = Open("settingsmain"); }},
             {"03-sound-and-game", 0.8, [] { TapPanel("settingsmain", "Background/OptionsButton"); },
              [&] {
                  // Measured before the first flip: a volume of 0 afterwards proves something only
                  // if it was above 0 here.
                  pageOpened = Open("settingssetting");
                  musicBefore = audio.MixerVolume(AudioBackend::Source::MUSIC);
                  sfxBefore = audio.MixerVolume(AudioBackend::Source::EFFECTS);
                  reminderOnAtFirst = ShownOn("ReminderRow");
              }},
             flip("MusicRow", LocalData::MusicSetting, 0),
             flip("SfxRow", LocalData::SfxSetting, 0),
             flip("LowPerformanceRow", LocalData::PerformanceSetting, 1),
             flip("ReminderRow", LocalData::ReminderSetting, 0),  // reminders start on
             {"04-last", 0.1, {}, {}},  // the play ends before its last step's screenshot
         });
    EXPECT_TRUE(menuOpened);
    EXPECT_TRUE(pageOpened);
    EXPECT_TRUE(reminderOnAtFirst) << "a new player has reminders on, and the switch shows it";
    EXPECT_GT(musicBefore, 0) << "music plays before its switch is used";
    EXPECT_GT(sfxBefore, 0);
    EXPECT_EQ(flipped, (std::vector<std::string>{"MusicRow", "SfxRow", "LowPerformanceRow", "ReminderRow"}));
    EXPECT_EQ(audio.MixerVolume(AudioBackend::Source::MUSIC), 0) << "the music really stops";
    EXPECT_EQ(audio.MixerVolume(AudioBackend::Source::EFFECTS), 0) << "and the effects";

    // A new run on the same data reads the choices back, silent from its start.
    Engine::Sdl::SdlAudioBackend restarted;
    std::vector<std::string> shownOn;
    int musicAtStart = -1, sfxAtStart = -1;
    std::string aboutText;
    Play(data, restarted, shots,
         {
             {"05-restarted", 2.0, {}, [&] {
                  // Read before a panel is opened, so the silence comes from the stored choice and
                  // not from a visit to the settings page.
                  musicAtStart = restarted.MixerVolume(AudioBackend::Source::MUSIC);
                  sfxAtStart = restarted.MixerVolume(AudioBackend::Source::EFFECTS);
              }},
             {"06-settings-menu", 0.8, [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); }, {}},
             {"07-switches-after-restart", 1.0, [] { TapPanel("settingsmain", "Background/OptionsButton"); },
              [&shownOn] {
                  for (const char* row : {"MusicRow", "SfxRow", "LowPerformanceRow", "ReminderRow"}) {
                      if (ShownOn(row)) shownOn.push_back(row);
                  }
              }},
             {"08-back-to-menu", 0.8, [] { TapPanel("settingssetting", "Background/BackButton"); }, {}},
             {"09-about", 0.8, [] { TapPanel("settingsmain", "Background/AboutButton"); },
              [&aboutText] {
                  // If the label isn't found, aboutText stays empty and the comparison below
                  // fails.
                  Engine::Transform* id = PanelPart("settingsabout", "Background/AccountId");
                  if (id != nullptr) aboutText = id->gameObject()->GetComponent<Engine::UIText>()->text;
              }},
             {"10-last", 0.1, {}, {}},
         });
    EXPECT_EQ(musicAtStart, 0);
    EXPECT_EQ(sfxAtStart, 0);
    // Three rows were switched off and one on, so a single name is left.
    EXPECT_EQ(shownOn, (std::vector<std::string>{"LowPerformanceRow"}));
    EXPECT_EQ(aboutText, "<color=#ED1E79>ID:</color>  VANTO-") << "offline, no account id yet";
    Engine::Log::CloseFile();
    // The step's name, flip's prefix plus the row, is also the name of its picture.
    EXPECT_TRUE(std::filesystem::exists(shots / "04-flip-ReminderRow.png"));
}

}  // namespace
