#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara::UiWrite {

// The game interface's texts and pictures are referenced by the object that
// carries the widget; each call does nothing when the object or its widget is
// absent, so the economy runs with or without its panels.
void SetText(const Engine::Ref<Engine::GameObject>& textObject, const std::string& value);
// The text shown, empty when there is none.
std::string GetText(const Engine::Ref<Engine::GameObject>& textObject);
void SetSprite(const Engine::Ref<Engine::GameObject>& imageObject, const std::string& sprite);
void SetFontSize(const Engine::Ref<Engine::GameObject>& textObject, float size);
std::string GetSprite(const Engine::Ref<Engine::GameObject>& imageObject);
// The alpha of the object's picture (0 without one).
void SetAlpha(const Engine::Ref<Engine::GameObject>& imageObject, float alpha);
float GetAlpha(const Engine::Ref<Engine::GameObject>& imageObject);
// Whether the object's picture takes taps.
void SetRaycastTarget(const Engine::Ref<Engine::GameObject>& imageObject, bool value);
// Makes a text object / an image object under parent (for scene builders).
Engine::GameObject* CreateText(const std::string& name, Engine::Transform* parent);
Engine::GameObject* CreateImage(const std::string& name, Engine::Transform* parent);

}  // namespace Ondara::UiWrite
