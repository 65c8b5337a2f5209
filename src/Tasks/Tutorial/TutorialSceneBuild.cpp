/*
 * Builds the tutorial's UI objects in code and wires them into the shared TutorialUtils, then
 * creates the manager with its steps. The canvas carries the 2D finger, its blocker and the
 * message bar; the task card is placed inside the HUD's task strip, and the 3D finger stands apart
 * in the world. Each builder fills its own fields of TutorialUtils, and animator states are
 * matched by name with the branches in TutorialAnimationPose. HUD parts are looked up by path, so
 * the HUD has to be built first.
 */
#include "Tasks/Tutorial/TutorialSceneBuild.h"

#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/World/Animator.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/MainUIController.h"
#include "Tasks/Tutorial/TutorialLook.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "Tasks/Tutorial/TutorialMotion.h"
#include "Tasks/Tutorial/TutorialStepsBuild.h"
#include "Tasks/Tutorial/TutorialTaskView.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "World/Scene/MeshKit.h"

namespace Ondara::Tasks::Tutorial {

namespace {

using namespace Engine::UIFactory;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Above the panels (20), below the busy overlay (100).
constexpr int TUTORIAL_SORTING_ORDER = 50;
constexpr float MESSAGE_Y = -330;
constexpr float MESSAGE_WIDTH = 1000;
constexpr float MESSAGE_HEIGHT = 240;
constexpr float FINGER_SIZE = 170;
constexpr float CARD_WIDTH = 380;
constexpr float CARD_HEIGHT = 128;

// Gives null when the HUD or the path isn't there; callers then leave out what depends on that
// part.
Engine::Transform* HudPart(const std::string& path) {
    const MainUIController* frame = MainUIController::Instance;
    return frame != nullptr && frame->hudUi ? frame->hudUi->transform()->Find(path) : nullptr;
}

void BuildMessageBar(TutorialUtils& utils, RectTransform* canvas) {
    // Over the whole screen: a tap anywhere reads the message, and nothing under it opens meanwhile.
    auto* container = MakeStretched("TutorialMessage", canvas);
    AddImage(container, Engine::Color::clear());
    // Ten units larger than the back laid over it, which leaves an edge of five units showing on
    // each side.
    auto* bar = MakeBox("MessageBar", container, 0, MESSAGE_Y, MESSAGE_WIDTH + 10, MESSAGE_HEIGHT + 10);
    AddImage(bar, TutorialLook::MESSAGE_EDGE, 34, false);
    AddImage(MakeBox("Back", bar, 0, 0, MESSAGE_WIDTH, MESSAGE_HEIGHT), TutorialLook::MESSAGE_BACK, 30, false);
    auto* textRect = MakeBox("Text", bar, 0, 10, MESSAGE_WIDTH - 80, MESSAGE_HEIGHT - 60);
    Engine::UIText* text = AddText(textRect, "", 44, Engine::Color::white());
    text->alignment = Engine::TextAlign::CENTER;
    // The text has a group of its own so that the text entrance can fade the words while the bar
    // around them stays visible.
    auto* textGroup = textRect->gameObject()->AddComponent<Engine::CanvasGroup>();
    HudBuild::Icon("Arrow", bar, HudIcons::CHEVRON_DOWN, MESSAGE_WIDTH / 2 - 50, -MESSAGE_HEIGHT / 2 + 36, 44);

    auto* animator = bar->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState({TutorialUtils::MESSAGE_OPEN, 0.35f, false});
    animator->AddState({TutorialUtils::MESSAGE_TEXT_ENTRANCE, 0.3f, false});
    animator->AddState({TutorialUtils::MESSAGE_CLOSE, 0.3f, false});
    // The event sits at 0.3, the same figure as the closing state's length, so that it comes as
    // the bar has gone; change the two together.
    animator->AddEvent({TutorialUtils::MESSAGE_CLOSE, 0.3f, TutorialUtils::MESSAGE_CLOSED_EVENT});
    auto* pose = bar->gameObject()->AddComponent<TutorialAnimationPose>();
    pose->animator = animator;
    pose->moved = bar;
    pose->faded = bar->gameObject()->AddComponent<Engine::CanvasGroup>();
    pose->textFaded = textGroup;
    // Has to repeat the position the bar was made with: the pose writes home plus offset each
    // frame, so another value here would move the resting bar.
    pose->homePosition = {0, MESSAGE_Y};

    utils.infoNotification = container->gameObject();
    utils.infoText = text;
    utils.tutorialMessageBar = bar->gameObject();
    utils.tutorialMessageBarAnimator = animator;
}

void BuildFinger(TutorialUtils& utils, RectTransform* canvas) {
    // A box of no size, whose origin is the point being shown. Hand and ring are arranged around
    // it, so placing or turning the finger keeps the tip on that point.
    auto* finger = MakeBox("TutorialFinger", canvas, 0, 0, 0, 0);
    // Moves the hand so that its tip, not its centre, lies on the origin: 0.48 * 170 = 81.6 to the
    // right and 0.07 * 170 = 11.9 down.
    auto* hand = MakeBox("Hand", finger, (0.5f - TutorialLook::FINGERTIP_X) * FINGER_SIZE,
                         (0.5f - TutorialLook::FINGERTIP_Y) * FINGER_SIZE, FINGER_SIZE, FINGER_SIZE);
    AddImage(hand, Engine::Color::white(), 0, false)->sprite = TutorialLook::FINGER_SPRITE;
    auto* ring = MakeBox("Ring", finger, 0, 0, 110, 110);
    AddImage(ring, Engine::Color::white(), 0, false)->sprite = TutorialLook::RING_SPRITE;
    // Made after the hand but moved before it, so the ring is drawn behind.
    ring->transform()->SetSiblingIndex(0);
    auto* motion = finger->gameObject()->AddComponent<TutorialFingerMotion>();
    motion->hand = hand->transform();
    motion->ring = ring->transform();
    // Read after the hand has been placed, because the motion overwrites the local position each
    // frame and would otherwise lose the fingertip shift. The travel keeps its default along x,
    // drawing the hand back from a target on its left.
    motion->handRest = hand->transform()->localPosition();
    finger->gameObject()->SetActive(false);
    utils.fingerObject = finger->gameObject();

    auto* blocker = MakeStretched("FingerBlocker", canvas);
    AddImage(blocker, Engine::Color::FromBytes(0, 0, 0, 70));
    // First among the canvas's children, so it dims what lies under the canvas while the finger
    // and the message bar are drawn over it.
    blocker->transform()->SetSiblingIndex(0);
    blocker->gameObject()->SetActive(false);
    utils.fingerBlocker = blocker->gameObject();
}

// A yellow arrow over a building, bobbing down at it.
void Build3DFinger(TutorialUtils& utils) {
    MeshKit kit;
    auto* parent = Engine::GameObject::Create("Tutorial3DFingerParent");
    auto* finger = Engine::GameObject::Create("Tutorial3DFinger", parent->transform());
    auto* arrow = Engine::GameObject::Create("Arrow", finger->transform());
    const Engine::Color32 yellow{255, 206, 50, 255};
    const Engine::Color32 rim{60, 40, 80, 255};
    kit.GlowPart("Head", arrow->transform(), ColonyLook::Shape::CONE, yellow, {0, 1.2f, 0}, {2.2f, 2.4f, 2.2f}, {180, 0, 0});
    kit.GlowPart("Shaft", arrow->transform(), ColonyLook::Shape::CYLINDER, yellow, {0, 3.4f, 0}, {0.9f, 1.4f, 0.9f});
    kit.Part("Band", arrow->transform(), ColonyLook::Shape::CYLINDER, rim, {0, 2.5f, 0}, {1.0f, 0.15f, 1.0f});
    // The motion sits on the finger and moves the arrow below it, which leaves the finger's own
    // position free for placing it over a building. No ring is set, so the pulse is skipped.
    auto* motion = finger->AddComponent<TutorialFingerMotion>();
    motion->hand = arrow->transform();
    // Update multiplies the travel by TAP_TRAVEL, which is meant for UI units; dividing by it here
    // leaves a lift of 0.8 world units.
    motion->travel = {0, 0.8f / TutorialFingerMotion::TAP_TRAVEL, 0};
    finger->SetActive(false);
    utils.threeDFingerObject = finger;
}

// The card stands first in the task strip's column, above its cells. The
// column places the card; the animations move and scale its face inside it.
void BuildTaskCard(TutorialUtils& utils) {
    Engine::Transform* column = HudPart("TaskBar/Column");
    // Without the strip no card is made, and the card's fields in TutorialUtils are left unset.
    if (column == nullptr) return;
    auto* card = MakeBox("TutorialTaskCard", RectTransform::Of(column->gameObject()), 0, 0, CARD_WIDTH, CARD_HEIGHT);
    card->transform()->SetAsFirstSibling();
    auto* face = MakeStretched("Face", card);
    AddImage(face, TutorialLook::CARD_BACK, 22);
    auto* view = card->gameObject()->AddComponent<UI::TutorialTaskView>();
    view->descriptionText = HudBuild::Label("Description", face, "", 0, 22, CARD_WIDTH - 28, 64, 28, PanelLook::DARK_TEXT,
                                            Engine::TextAlign::LEFT, true);
    Engine::Slider* slider = HudBuild::ProgressBar("Progress", face, -64, -36, CARD_WIDTH - 160, 16, HudIcons::GREEN);
    auto* bar = slider->gameObject()->AddComponent<SliderPercentageBar>();
    bar->mySlider = slider;
    // The figures are shown by the view's own ProgressText label, so the bar is told not to write
    // a text.
    bar->updateText = false;
    view->taskViewSlider = bar;
    view->progressText = HudBuild::Label("ProgressText", face, "", CARD_WIDTH / 2 - 70, -36, 124, 30, 24, PanelLook::DARK_TEXT,
                                         Engine::TextAlign::RIGHT, true);
    // The button keeps the callback, possibly longer than the view lives, so it holds a Ref and
    // tests it on each tap.
    Engine::Ref<UI::TutorialTaskView> target(view);
    HudBuild::TapButton(face, [target] { if (UI::TutorialTaskView* v = target.Get()) v->OpenTaskPanel(); });

    auto* animator = card->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState({UI::TutorialTaskView::SHOWN_STATE, 0.01f, false});
    animator->AddState({TutorialUtils::CARD_FINISH, 0.6f, false});
    animator->AddEvent({TutorialUtils::CARD_FINISH, 0.6f, TutorialUtils::CARD_FINISHED_EVENT});
    auto* pose = card->gameObject()->AddComponent<TutorialAnimationPose>();
    pose->animator = animator;
    pose->moved = face;
    pose->faded = face->gameObject()->AddComponent<Engine::CanvasGroup>();
    pose->homePosition = {0, 0};
    // Replaces the default of 160 units downwards: the finish lowers the shown amount, and with
    // that offset the card would slide as well as shrink.
    pose->hiddenOffset = {0, 0};
    utils.tutorialTaskView = view;
    utils.tutorialTaskViewAnimator = animator;
}

void BindHud(TutorialUtils& utils) {
    if (Engine::Transform* button = HudPart("TaskBar/AchievementsButton")) {
        utils.achievementButton = button->gameObject()->GetComponent<Engine::Button>();
    }
    // The strip's other tasks wait while the tutorial card stands in their place,
    // and the gem collector's icon while the message bar would cover it.
    std::vector<int> guided;
    // Orders 0 to 9 are listed, so a step of order 10 is not among those that hide these parts.
    // Each entry gets its own copy of the list.
    for (int step = 0; step <= 9; ++step) guided.push_back(step);
    for (const char* path : {"TaskBar/Column/Cells", "TaskBar/ToggleButton", "GemCollectorIcon"}) {
        if (Engine::Transform* part = HudPart(path)) utils.objectsToHide.push_back({part->gameObject(), guided});
    }
}

}  // namespace

TutorialUtils* AddTutorialUtilsToGameScene() {
    // Comes before BuildFinger, whose images refer to these sprites by name.
    TutorialLook::RegisterSprites();
    auto* canvas = MakeCanvas("TutorialCanvas", TUTORIAL_SORTING_ORDER);
    // Inactive until the builders have filled the fields, so that TutorialUtils doesn't start with
    // its references still empty.
    canvas->gameObject()->SetActive(false);
    // In the HUD's units, so the finger keeps its size under any target.
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* utils = canvas->gameObject()->AddComponent<TutorialUtils>();
    utils->tutorialUI = canvas;
    // The finger goes before the message bar, so the bar's full-screen container lies over it and
    // takes the taps.
    BuildFinger(*utils, canvas);
    BuildMessageBar(*utils, canvas);
    Build3DFinger(*utils);
    BuildTaskCard(*utils);
    BindHud(*utils);
    canvas->gameObject()->SetActive(true);
    return utils;
}

TutorialManager* AddTutorialToGameScene(bool disableTutorial) {
    TutorialUtils* utils = AddTutorialUtilsToGameScene();
    auto* root = Engine::GameObject::Create("TutorialManager");
    // Kept inactive until the flag and the steps are in place: the manager's Awake reads
    // disableTutorial and collects its children, and would find no steps if it ran at once.
    root->SetActive(false);
    auto* manager = root->AddComponent<TutorialManager>();
    manager->disableTutorial = disableTutorial;
    // The whole canvas, which the manager's Start switches off when the tutorial is disabled.
    manager->tutorialUI = utils->gameObject();
    AddTutorialSteps(*root);
    root->SetActive(true);
    return manager;
}

}  // namespace Ondara::Tasks::Tutorial
