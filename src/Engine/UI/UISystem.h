#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

class Canvas;
class Graphic;
class Runtime;

// The runtime's UI: the screen size, the enabled canvases, and the walk over
// what they show, in painter's order, that both drawing and pointer hits use.
class UISystem {
public:
    static constexpr Vector2 DEFAULT_SCREEN_SIZE{540, 960};
    // After the world's draw hooks, so the UI lies on top.
    static constexpr int DRAW_HOOK_ORDER = 100;

    // The runtime's UI; the first call has the runtime draw it every frame.
    static UISystem& Of(Runtime& runtime);

    // Logical screen pixels.
    Vector2 screenSize() const { return screen; }
    // Refits the root canvases.
    void SetScreenSize(Vector2 size);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // The active canvases that draw in their own slot, bottom first.
    std::vector<Canvas*> SortedCanvases() const;

    // One graphic as the walk meets it.
    struct Element {
        Graphic* graphic = nullptr;
        ScreenQuad quad;
        float alpha = 1;          // canvas groups' product
        bool drawn = true;        // false for a mask's hidden graphic
        bool raycastable = true;  // a raycast target not under a group that lets taps through
    };
    class Visitor {
    public:
        virtual ~Visitor() = default;
        virtual void Visit(const Element& element) = 0;
        virtual void PushClip(const ScreenRect& rect) = 0;
        virtual void PopClip() = 0;
    };
    // Every enabled graphic of every active object under the sorted canvases.
    void Walk(Visitor& visitor) const;
    // How many walks there were: each costs the whole tree (tests, benchmarks).
    std::size_t walkCount() const { return walks; }

    // Appends the UI's draw commands.
    void Draw(DrawList& list) const;

    // The topmost raycastable graphic under a screen point, inside its masks.
    Graphic* Raycast(Vector2 screenPoint) const;

private:
    std::vector<Ref<Canvas>> canvases;
    Vector2 screen = DEFAULT_SCREEN_SIZE;
    bool installed = false;
    mutable std::size_t walks = 0;
};

}  // namespace Engine
