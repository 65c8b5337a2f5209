/*
 * Drives the tutorial's on-screen aids by switching scene objects on and off and playing animator
 * states. Closing the message bar or the task card with an animation raises a running flag; the
 * animator's event reaches OnAnimationEvent, which lowers it, and the wait coroutines watch the
 * flag frame by frame up to a time limit. ShowFinger and DisableFinger work as a pair: the first
 * moves the finger under its target, may lift that target above the blocker and locks a
 * surrounding list, and the second undoes this from the remembered canvas and list.
 */
#include "Tasks/Tutorial/TutorialUtils.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Async/Async.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Animator.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialTaskView.h"
#include "World/Taps/BuildingClicker.h"

namespace Ondara::Tasks::Tutorial {

namespace {

// The "award" sound of a finished card, without lowering the music.
constexpr float AWARD_VOLUME_TO_REDUCE = 0.05f;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Waits until the flag is down, giving up after the limit: an animation that
// never reports its end must not hold the tutorial for ever.
Engine::Task<void> WaitForFlagDown(Engine::Ref<TutorialUtils> owner, bool (TutorialUtils::*flag)() const,
                                   Engine::CancellationToken token) {
    // On a timeout the flag is still up when this returns, so each caller clears it afterwards.
    // The owner is tested before every read because it can be destroyed between frames.
    const double start = Engine::Detail::ClockSeconds(Engine::DelayType::SCALED);
    while (owner && (owner.Get()->*flag)()) {
        if (Engine::Detail::ClockSeconds(Engine::DelayType::SCALED) - start >= TutorialUtils::ANIMATION_END_LIMIT_SECONDS) co_return;
        auto frame = Engine::Async::Yield(token);
        co_await frame;
    }
}

}  // namespace

Engine::Vector3 FingerRotation(TutorialFingerDirection direction) {
    switch (direction) {
        case TutorialFingerDirection::LEFT: return {180, 0, 180};
        case TutorialFingerDirection::RIGHT: return {0, 0, 0};
        case TutorialFingerDirection::TOP: return {0, 0, 90};
        case TutorialFingerDirection::BOTTOM: return {0, 180, 270};
    }
    // Reached only by a value cast from outside the enum, since each named direction returns
    // above.
    throw std::out_of_range("direction");
}

void TutorialUtils::Awake() {
    DisableInformationMessage();
    HideTutorialTask();
    // Both animators share this handler, which tells their events apart by name alone.
    auto onEvent = [this](const std::string& name) { OnAnimationEvent(name); };
    if (Engine::Animator* bar = tutorialMessageBarAnimator.Get()) bar->onEvent = onEvent;
    if (Engine::Animator* card = tutorialTaskViewAnimator.Get()) card->onEvent = onEvent;
}

void TutorialUtils::OnAnimationEvent(const std::string& name) {
    if (name == MESSAGE_CLOSED_EVENT) SetTutorialMessageAnimationRunning(false);
    if (name == CARD_FINISHED_EVENT) {
        // The card is switched off before the flag drops, so a step waiting on the flag resumes
        // with the card already gone.
        HideTutorialTask();
        SetTaskCompletedAnimationRunning(false);
    }
}

void TutorialUtils::ShowInformationMessage(const std::string& text, bool withEntranceAnimation) {
    if (Engine::UIText* label = infoText.Get()) label->text = text;
    SetShown(infoNotification, true);
    if (Engine::Animator* animator = tutorialMessageBarAnimator.Get()) {
        animator->Play(withEntranceAnimation ? MESSAGE_OPEN : MESSAGE_TEXT_ENTRANCE);
    }
}

// The text is taken by value because the coroutine outlives the call that started it. Presses
// during the first 0.75 s go unseen, as polling for a tap begins only after that delay.
Engine::Task<void> TutorialUtils::ShowInformationMessageAndWaitForInput(std::string text, bool withEntranceAnimation,
                                                                        bool withExitAnimation) {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    ShowInformationMessage(text, withEntranceAnimation);
    auto reading = Engine::Async::Delay(INPUT_IGNORED_SECONDS, Engine::DelayType::SCALED, token);
    co_await reading;
    auto tap = Engine::Async::WaitUntil([] { return Engine::Input::GetMouseButtonDown(0); }, token);
    co_await tap;
    HideTutorialMessage(withExitAnimation);
    // Without an exit animation HideTutorialMessage raises no flag, so with none left up from
    // before this wait ends at once and the message is switched off directly.
    auto closed = WaitForMessageClosed();
    co_await closed;
    DisableInformationMessage();
}

void TutorialUtils::HideTutorialMessage(bool withExitAnimation) {
    if (!withExitAnimation) return;
    // The flag goes up before the animation starts, so a waiter that follows cannot find it down
    // and skip the animation. The object itself stays active here; switching it off is left to
    // DisableInformationMessage.
    SetTutorialMessageAnimationRunning(true);
    if (Engine::Animator* animator = tutorialMessageBarAnimator.Get()) animator->Play(MESSAGE_CLOSE);
}

void TutorialUtils::DisableInformationMessage() { SetShown(infoNotification, false); }

Engine::Task<void> TutorialUtils::WaitForMessageClosed() {
    auto wait = WaitForFlagDown(Engine::Ref<TutorialUtils>(this), &TutorialUtils::TutorialMessageAnimationRunning, GetCancellationTokenOnDestroy());
    co_await wait;
    // Needed after a timeout: a flag left up would make the next wait run for an animation that
    // was never started.
    SetTutorialMessageAnimationRunning(false);
}

void TutorialUtils::ShowFinger(const FingerConfig& fingerConfig, bool blockOthers) {
    // Remembered even when there is no finger object, because DisableFinger falls back on it when
    // given null.
    lastFingerConfig = fingerConfig;
    Engine::GameObject* finger = fingerObject.Get();
    if (finger == nullptr) return;
    finger->SetActive(true);
    if (blockOthers) SetShown(fingerBlocker, true);
    Engine::RectTransform* target = fingerConfig.parent.Get();
    auto* rect = Engine::RectTransform::Of(finger);
    if (target != nullptr) finger->transform()->SetParent(target->transform(), false);
    // Anchored to the middle of its new parent, so positionDelta counts from the target's centre:
    // a delta of (0, 0) puts the finger's pivot exactly there.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(fingerConfig.positionDelta);
    Engine::Vector3 local = finger->transform()->localPosition();
    local.z = FINGER_LOCAL_Z;
    finger->transform()->SetLocalPosition(local);
    finger->transform()->SetLocalScale(fingerConfig.scale);
    const int direction = static_cast<int>(fingerConfig.direction);
    // A bad direction stops here, before a canvas is added or a list is locked.
    if (direction < 0 || direction > 3) throw std::out_of_range("direction");
    // A target with a canvas of its own is left alone and targetCanvas is not set for it, which is
    // how DisableFinger knows there is nothing to remove.
    if (blockOthers && target != nullptr && target->gameObject()->GetComponent<Engine::Canvas>() == nullptr) {
        // Its own sorting slot above the blocker: the target alone stays clickable.
        auto* canvas = target->gameObject()->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = FINGER_TARGET_SORTING_ORDER;
        targetCanvas = canvas;
    }
    // The finger already hangs under its target, so this search upwards finds the list that holds
    // the target. Locking it and stopping its momentum keeps the target from sliding away while it
    // is pointed at.
    if (auto* scroll = finger->GetComponentInParent<Engine::ScrollRect>()) {
        scroll->vertical = false;
        scroll->StopMovement();
        _scrollRect = scroll;
    }
    finger->transform()->SetLocalEulerAngles(FingerRotation(fingerConfig.direction));
}

void TutorialUtils::DisableFinger(const FingerConfig* fingerConfig, bool blockOthers) {
    const FingerConfig& config = fingerConfig != nullptr ? *fingerConfig : lastFingerConfig;
    // The blocker goes whatever blockOthers says; that argument only decides whether the target's
    // added canvas is removed.
    SetShown(fingerBlocker, false);
    if (Engine::GameObject* finger = fingerObject.Get()) {
        // The finger goes back under the tutorial's own canvas, so it no longer hangs on a panel
        // or list row that may go away.
        if (tutorialUI) finger->transform()->SetParent(tutorialUI->transform(), false);
        finger->SetActive(false);
    }
    // Only the canvas the finger gave is taken back; a target's own stays.
    if (blockOthers && config.parent && targetCanvas && targetCanvas->gameObject() == config.parent->gameObject()) {
        // The match is made on the configuration's parent, so a caller must pass the same target
        // it showed; with another parent the canvas stays.
        Engine::Destroy(targetCanvas.Get());
        targetCanvas = nullptr;
    }
    // The list comes from the stored reference, since the finger has by now left it and a search
    // upwards would no longer find it.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->vertical = true;
    _scrollRect = nullptr;
}

void TutorialUtils::Show3DFinger(Engine::Vector3 position) {
    Engine::GameObject* finger = threeDFingerObject.Get();
    if (finger == nullptr) return;
    finger->SetActive(true);
    finger->transform()->SetLocalPosition(position);
}

void TutorialUtils::Disable3DFinger() { SetShown(threeDFingerObject, false); }

// Does nothing without an active tutorial task, so an empty card is not opened. The direct Refresh
// fills the card at once instead of leaving old contents until the view's next pass.
void TutorialUtils::ShowTutorialTask() {
    const Triggers::TasksManager* tasks = Triggers::TasksManager::Instance;
    if (tasks == nullptr || !tasks->GetActiveTask(Triggers::TasksManager::TUTORIAL_CATEGORY)) return;
    if (UI::TutorialTaskView* card = tutorialTaskView.Get()) {
        card->gameObject()->SetActive(true);
        card->Refresh();
    }
    if (Engine::Animator* animator = tutorialTaskViewAnimator.Get()) animator->Play(UI::TutorialTaskView::SHOWN_STATE);
}

void TutorialUtils::HideTutorialTask() {
    if (UI::TutorialTaskView* card = tutorialTaskView.Get()) card->gameObject()->SetActive(false);
}

void TutorialUtils::HideWithAnimation() {
    // Only starts the closing. The card is switched off later, by its finished event or by
    // WaitForTaskCardClosed when the limit passes.
    SetTaskCompletedAnimationRunning(true);
    if (Engine::Animator* animator = tutorialTaskViewAnimator.Get()) animator->Play(CARD_FINISH);
    if (GameSoundManager* sound = GameSoundManager::Instance) sound->PlayTheSound("award", false, AWARD_VOLUME_TO_REDUCE, 0);
}

Engine::Task<void> TutorialUtils::WaitForTaskCardClosed() {
    auto wait = WaitForFlagDown(Engine::Ref<TutorialUtils>(this), &TutorialUtils::TaskCompletedAnimationRunning, GetCancellationTokenOnDestroy());
    co_await wait;
    if (TaskCompletedAnimationRunning()) {
        // The card's end never came: it goes now, as the animation would have left it.
        HideTutorialTask();
        SetTaskCompletedAnimationRunning(false);
    }
}

// An object listed for this step is hidden and recorded. One not listed is shown again only if it
// is on that record, so objects hidden by other code are not brought up by the tutorial. For
// example, an object listed for step 3 alone is hidden and recorded at 3, then shown and struck
// off at 4.
void TutorialUtils::HideItems(int tutorialStep) {
    for (const TutorialObjectHider& hider : objectsToHide) {
        Engine::GameObject* object = hider.sceneObject.Get();
        if (object == nullptr) continue;
        if (std::find(hider.stepsToHide.begin(), hider.stepsToHide.end(), tutorialStep) != hider.stepsToHide.end()) {
            objectsClosedByMe.push_back(hider.sceneObject);
            object->SetActive(false);
            continue;
        }
        auto mine = std::find_if(objectsClosedByMe.begin(), objectsClosedByMe.end(),
                                 [object](const Engine::Ref<Engine::GameObject>& closed) { return closed.Get() == object; });
        if (mine != objectsClosedByMe.end()) {
            object->SetActive(true);
            objectsClosedByMe.erase(mine);
        }
    }
}

void TutorialUtils::DisableAchievementButton(int tutorialStep) {
    // Step 7 still leaves the button dead; step 8 is the first that enables it.
    if (Engine::Button* button = achievementButton.Get()) button->SetInteractable(tutorialStep > 7);
}

void TutorialUtils::BlockMapInteraction() { BlockMapInteraction(std::string()); }

void TutorialUtils::BlockMapInteraction(const std::string& except) {
    if (BuildingClicker* clicker = BuildingClicker::Instance) {
        clicker->disable = true;
        // Replaced on every block, so an exception from an earlier call does not carry over.
        // ActivateMapInteraction lowers disable and leaves this value as it is.
        clicker->except = except;
    }
}

void TutorialUtils::ActivateMapInteraction() {
    if (BuildingClicker* clicker = BuildingClicker::Instance) clicker->disable = false;
}

}  // namespace Ondara::Tasks::Tutorial
