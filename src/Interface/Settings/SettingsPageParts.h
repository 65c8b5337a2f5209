#pragma once

#include <functional>
#include <string>

#include "Engine/UI/Color.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Settings/ToggleController.h"

// The pieces every settings page is made of. The panel canvas is one unit per
// pixel; a page's card is 492 x 700 on a 540 x 960 window.
namespace Ondara::SettingsPageParts {

inline constexpr float ROW_WIDTH = 440;
inline constexpr float ROW_HEIGHT = 84;
inline constexpr float ROW_STEP = 96;
inline constexpr float TITLE_Y = 300;
inline constexpr float FIRST_ROW_Y = 180;
inline constexpr float BACK_Y = -290;

inline constexpr Engine::Color ROW_COLOR = Engine::Color::FromBytes(30, 40, 82, 255);

// The card of a named panel; null when the panel does not exist.
Engine::RectTransform* Card(const char* panelName);
// The page's gear, title and rule.
void Title(Engine::RectTransform* card, const std::string& key);
float RowY(int index);
// A rounded row with its label at the left.
Engine::RectTransform* Row(Engine::RectTransform* card, const std::string& name, float y, const std::string& key,
                           float height = ROW_HEIGHT);
void BackButton(Engine::RectTransform* card, std::function<void()> back);
// An on/off switch for a stored setting at x on the row, its handle at the
// left while off; `scale` sizes it for canvases in other units.
Engine::GameObject* Switch(Engine::RectTransform* row, ToggleType type, float x, float scale);

}  // namespace Ondara::SettingsPageParts
