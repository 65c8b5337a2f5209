#pragma once

#include <functional>
#include <string>

#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

namespace Ondara::HudBuild {

// Small builders for the HUD's widgets, in the HUD canvas's units (1080 wide).

// A rounded translucent backing with a thin lighter rim.
Engine::RectTransform* Pill(const std::string& name, Engine::RectTransform* parent, float x, float y, float width,
                            float height, Engine::Color color);
// A vector picture by sprite id; it takes no taps.
Engine::Image* Icon(const std::string& name, Engine::RectTransform* parent, const std::string& sprite, float x, float y,
                    float size);
// A label that shrinks to stay inside its box.
Engine::UIText* Label(const std::string& name, Engine::RectTransform* parent, const std::string& text, float x, float y,
                      float width, float height, float fontSize, Engine::Color color, Engine::TextAlign align,
                      bool bold = false);
// A label showing the text of `key`, which follows the language from then on.
Engine::UIText* KeyLabel(const std::string& name, Engine::RectTransform* parent, const std::string& key, float x, float y,
                         float width, float height, float fontSize, Engine::Color color, Engine::TextAlign align,
                         bool bold = false);
// A 0..100 bar that shows progress and is not dragged.
Engine::Slider* ProgressBar(const std::string& name, Engine::RectTransform* parent, float x, float y, float width,
                            float height, Engine::Color fill);
// A button on the rectangle's object, its image the given graphic; press and
// release also reach the given handlers.
Engine::Button* TapButton(Engine::RectTransform* rect, std::function<void()> click, std::function<void()> down = {},
                          std::function<void()> up = {});

}  // namespace Ondara::HudBuild
