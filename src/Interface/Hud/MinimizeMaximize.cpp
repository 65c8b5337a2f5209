/*
 * Slides the bottom bar and the big button in opposite directions and swaps the small button with
 * its placeholder. Each switch updates _isMinimized and raises its event before any slide starts,
 * so listeners already see the new state. The slides run as separate coroutines that poll their
 * tween.
 */
#include "Interface/Hud/MinimizeMaximize.h"

#include <memory>

#include "Engine/Async/Async.h"
#include "Engine/Tween/Tweens.h"
#include "Interface/Hud/DeployAstronautButton.h"

namespace Ondara {

namespace {

// The item is taken by value so the coroutine keeps its own copy across the wait. Without a rect
// it completes at once.
Engine::Task<void> SlideTo(MovableUIObject item, Engine::Vector2 target) {
    Engine::RectTransform* rect = item.gameObjectRectTransform.Get();
    if (rect == nullptr) co_return;
    std::shared_ptr<Engine::Tween> tween = Engine::Tweens::AnchorPos(rect, target, MinimizeMaximize::MOVE_SECONDS);
    // Named: g++ 12 would destroy a temporary awaiter (and its copy of the tween) twice.
    auto slid = Engine::Async::WaitUntil([tween] { return !tween->IsActive(); });
    co_await slid;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

Engine::Task<void> MinimizeMaximize::MinimizeItem(MovableUIObject item) { return SlideTo(item, item.hiddenPosition); }
Engine::Task<void> MinimizeMaximize::MaximizeItem(MovableUIObject item) { return SlideTo(item, item.visiblePosition); }

// Chosen anew at each switch, because the deploy button's mode decides which of the two elements
// is moved.
MovableUIObject& MinimizeMaximize::BigButton() {
    const DeployAstronautButton* deploy = DeployAstronautButton::Instance;
    return deploy != nullptr && deploy->specialAstronautButton ? advancedBigButtonUIObject : bigButtonUIObject;
}

Engine::Task<void> MinimizeMaximize::MinimizeAsync() {
    if (_isMinimized) co_return;
    _isMinimized = true;
    OnHUDMinimized.Invoke();
    // These slides are not awaited: they take 0.2 seconds, while this task finishes after the 0.05
    // second delay. Minimising the layout hides the big button but shows the bar, hence the
    // opposite item calls.
    MinimizeItem(BigButton()).Forget();
    MaximizeItem(bottomBarUIObject).Forget();
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // The delay carries the destroy token because the lines after it use this object's members.
    auto delay = Engine::Async::Delay(SMALL_BUTTON_DELAY_SECONDS, Engine::DelayType::SCALED, token);
    co_await delay;
    SetActive(smallAstronautButton, true);
    SetActive(smallAstronautButtonPlaceholder, false);
}

Engine::Task<void> MinimizeMaximize::MaximizeAsync() {
    if (!_isMinimized) co_return;
    _isMinimized = false;
    OnHUDMaximized.Invoke();
    MinimizeItem(bottomBarUIObject).Forget();
    SetActive(smallAstronautButton, false);
    SetActive(smallAstronautButtonPlaceholder, true);
    // Unlike the minimise switch, this one completes only when the big button has finished its
    // slide.
    Engine::Task<void> slide = MaximizeItem(BigButton());
    co_await slide;
}

}  // namespace Ondara
