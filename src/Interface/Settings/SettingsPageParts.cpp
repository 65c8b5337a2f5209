/*
 * Builds the shared parts of the settings pages. Card finds the box to build on, and the other
 * functions add children to the box they are given. Offsets count from the parent's centre with y
 * growing upward: in a card 700 high the title sits at 300 and the back button at -290.
 */
#include "Interface/Settings/SettingsPageParts.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara::SettingsPageParts {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;

// Each step of the lookup may fail, and the failure passes through as null. Callers must test the
// result, because the other functions here use their card unchecked.
RectTransform* Card(const char* panelName) {
    GameSceneManager* navigator = GameSceneManager::Instance;
    const GameSceneManager::Scene scene = navigator != nullptr ? navigator->GetScene(panelName) : nullptr;
    Engine::GameObject* panel = scene != nullptr ? scene->panelObject.Get() : nullptr;
    Engine::Transform* card = panel != nullptr ? panel->transform()->Find("Background") : nullptr;
    return card != nullptr ? RectTransform::Of(card->gameObject()) : nullptr;
}

void Title(RectTransform* card, const std::string& key) {
    Icon("Gear", card, HudIcons::GEAR, -190, TITLE_Y, 56);
    KeyLabel("Title", card, key, 20, TITLE_Y, 320, 70, 44, HudIcons::TEXT,
          Engine::TextAlign::LEFT, true);
    // The rule lies at 300 - 50 = 250, clear of a standard first row, whose top edge is at 180 +
    // 84 / 2 = 222.
    AddImage(MakeBox("Rule", card, 0, TITLE_Y - 50, ROW_WIDTH, 3), Color(HudIcons::PANEL_EDGE.r, HudIcons::PANEL_EDGE.g,
                                                                           HudIcons::PANEL_EDGE.b, 0.6f), 0, false);
}

// Row 0 is at 180 and row 3 at 180 - 3 * 96 = -108; with rows 84 high this leaves gaps of 12.
float RowY(int index) { return FIRST_ROW_Y - ROW_STEP * static_cast<float>(index); }

// The caller gives y and height, so pages with tighter spacing than RowY can use the same row.
RectTransform* Row(RectTransform* card, const std::string& name, float y, const std::string& key, float height) {
    auto* row = MakeBox(name, card, 0, y, ROW_WIDTH, height);
    AddImage(row, ROW_COLOR, 22);
    KeyLabel("Label", row, key, -50, 0, 300, 60, 32, HudIcons::TEXT, Engine::TextAlign::LEFT);
    return row;
}

void BackButton(RectTransform* card, std::function<void()> back) {
    auto* button = MakeBox("BackButton", card, 0, BACK_Y, 240, 80);
    AddImage(button, HudIcons::ACCENT, 40);
    KeyLabel("Label", button, "settings_back", 0, 0, 200, 60, 32,
          Color::FromBytes(16, 20, 40), Engine::TextAlign::CENTER, true);
    TapButton(button, std::move(back));
}

Engine::GameObject* Switch(RectTransform* row, ToggleType type, float x, float scale) {
    constexpr float TRACK_WIDTH = 104;
    constexpr float TRACK_HEIGHT = 52;
    constexpr float HANDLE_SIZE = 42;
    // Off, the handle's left edge is at -26 - 21 = -47 in a track that starts at -52. That margin
    // of 5 equals the one above and below it, (52 - 42) / 2.
    constexpr float HANDLE_OFF_X = -26;
    auto* track = MakeBox("Switch", row, x, 0, TRACK_WIDTH * scale, TRACK_HEIGHT * scale);
    // A corner radius of half the height gives the track round ends, and in the same way makes the
    // square handle a circle.
    AddImage(track, Color::FromBytes(70, 78, 112), TRACK_HEIGHT * scale / 2);
    auto* handle = MakeBox("Handle", track, HANDLE_OFF_X * scale, 0, HANDLE_SIZE * scale, HANDLE_SIZE * scale);
    AddImage(handle, Color::FromBytes(190, 196, 220), HANDLE_SIZE * scale / 2, false);
    // The controller wakes with the page.
    auto* toggle = track->gameObject()->AddComponent<ToggleController>();
    toggle->uiHandleRectTransform = handle;
    toggle->backgroundActiveColor = Color::FromBytes(60, 190, 120);
    toggle->handleActiveColor = Color::white();
    toggle->toggleType = type;
    return track->gameObject();
}

}  // namespace Ondara::SettingsPageParts
