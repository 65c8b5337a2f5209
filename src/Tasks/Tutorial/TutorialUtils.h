#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/RectTransform.h"
#include "Tasks/Tutorial/FingerConfig.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class ScrollRect;
class UIText;
}  // namespace Engine

namespace Ondara::Tasks::UI {
class TutorialTaskView;
}

namespace Ondara::Tasks::Tutorial {

// How the tutorial talks to the player: the message bar that waits for a tap,
// the 2D finger that can block every other click, the finger in the colony
// world, the tutorial task card, per-step hiding, the map lock and the HUD
// notification column's place. Others borrow the finger and its blocker.
class TutorialUtils : public Engine::SceneSingleton<TutorialUtils> {
public:
    // A tap this soon after a message appears does not count: the player is still reading.
    static constexpr double INPUT_IGNORED_SECONDS = 0.75;
    // An animation that never reports its end is given up on after this long.
    static constexpr double ANIMATION_END_LIMIT_SECONDS = 3;
    // The finger's target draws (and takes taps) above the blocker's canvas.
    static constexpr int FINGER_TARGET_SORTING_ORDER = 55;
    static constexpr float FINGER_LOCAL_Z = -900;
    static constexpr const char* MESSAGE_OPEN = "TutorialMessageBarOpen";
    static constexpr const char* MESSAGE_TEXT_ENTRANCE = "TextEntrance";
    static constexpr const char* MESSAGE_CLOSE = "TutorialMessageBarClose";
    static constexpr const char* CARD_FINISH = "Finish";
    // Animation events that end the two animations the steps wait for.
    static constexpr const char* MESSAGE_CLOSED_EVENT = "MessageClosed";
    static constexpr const char* CARD_FINISHED_EVENT = "CardFinished";

    Engine::Ref<Engine::GameObject> infoNotification;
    Engine::Ref<Engine::UIText> infoText;
    Engine::Ref<Engine::GameObject> tutorialMessageBar;
    Engine::Ref<Engine::Animator> tutorialMessageBarAnimator;
    Engine::Ref<UI::TutorialTaskView> tutorialTaskView;
    Engine::Ref<Engine::Animator> tutorialTaskViewAnimator;
    Engine::Ref<Engine::GameObject> fingerObject;
    Engine::Ref<Engine::GameObject> threeDFingerObject;
    // A full-screen element over every panel that swallows taps; hidden until asked for.
    Engine::Ref<Engine::GameObject> fingerBlocker;
    Engine::Ref<Engine::RectTransform> tutorialUI;
    std::vector<TutorialObjectHider> objectsToHide;
    std::vector<Engine::Ref<Engine::GameObject>> objectsClosedByMe;
    Engine::Ref<Engine::Button> achievementButton;
    FingerConfig lastFingerConfig;

    bool TaskCompletedAnimationRunning() const { return taskCompletedAnimationRunning; }
    void SetTaskCompletedAnimationRunning(bool value) { taskCompletedAnimationRunning = value; }
    bool TutorialMessageAnimationRunning() const { return tutorialMessageAnimationRunning; }
    void SetTutorialMessageAnimationRunning(bool value) { tutorialMessageAnimationRunning = value; }

    // Message bar.
    void ShowInformationMessage(const std::string& text, bool withEntranceAnimation);
    Engine::Task<void> ShowInformationMessageAndWaitForInput(std::string text, bool withEntranceAnimation, bool withExitAnimation);
    void HideTutorialMessage(bool withExitAnimation);
    void DisableInformationMessage();
    // Until the bar's close animation has ended, or its time limit.
    Engine::Task<void> WaitForMessageClosed();

    // 2D finger. A direction outside the four throws std::out_of_range ("direction").
    void ShowFinger(const FingerConfig& fingerConfig, bool blockOthers);
    // Null: the configuration shown last.
    void DisableFinger(const FingerConfig* fingerConfig, bool blockOthers);
    void DisableFinger(const FingerConfig& fingerConfig, bool blockOthers) { DisableFinger(&fingerConfig, blockOthers); }

    // Finger in the colony world, at a local position under its parent.
    void Show3DFinger(Engine::Vector3 position);
    void Disable3DFinger();

    // Tutorial task card.
    void ShowTutorialTask();
    void HideTutorialTask();
    void HideWithAnimation();
    // Until the card's closing animation has ended, or its time limit.
    Engine::Task<void> WaitForTaskCardClosed();

    // Called by every step as it starts.
    void HideItems(int tutorialStep);
    void DisableAchievementButton(int tutorialStep);

    // Taps into the colony world.
    void BlockMapInteraction();
    void BlockMapInteraction(const std::string& except);
    void ActivateMapInteraction();

protected:
    void Awake() override;

private:
    void OnAnimationEvent(const std::string& name);

    bool taskCompletedAnimationRunning = false;
    bool tutorialMessageAnimationRunning = false;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    // The canvas given to the blocking finger's target, removed with the finger.
    Engine::Ref<Engine::Canvas> targetCanvas;
};

// The toolkit, its message bar, fingers, blocker and task card, on a canvas of
// their own above the panels.
TutorialUtils* AddTutorialUtilsToGameScene();

}  // namespace Ondara::Tasks::Tutorial
