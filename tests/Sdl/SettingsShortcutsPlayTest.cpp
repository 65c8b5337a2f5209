/*
 * Walks one long play through the policy's link, the settings pages and the HUD's info sheets,
 * noting after the steps what is open or which link was asked for. The notes go into two vectors,
 * compared as whole sequences after the run, so a wrong panel shows together with its place in the
 * order. Steps build on each other: a tap counts on the panels that earlier steps left open.
 * Targets are found by path, by name at any depth, or by scanning a text for its link.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/TextHitTest.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "PlaySteps.h"
#include "support/TempDir.h"

namespace {

using Ondara::GameSceneManager;
using Testing::PlayStep;
using Testing::TapHudButton;
using Testing::TapPanel;

bool Open(const std::string& name) {
    return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen(name);
}

// Joins the names in the order of openedScenes, so two open panels could read
// "settingsmain,turret". The result is empty when nothing is open or there is no manager yet.
std::string OpenPanels() {
    std::string names;
    // Since its other arm is a temporary vector, the conditional yields a vector of its own, which
    // the loop keeps alive until it ends.
    for (const auto& scene : GameSceneManager::Instance != nullptr ? GameSceneManager::Instance->openedScenes
                                                                     : std::vector<GameSceneManager::Scene>{}) {
        names += (names.empty() ? "" : ",") + scene->name;
    }
    return names;
}

// Searches depth first, the root included, and takes the first match in child order. Where a name
// occurs twice, the one in the earlier branch wins, even if it lies deeper.
Engine::Transform* FindDeep(Engine::Transform* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (Engine::Transform* found = FindDeep(root->GetChild(i), name)) return found;
    }
    return nullptr;
}

// A tap on an object of a panel found by name anywhere below it.
void TapDeep(const std::string& panel, const std::string& name) {
    // The panel has to be open by now, since its scene is used straight away. The steps that call
    // this come after shipping has been opened.
    const auto scene = GameSceneManager::Instance->GetScene(panel);
    Engine::Transform* found = FindDeep(scene->panelObject->transform(), name);
    ASSERT_NE(found, nullptr) << name;
    Testing::Tap(Engine::RectTransform::Of(found->gameObject())->screenRect());
}

// A tap on the first point of a text that lies on a link, found as a player finds it: by looking.
void TapLink(const std::string& panel, const std::string& path) {
    Engine::Transform* found = Testing::PanelPart(panel, path);
    ASSERT_NE(found, nullptr) << path;
    const auto* text = found->gameObject()->GetComponent<Engine::UIText>();
    const Engine::ScreenRect rect = Engine::RectTransform::Of(found->gameObject())->screenRect();
    // Goes row by row from the top left in steps of 2 pixels, which is fine enough for a line of
    // text and tests a quarter of the points: a text of 200 by 40 takes at most 100 * 20 = 2000
    // tests.
    for (float y = rect.y; y < rect.y + rect.h; y += 2) {
        for (float x = rect.x; x < rect.x + rect.w; x += 2) {
            if (Engine::TextHitTest::LinkAt(*text, {x, y})) {
                // A rectangle of one pixel keeps the tap on the point just found.
                Testing::Tap({x, y, 1, 1});
                return;
            }
        }
    }
    FAIL() << "no link in " << path;
}

// The policy's link, every shortcut of the settings pages and every info sheet
// of the HUD, tapped as a player would; the links are recorded, none is opened on this machine.
TEST(SettingsShortcutsPlay, EveryShortcutOpensItsPanelOrLinkAndEveryInfoSheetClosesToItsPlace) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "settings-shortcuts-play";
    std::filesystem::create_directories(shots);
    Testing::PlayedGame game(data, shots);
    // Links are recorded only: no browser starts on the machine running the test.
    Engine::Application::Settings headless;
    headless.dataDir = data.path().string();
    // Read back from the application as it stands once the game is built, so the settings that
    // replace the current ones carry the same version.
    headless.version = Engine::Application::version();
    Engine::Application::Configure(headless);

    std::vector<std::string> seen;
    std::vector<std::string> links;
    // Returns a check that notes the bare name when the panel is open, and otherwise adds what is
    // open instead, such as "turret (not open: settingsmain)". The name is captured by value
    // because the check runs long after this call.
    const auto expectOpen = [&seen](const std::string& panel) {
        return [&seen, panel] { seen.push_back(panel + (Open(panel) ? "" : " (not open: " + OpenPanels() + ")")); };
    };
    // With no link opened so far an empty text is added, so a missed tap still takes its place in
    // the list.
    const auto recordLink = [&links] { links.push_back(Engine::Application::lastOpenedURL().value_or("")); };
    // The one tap serves two ends: it opens the menu when nothing is open and closes the panel
    // that covers the HUD otherwise. That is why the 05 and 24 steps use it twice in a row.
    const auto settings = [] { TapHudButton("BottomHud/BottomBar/SettingsButton"); };

    std::vector<PlayStep> steps = {
        {"01-policy", 3.5, {}, {}},
        {"01-policy-link", 0.3, [] { TapLink("policy", "Background/ConsentText"); }, recordLink},
        {"02-accepted", 0.5, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
        {"03-settings-menu", 0.8, settings, expectOpen("settingsmain")},
        {"04-turret", 0.8, [] { TapPanel("settingsmain", "Background/TurretButton"); }, expectOpen("turret")},
        // Around an open panel the HUD lies under the overlay: a tap there closes the panel.
        {"05-turret-closed", 0.8, settings, [&seen] { seen.push_back(OpenPanels().empty() ? "none" : OpenPanels()); }},
        {"05-settings-again", 0.8, settings, expectOpen("settingsmain")},
        {"06-about", 0.8, [] { TapPanel("settingsmain", "Background/AboutButton"); }, expectOpen("settingsabout")},
        {"07-id-close", 0.8, [] { TapPanel("settingsabout", "Background/AccountIdArea"); }, expectOpen("settingsabout")},
        {"08-terms", 0.3, [] { TapPanel("settingsabout", "Background/TermsButton"); }, recordLink},
        {"09-privacy", 0.3, [] { TapPanel("settingsabout", "Background/PrivacyButton"); }, recordLink},
        {"10-back", 0.8, [] { TapPanel("settingsabout", "Background/BackButton"); }, expectOpen("settingsmain")},
        // Enough science points that the trip can be taken.
        {"11-time-machine", 0.8,
         [] {
             // Set ahead of the tap in the same action, so the value already stands when the page
             // opens.
             Ondara::PrestigeManager::Instance->prestigeGathered = 5;
             TapPanel("settingsmain", "Background/TimeMachineButton");
         },
         expectOpen("settingstimetravel")},
        {"12-sure-screen", 0.8, [] { TapPanel("settingstimetravel", "Background/TravelButton"); }, expectOpen("timetravelsure")},
        {"13-not-sure", 0.8, [] { TapPanel("timetravelsure", "Background/PrestigeSurePanel/NoButton"); },
         expectOpen("settingstimetravel")},
        {"14-settings-closed", 0.8, settings, [&seen] { seen.push_back(OpenPanels().empty() ? "none" : OpenPanels()); }},
        {"15-astronauts-info", 0.8, [] { TapHudButton("TopHud/Astronauts"); }, expectOpen("astromulti")},
        {"16-astronauts-closed", 0.8, [] { TapPanel("astromulti", "Background/CloseButton"); },
         [&seen] { seen.push_back(OpenPanels().empty() ? "none" : OpenPanels()); }},
        {"17-multiplier-info", 0.8, [] { TapHudButton("TopHud/Multiplier"); }, expectOpen("countdown")},
        {"18-multiplier-closed", 0.8, [] { TapPanel("countdown", "Background/CloseButton"); },
         [&seen] { seen.push_back(OpenPanels().empty() ? "none" : OpenPanels()); }},
        // The fleet's panel opens from the world; its info buttons are the entry here.
        {"19-shipping", 0.8, [] { GameSceneManager::Instance->SceneOpener("shipping", 0, true); }, expectOpen("shipping")},
        {"20-max-shipping-info", 0.8, [] { TapDeep("shipping", "MaxShippingInfo"); }, expectOpen("maxshipping")},
        {"21-back-to-shipping", 0.8, [] { TapPanel("maxshipping", "Background/CloseButton"); }, expectOpen("shipping")},
        {"22-fleet-size-info", 0.8, [] { TapDeep("shipping", "FleetSizeInfo"); }, expectOpen("fleetsize")},
        {"23-back-to-shipping", 0.8, [] { TapPanel("fleetsize", "Background/CloseButton"); }, expectOpen("shipping")},
        {"24-shipping-closed", 0.8, settings, [&seen] { seen.push_back(OpenPanels().empty() ? "none" : OpenPanels()); }},
        {"24-settings-menu", 0.8, settings, expectOpen("settingsmain")},
        {"25-store", 1.0, [] { TapPanel("settingsmain", "Background/UfoStoreButton"); }, expectOpen("ufostore")},
        {"26-last", 0.1, {}, {}},
    };
    // A play that fails ends the test here, so the sequences below are compared only after a
    // complete run.
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);

    // settingsabout comes twice because a tap on the account id leaves that page open. "none"
    // stands for a step that closed everything, and a closed info sheet of the fleet is followed
    // by shipping, the panel it was opened from.
    EXPECT_EQ(seen, (std::vector<std::string>{"settingsmain", "turret", "none", "settingsmain", "settingsabout", "settingsabout",
                                              "settingsmain", "settingstimetravel", "timetravelsure", "settingstimetravel",
                                              "none", "astromulti", "none", "countdown", "none", "shipping", "maxshipping",
                                              "shipping", "fleetsize", "shipping", "none", "settingsmain", "ufostore"}));
    // Neighbouring entries differ, so a tap that opened nothing and left the former link in place
    // would show as a repeat.
    EXPECT_EQ(links, (std::vector<std::string>{"https://ondara.example/privacy-policy", "https://ondara.example/terms-of-use",
                                               "https://ondara.example/privacy-policy"}));
    Engine::Log::CloseFile();
    // This step is the last one with a tap. The empty 26-last follows so that the play doesn't end
    // before this picture is taken.
    EXPECT_TRUE(std::filesystem::exists(shots / "25-store.png"));
}

}  // namespace
