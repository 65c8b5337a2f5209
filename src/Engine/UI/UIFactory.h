#pragma once

#include <string>

#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"

namespace Engine::UIFactory {

// Small builders for the UI objects that scene builders put together.

// A full-screen root canvas.
RectTransform* MakeCanvas(const std::string& name, int sortingOrder);
// A rectangle stretched over its parent.
RectTransform* MakeStretched(const std::string& name, RectTransform* parent);
// A rectangle of a fixed size at a position relative to the parent's centre (y up).
RectTransform* MakeBox(const std::string& name, RectTransform* parent, float x, float y, float width, float height);
Image* AddImage(RectTransform* rect, Color color, float cornerRadius = 0, bool raycastTarget = true);
// A text that shrinks to fit its rectangle, down to this share of its size.
constexpr float MIN_FIT_SHARE = 0.6f;
UIText* AddText(RectTransform* rect, const std::string& text, float fontSize, Color color);

}  // namespace Engine::UIFactory
