/*
 * Walks the trees of the active canvases from bottom to top and tells a visitor about each graphic
 * and mask it meets. Drawing and pointer hits share that walk, so what is hit matches the order in
 * which things are painted: DrawVisitor appends commands, while RaycastVisitor remembers the last
 * match. Canvases must be registered to be walked, and the first call of Of hooks drawing into the
 * runtime's frame.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// What canvas groups pass down the tree. The defaults are the state of an object with no group
// above it.
struct GroupState {
    float alpha = 1;
    bool blocksRaycasts = true;
};

GroupState Apply(GroupState state, const GameObject& object) {
    // Most objects have no group: the cached lookup answers without a walk of the components.
    if (object.GetComponent<CanvasGroup>() == nullptr) return state;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // Starting afresh drops the inherited state before this group's own is applied: a group of
        // 0.5 under a parent of 0.5 gives 0.25, but 0.5 if it ignores its parents.
        if (group->ignoreParentGroups) state = GroupState{};
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

// What the groups above an object (not the object itself) give it.
GroupState InheritedGroups(const Transform& transform) {
    std::vector<const GameObject*> ancestors;
    for (const Transform* node = transform.parent(); node != nullptr; node = node->parent()) ancestors.push_back(node->gameObject());
    GroupState state;
    // The list was gathered upwards and is applied from the root down, because a group that
    // ignores its parents must come after them to cancel them.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) state = Apply(state, **it);
    return state;
}

class Walker {
public:
    explicit Walker(UISystem::Visitor& visitor) : visitor(visitor) {}

    void Canvas(const Engine::Canvas& canvas) {
        const std::optional<Affine2D> toScreen = Engine::Canvas::LocalToScreen(*canvas.transform());
        if (!toScreen) return;
        // A canvas with its own slot may lie deep in another tree, so the groups above it are
        // worked out here rather than passed down by the walk. The final true stops Node from
        // skipping this canvas for overriding its sorting.
        Node(*canvas.gameObject(), *toScreen, InheritedGroups(*canvas.transform()), true);
    }

private:
    // The state is passed by value, so a group changes its own object and descendants but not its
    // siblings.
    void Node(const GameObject& object, const Affine2D& toScreen, GroupState state, bool sortingRoot) {
        if (!object.activeInHierarchy()) return;
        if (const auto* canvas = object.GetComponent<Engine::Canvas>()) {
            // A disabled canvas hides its tree; an overriding one is drawn in its own slot.
            if (!canvas->enabled() || (!sortingRoot && canvas->overrideSorting)) return;
        }
        state = Apply(state, object);
        const auto* rect = object.GetComponent<RectTransform>();
        const Mask* mask = object.GetComponent<Mask>();
        const bool clips = rect != nullptr && mask != nullptr && mask->enabled();
        std::optional<ScreenQuad> quad;
        if (rect != nullptr) {
            const RectTransform::Rect local = rect->rect();
            quad = ScreenQuad{toScreen, local.min(), local.size()};
        }
        // An object without a rectangle shows nothing itself, but its children are still walked.
        if (quad) {
            for (const auto& component : object.GetAllComponents()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic == nullptr || !graphic->enabled()) continue;
                // A mask's own graphic is visited before its clip is pushed. If hidden, it is
                // still reported, with drawn false, and can take pointer hits.
                visitor.Visit({graphic, *quad, state.alpha, !clips || mask->showMaskGraphic,
                               graphic->raycastTarget && state.blocksRaycasts});
            }
        }
        // Clips are upright boxes, so a rotated mask clips to the box around it. The push and the
        // pop test the same flag and no return lies between them, which keeps visitors' clip
        // stacks balanced.
        if (clips) visitor.PushClip(quad->Bounds());
        for (const Transform* child : object.transform()->GetChildren()) {
            // The child's local map is applied first, then everything above it.
            Node(*child->gameObject(), toScreen * Affine2D::OfLocal(*child), state, false);
        }
        if (clips) visitor.PopClip();
    }

    UISystem::Visitor& visitor;
};

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes that do not meet give a size of zero rather than a negative one: spans 0 to 10 and 20
    // to 30 give a start of 20 and a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Inside(const ScreenRect& rect, Vector2 point) {
    return point.x >= rect.x && point.x <= rect.x + rect.w && point.y >= rect.y && point.y <= rect.y + rect.h;
}

class DrawVisitor final : public UISystem::Visitor {
public:
    explicit DrawVisitor(DrawList& list) : list(list) {}
    void Visit(const UISystem::Element& element) override {
        if (element.drawn) element.graphic->AppendDrawCommands(element.quad, element.alpha, list);
    }
    void PushClip(const ScreenRect& rect) override {
        DrawCommand command;
        command.kind = DrawCommand::Kind::PUSH_CLIP;
        command.rect = rect;
        list.commands.push_back(std::move(command));
    }
    void PopClip() override {
        DrawCommand command;
        command.kind = DrawCommand::Kind::POP_CLIP;
        list.commands.push_back(std::move(command));
    }

private:
    DrawList& list;
};

class RaycastVisitor final : public UISystem::Visitor {
public:
    explicit RaycastVisitor(Vector2 point) : point(point) {}
    void Visit(const UISystem::Element& element) override {
        if (!element.raycastable) return;
        // The top of the stack is already the overlap of all open clips, so one test is enough.
        if (!clips.empty() && !Inside(clips.back(), point)) return;
        if (element.quad.Contains(point)) hit = element.graphic;  // later in the walk is on top
    }
    void PushClip(const ScreenRect& rect) override { clips.push_back(clips.empty() ? rect : Intersect(clips.back(), rect)); }
    void PopClip() override { clips.pop_back(); }

    Graphic* hit = nullptr;

private:
    Vector2 point;
    std::vector<ScreenRect> clips;
};

}  // namespace

UISystem& UISystem::Of(Runtime& runtime) {
    UISystem& system = runtime.GetExtension<UISystem>();
    // The flag keeps later calls from adding a second hook, which would draw the UI twice a frame.
    if (!system.installed) {
        system.installed = true;
        runtime.AddFrameHook(Runtime::FramePhase::DRAW, [&system](Runtime& r) { system.Draw(r.drawList()); }, DRAW_HOOK_ORDER);
    }
    return system;
}

void UISystem::SetScreenSize(Vector2 size) {
    screen = size;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas) canvas->FitToScreen(screen);
    }
}

void UISystem::Register(Canvas* canvas) {
    // Removing the canvas first keeps it from being listed, and so walked, twice.
    Unregister(canvas);
    canvases.emplace_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
    // References whose canvas is gone are swept out as well.
    std::erase_if(canvases, [canvas](const Ref<Canvas>& each) { return !each || each.Get() == canvas; });
}

std::vector<Canvas*> UISystem::SortedCanvases() const {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& each : canvases) {
        Canvas* canvas = each.Get();
        if (canvas != nullptr && canvas->isActiveAndEnabled() && canvas->IsSortingRoot()) sorted.push_back(canvas);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Equal sorting orders fall back to the instance ID, so the result does not depend on the
        // order of registration.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return sorted;
}

void UISystem::Walk(Visitor& visitor) const {
    ++walks;
    Walker walker(visitor);
    for (Canvas* canvas : SortedCanvases()) walker.Canvas(*canvas);
}

void UISystem::Draw(DrawList& list) const {
    DrawVisitor visitor(list);
    Walk(visitor);
}

Graphic* UISystem::Raycast(Vector2 screenPoint) const {
    RaycastVisitor visitor(screenPoint);
    Walk(visitor);
    // Null when nothing raycastable lies under the point.
    return visitor.hit;
}

}  // namespace Engine
