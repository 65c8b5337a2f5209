/*
 * Shows a world object's text as a label on a screen canvas. Start builds one box holding a shadow
 * and the label, and Place then moves that box to the object's projected position and copies the
 * colour over. The box lives under the canvas, so this component has to remove it itself.
 */
#include "World/Meteors/FloatingPrice.h"

#include <algorithm>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Camera.h"

namespace Ondara {

// May be called before Start: the value is kept in shown, from which the labels are then built.
void FloatingPrice::SetText(const std::string& value) {
    shown = value;
    if (Engine::UIText* text = labelText.Get()) text->text = value;
    if (Engine::UIText* text = shadowText.Get()) text->text = value;
}

void FloatingPrice::Start() {
    if (Engine::RectTransform* parent = canvas.Get()) {
        Engine::RectTransform* box = Engine::UIFactory::MakeBox("Price", parent, 0, 0, 320, 48);
        // A dark copy just below keeps the number readable on any ground.
        Engine::UIText* shade = Engine::UIFactory::AddText(Engine::UIFactory::MakeBox("Shade", box, 2, -3, 320, 48), shown,
                                                           fontSize, Engine::Color(0.1f, 0.06f, 0.12f, 0.8f));
        shade->raycastTarget = false;
        shadowText = shade;
        Engine::UIText* text = Engine::UIFactory::AddText(Engine::UIFactory::MakeStretched("Label", box), shown, fontSize, color);
        text->raycastTarget = false;
        labelText = text;
    }
    // Placed at once, so the label does not wait at the canvas centre for the first LateUpdate.
    Place();
}

// Runs after the Update calls, so it picks up this frame's movement and fading.
void FloatingPrice::LateUpdate() { Place(); }

void FloatingPrice::Place() {
    Engine::UIText* text = labelText.Get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (text == nullptr || camera == nullptr) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    Engine::Transform* holder = text->transform()->parent();
    auto* box = Engine::RectTransform::Of(holder->gameObject());
    // Moves the origin to the screen's centre and turns y upwards: on an 800 by 600 screen, (500,
    // 200) becomes (100, 100).
    box->SetAnchoredPosition({screen.x - camera->pixelSize.x / 2, camera->pixelSize.y / 2 - screen.y});
    // A point behind the camera also projects to the screen, so the box is hidden there.
    holder->gameObject()->SetActive(screen.z > 0);
    text->color = color;
    if (Engine::UIText* shade = shadowText.Get()) shade->color.a = 0.8f * std::clamp(color.a, 0.0f, 1.0f);
}

void FloatingPrice::OnDestroy() {
    if (Engine::UIText* text = labelText.Get()) Engine::Destroy(text->transform()->parent()->gameObject());
}

}  // namespace Ondara
