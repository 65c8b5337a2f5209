/*
 * Turns the frame's pointer events and wheel turn into handler calls on UI objects. Process runs
 * as a frame hook: Down opens a PointerState for the pointer id, Move updates it and Up removes
 * it, while TakerOf picks the receiving object and Send calls its handlers. Once the events are
 * routed, Process records which pointers are over the UI, and the static queries answer from that
 * record until the next frame.
 */
#include "Engine/UI/EventSystem.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputState.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

// A null or inactive object gives an empty list, so sending to a press or drag target that has
// gone does nothing.
template <typename Handler>
std::vector<Handler*> HandlersOn(GameObject* object) {
    std::vector<Handler*> found;
    if (object == nullptr || !object->activeInHierarchy()) return found;
    for (const auto& component : object->GetAllComponents()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) found.push_back(handler);
    }
    return found;
}

// The hit object or the nearest parent with an enabled component taking the event.
template <typename Handler>
GameObject* TakerOf(GameObject* hit) {
    for (Transform* node = hit != nullptr ? hit->transform() : nullptr; node != nullptr; node = node->parent()) {
        if (!HandlersOn<Handler>(node->gameObject()).empty()) return node->gameObject();
    }
    return nullptr;
}

// The guard is tested before each call because a handler may destroy the object; the remaining
// handlers are then skipped.
template <typename Handler, typename Call>
void Send(GameObject* object, Call call) {
    const Ref<GameObject> guard(object);
    for (Handler* handler : HandlersOn<Handler>(object)) {
        if (!guard) return;
        call(*handler);
    }
}

GameObject* ObjectOf(Graphic* graphic) { return graphic != nullptr ? graphic->gameObject() : nullptr; }

}  // namespace

EventSystem& EventSystem::Of(Runtime& runtime) {
    EventSystem& system = runtime.GetExtension<EventSystem>();
    if (!system.installed) {
        // The flag keeps later calls from adding a second hook, which would route each event
        // twice. The hook holds references, so the system, input and UI must outlive it.
        system.installed = true;
        InputState& input = InputState::Of(runtime);
        UISystem& ui = UISystem::Of(runtime);
        runtime.AddFrameHook(Runtime::FramePhase::INPUT, [&system, &input, &ui](Runtime&) { system.Process(input, ui); },
                             INPUT_HOOK_ORDER);
    }
    return system;
}

EventSystem& EventSystem::Current() { return Of(Runtime::Require()); }

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(InputState::MOUSE_POINTER); }

bool EventSystem::IsPointerOverUI(int pointerId) {
    const EventSystem& system = Current();
    const auto found = system.overUI.find(pointerId);
    if (found != system.overUI.end()) return found->second;
    // A finger without an entry is not over the UI. A resting mouse has no entry either, but is
    // raycast here once and the answer kept until Process resets it.
    if (pointerId != InputState::MOUSE_POINTER || system.lastInput == nullptr || system.lastUi == nullptr) return false;
    if (!system.restingMouseOverUI) {
        system.restingMouseOverUI = system.lastUi->Raycast(system.lastInput->mousePosition()) != nullptr;
    }
    return *system.restingMouseOverUI;
}

bool EventSystem::IsScrollTakenByUI() { return Current().scrollTaken; }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected.Get();
    if (previous == object) return;
    // The selection changes before OnDeselect runs, so a handler that asks for the current
    // selection, as InputField::EndEdit does, no longer finds itself and does not deselect again.
    selected = object;
    if (previous != nullptr) Send<DeselectHandler>(previous, [](DeselectHandler& handler) { handler.OnDeselect(); });
}

void EventSystem::Process(const InputState& input, const UISystem& ui) {
    for (const PointerInput& event : input.pointerEvents()) {
        switch (event.kind) {
            case PointerInput::Kind::DOWN: Down(event.pointerId, event.position, ObjectOf(ui.Raycast(event.position))); break;
            case PointerInput::Kind::MOVE: Move(event.pointerId, event.position); break;
            case PointerInput::Kind::UP: Up(event.pointerId, event.position, ObjectOf(ui.Raycast(event.position)), false); break;
            // The null hit and the cancelled flag both rule out a click, while the press and any
            // drag still get their closing calls.
            case PointerInput::Kind::CANCEL: Up(event.pointerId, event.position, nullptr, true); break;
        }
    }
    Wheel(input, ui);
    // Filled after the events are routed, so the answers show the UI as the handlers left it, for
    // example with a panel they just closed already gone.
    overUI.clear();
    lastInput = &input;
    lastUi = &ui;
    restingMouseOverUI.reset();
    const bool mouseActive = !input.pointerEvents().empty() || input.GetMouseButton(0) || input.GetMouseButtonUp(0) ||
                             input.touchCount() > 0;
    if (mouseActive) overUI[InputState::MOUSE_POINTER] = ui.Raycast(input.mousePosition()) != nullptr;
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch* touch = input.GetTouch(i);
        overUI[touch->fingerId] = ui.Raycast(touch->position) != nullptr;
    }
}

PointerEventData EventSystem::DataOf(int pointerId, const PointerState& state, Vector2 position, GameObject* hit) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    // Measured from the last position, so Move must build its data before it stores the new one.
    data.delta = position - state.lastPosition;
    data.pressPosition = state.pressPosition;
    data.pointerCurrentRaycast = hit;
    data.pointerPress = state.press.Get();
    data.pointerDrag = state.drag.Get();
    data.dragging = state.dragging;
    data.eligibleForClick = state.eligibleForClick;
    return data;
}

void EventSystem::Down(int pointerId, Vector2 position, GameObject* hit) {
    PointerState state;
    GameObject* downTaker = TakerOf<PointerDownHandler>(hit);
    state.click = TakerOf<PointerClickHandler>(hit);
    state.drag = TakerOf<DragHandler>(hit);
    // An object that takes clicks but not presses still becomes the press target, so that it is
    // told of the release.
    state.press = downTaker != nullptr ? downTaker : state.click.Get();
    state.pressPosition = position;
    state.lastPosition = position;
    pointers[pointerId] = state;

    // A press anywhere but on the selected object clears the selection, also over empty space.
    // This comes before the press handlers, so a focused text field has ended its edit when a
    // button's handler runs.
    if (selected && selected.Get() != state.press.Get()) SetSelectedGameObject(nullptr);
    PointerEventData data = DataOf(pointerId, state, position, hit);
    // The press first: what it does may read how fast a list under it still glides, before the press stops it.
    Send<PointerDownHandler>(downTaker, [&data](PointerDownHandler& handler) { handler.OnPointerDown(data); });
    Send<DragHandler>(state.drag.Get(), [&data](DragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(int pointerId, Vector2 position) {
    const auto found = pointers.find(pointerId);
    if (found == pointers.end()) return;  // not pressed: there is no hover
    PointerState& state = found->second;
    // The distance counts from the press, so slow movement adds up over events. An offset of (6,
    // 5) is about 7.8 pixels and stays a press; (6, 6) is about 8.5 and starts the drag.
    if (!state.dragging && state.drag && (position - state.pressPosition).magnitude() >= DRAG_THRESHOLD) {
        state.dragging = true;
        PointerEventData begin = DataOf(pointerId, state, position, nullptr);
        begin.dragging = true;
        Send<DragHandler>(state.drag.Get(), [&begin](DragHandler& handler) { handler.OnBeginDrag(begin); });
        if (state.press && state.press.Get() != state.drag.Get()) {
            // The drag belongs to another object (a list under a button): the press ends without a click.
            PointerEventData up = DataOf(pointerId, state, position, nullptr);
            Send<PointerUpHandler>(state.press.Get(), [&up](PointerUpHandler& handler) { handler.OnPointerUp(up); });
            state.press.Reset();
            state.eligibleForClick = false;
        }
    }
    // The move that starts the drag gets here too, so OnBeginDrag is followed at once by an
    // OnDrag.
    if (state.dragging) {
        PointerEventData data = DataOf(pointerId, state, position, nullptr);
        Send<DragHandler>(state.drag.Get(), [&data](DragHandler& handler) { handler.OnDrag(data); });
    }
    state.lastPosition = position;
}

// The wheel goes to what lies under the mouse; over any UI it never reaches the world.
void EventSystem::Wheel(const InputState& input, const UISystem& ui) {
    scrollTaken = false;
    const float notches = input.mouseScrollDelta();
    if (notches == 0) return;
    GameObject* hit = ObjectOf(ui.Raycast(input.mousePosition()));
    if (hit == nullptr) return;
    // Set before a ScrollHandler is looked for, so a panel that ignores the wheel still keeps it
    // from the world.
    scrollTaken = true;
    PointerEventData data;
    data.pointerId = InputState::MOUSE_POINTER;
    data.position = input.mousePosition();
    data.pointerCurrentRaycast = hit;
    data.scrollDelta = {0, notches};
    Send<ScrollHandler>(TakerOf<ScrollHandler>(hit), [&data](ScrollHandler& handler) { handler.OnScroll(data); });
}

void EventSystem::Up(int pointerId, Vector2 position, GameObject* hit, bool cancelled) {
    const auto found = pointers.find(pointerId);
    if (found == pointers.end()) return;
    const PointerState state = found->second;
    // The state is copied and its entry erased before any handler runs, so the pointer already
    // counts as released during the calls below.
    pointers.erase(found);
    PointerEventData data = DataOf(pointerId, state, position, hit);
    Send<PointerUpHandler>(state.press.Get(), [&data](PointerUpHandler& handler) { handler.OnPointerUp(data); });
    // The release must lead to the same click taker as the press; it may hit another child of the
    // same button. Testing state.click first keeps a null taker from matching a null one. A drag
    // taken by the pressed object itself leaves the click possible, and OnEndDrag then follows it.
    if (!cancelled && state.eligibleForClick && state.click && TakerOf<PointerClickHandler>(hit) == state.click.Get()) {
        Send<PointerClickHandler>(state.click.Get(), [&data](PointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (state.dragging) {
        Send<DragHandler>(state.drag.Get(), [&data](DragHandler& handler) { handler.OnEndDrag(data); });
    }
}

}  // namespace Engine
