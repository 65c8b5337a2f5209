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
    AddImage(MakeBox("Rule", card, 0, TITLE_Y - 50, ROW_WIDTH, 3), Color(HudIcons::PANEL_EDGE.r, HudIcons::PANEL_EDGE.g,
                                                                           HudIcons::PANEL_EDGE.b, 0.6f), 0, false);
}

float RowY(int index) { return FIRST_ROW_Y - ROW_STEP * static_cast<float>(index); }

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

}  // namespace Ondara::SettingsPageParts
