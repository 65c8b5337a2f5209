#pragma once

#include <string>

#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Ondara::App {

// Small builders for the objects the scene builders put together.

// A full-screen root canvas.
Engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder);
// A rectangle stretched over its parent.
Engine::RectTransform* MakeStretched(const std::string& name, Engine::RectTransform* parent);
// A rectangle of a fixed size at a position relative to the parent's centre (y up).
Engine::RectTransform* MakeBox(const std::string& name, Engine::RectTransform* parent, float x, float y, float width,
                               float height);
Engine::Image* AddImage(Engine::RectTransform* rect, Engine::Color color, float cornerRadius = 0);
Engine::Text* AddText(Engine::RectTransform* rect, const std::string& text, float fontSize, Engine::Color color);

}  // namespace Ondara::App
