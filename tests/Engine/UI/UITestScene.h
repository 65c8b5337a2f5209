#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "support/TestEngine.h"

namespace Testing {

// A headless engine with one screen canvas of 1080 x 1920 units on the
// 540 x 960 screen (two canvas units a pixel), and helpers to place UI on it.
class UITestScene {
public:
    UITestScene() {
        canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetScaleFactor(0.5f);
        root = canvasObject->GetComponent<Engine::RectTransform>();
    }

    // A rectangle under parent (the canvas when null), centred, of the given size.
    Engine::RectTransform* Rect(const std::string& name, Engine::Vector2 size, Engine::RectTransform* parent = nullptr) {
        Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent != nullptr ? parent : root);
        rect->SetSizeDelta(size);
        return rect;
    }

    // An image filling a rectangle placed by its centre: in canvas units from the
    // canvas's bottom left, or from the parent's centre.
    Engine::Image* Box(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                       Engine::RectTransform* parent = nullptr) {
        Engine::RectTransform* rect = Rect(name, size, parent);
        if (parent == nullptr) rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(centre);
        return rect->gameObject()->AddComponent<Engine::Image>();
    }

    // A point in canvas units from the canvas's bottom left, on the screen.
    static Engine::Vector2 ToScreen(Engine::Vector2 canvasPoint) { return {canvasPoint.x * 0.5f, (1920 - canvasPoint.y) * 0.5f}; }

    // A press and a release a frame later, at a point in canvas units.
    void Tap(Engine::Vector2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }
    void Press(Engine::Vector2 canvasPoint) {
        const Engine::Vector2 p = ToScreen(canvasPoint);
        Engine::Input::SimulatePointerDown(p.x, p.y);
        engine.Step();
    }
    void Drag(Engine::Vector2 canvasPoint) {
        const Engine::Vector2 p = ToScreen(canvasPoint);
        Engine::Input::SimulatePointerMove(p.x, p.y);
        engine.Step();
    }
    void Release(Engine::Vector2 canvasPoint) {
        const Engine::Vector2 p = ToScreen(canvasPoint);
        Engine::Input::SimulatePointerUp(p.x, p.y);
        engine.Step();
    }

    TestEngine engine;
    Engine::GameObject* canvasObject;
    Engine::Canvas* canvas;
    Engine::RectTransform* root;
};

}  // namespace Testing
