/*
 * Reads and writes text and image widgets through the object that carries them. The setters and
 * getters all go through one lookup, which turns a missing object or widget into null, so callers
 * need no checks of their own. The two creators attach the very widget that this lookup searches
 * for, so a created object can be passed to the matching calls at once.
 */
#include "Economy/Widgets/UiWrite.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"

namespace Ondara::UiWrite {

namespace {

// The widget on the referenced object, or null when either is absent.
template <typename Widget>
Widget* WidgetOf(const Engine::Ref<Engine::GameObject>& holder) {
    Engine::GameObject* object = holder.Get();
    // The component is looked up anew on every call and nothing is cached, so a widget added later
    // is found.
    return object != nullptr ? object->GetComponent<Widget>() : nullptr;
}

}  // namespace

void SetText(const Engine::Ref<Engine::GameObject>& textObject, const std::string& value) {
    if (auto* text = WidgetOf<Engine::UIText>(textObject)) text->text = value;
}

std::string GetText(const Engine::Ref<Engine::GameObject>& textObject) {
    const auto* text = WidgetOf<Engine::UIText>(textObject);
    // Returns a copy. An empty result can mean an empty text or no widget at all; callers can't
    // tell the two apart.
    return text != nullptr ? text->text : std::string();
}

void SetSprite(const Engine::Ref<Engine::GameObject>& imageObject, const std::string& sprite) {
    if (auto* image = WidgetOf<Engine::Image>(imageObject)) image->sprite = sprite;
}

void SetFontSize(const Engine::Ref<Engine::GameObject>& textObject, float size) {
    if (auto* text = WidgetOf<Engine::UIText>(textObject)) text->fontSize = size;
}

std::string GetSprite(const Engine::Ref<Engine::GameObject>& imageObject) {
    const auto* image = WidgetOf<Engine::Image>(imageObject);
    return image != nullptr ? image->sprite : std::string();
}

void SetAlpha(const Engine::Ref<Engine::GameObject>& imageObject, float alpha) {
    // Writes only the alpha, so the picture's red, green and blue survive fading.
    if (auto* image = WidgetOf<Engine::Image>(imageObject)) image->color.a = alpha;
}

float GetAlpha(const Engine::Ref<Engine::GameObject>& imageObject) {
    const auto* image = WidgetOf<Engine::Image>(imageObject);
    // 0 stands for a fully transparent picture as well as for a missing one.
    return image != nullptr ? image->color.a : 0;
}

void SetRaycastTarget(const Engine::Ref<Engine::GameObject>& imageObject, bool value) {
    if (auto* image = WidgetOf<Engine::Image>(imageObject)) image->raycastTarget = value;
}

Engine::GameObject* CreateText(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::UIText>();
    return object;
}

Engine::GameObject* CreateImage(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::Image>();
    return object;
}

}  // namespace Ondara::UiWrite
