#include "World/Meteors/FloatingPrice.h"

#include <algorithm>

#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Camera.h"

namespace Ondara {

void FloatingPrice::SetText(const std::string& value) {
    shown = value;
    if (Engine::UIText* text = labelText.Get()) text->text = value;
}

void FloatingPrice::Start() {
    if (Engine::RectTransform* parent = canvas.Get()) {
        Engine::RectTransform* box = Engine::UIFactory::MakeBox("Price", parent, 0, 0, 320, 48);
        Engine::UIText* text = Engine::UIFactory::AddText(box, shown, fontSize, color);
        text->raycastTarget = false;
        labelText = text;
    }
    Place();
}

void FloatingPrice::LateUpdate() {
    age += Engine::Time::deltaTime();
    Place();
    if (age >= lifetime) Engine::Destroy(gameObject());
}

void FloatingPrice::Place() {
    Engine::UIText* text = labelText.Get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (text == nullptr || camera == nullptr) return;
    const Engine::Vector3 world = transform()->position() + Engine::Vector3(0, riseSpeed * age, 0);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    auto* box = text->GetComponent<Engine::RectTransform>();
    box->SetAnchoredPosition({screen.x - camera->pixelSize.x / 2, camera->pixelSize.y / 2 - screen.y});
    text->gameObject()->SetActive(screen.z > 0);
    // Fully shown for the first half, then fading out.
    const float fade = std::clamp(2 * (1 - age / lifetime), 0.0f, 1.0f);
    text->color.a = color.a * fade;
}

void FloatingPrice::OnDestroy() {
    if (Engine::UIText* text = labelText.Get()) Engine::Destroy(text->gameObject());
}

}  // namespace Ondara
