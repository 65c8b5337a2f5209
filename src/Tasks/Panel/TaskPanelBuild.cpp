/*
 * Builds the task strip on the HUD and the tasks panel, creating the objects and wiring their
 * references into the controllers and views. For each, a helper makes one inactive cell or row as
 * a template and the controller receives it; the strip's controller copies its own for each task.
 * BuildTaskBar keeps the whole strip inactive until the references are set, because waking starts
 * the controller. BuildTasksPanel places a title and a list in the navigator's panel and gives the
 * list and row template to a controller on a separate object. Positions are centres measured from
 * the middle of the parent.
 */
#include "Tasks/Panel/TaskPanelBuild.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/World/Animator.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/MainUIController.h"
#include "Tasks/Panel/TaskBarCellView.h"
#include "Tasks/Panel/TaskBarController.h"
#include "Tasks/Panel/TaskCellButtons.h"
#include "Tasks/Panel/TaskCellView.h"
#include "Tasks/Panel/TaskIcons.h"
#include "Tasks/Panel/TaskPanelController.h"

namespace Ondara::Tasks::UI {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;
using Panels::Tasks::Controller::TaskPanelController;
using Panels::Tasks::View::TaskCellView;

// The strip lies right of the warning rail, under the rocket multiplier and
// left of the middle of the world, where seasonal visitors hang and fly
// (HUD units, 1080 wide).
constexpr float STRIP_LEFT = -405;
constexpr float STRIP_TOP = 526;
constexpr float CELL_WIDTH = 380;
constexpr float CELL_HEIGHT = 88;
constexpr float CELL_SPACING = 8;
constexpr float HEADER_HEIGHT = 56;
// The button shares the header with a square toggle and a gap of 12: 380 - 56 - 12 leaves 312.
constexpr float BUTTON_WIDTH = CELL_WIDTH - HEADER_HEIGHT - 12;

const Color ACTIVE_CELL = Color::FromBytes(255, 170, 40, 235);
const Color BADGE_RED = Color::FromBytes(230, 50, 60);
const Color DONE_ROW = Color::FromBytes(30, 78, 64, 240);
// Deep enough that the white progress text over it stays readable.
const Color BAR_FILL = Color::FromBytes(40, 150, 90);

TaskBarCellView* BuildStripCell(RectTransform* parent) {
    auto* root = MakeBox("TaskBarCell", parent, 0, 0, CELL_WIDTH, CELL_HEIGHT);
    // Switched off before the view is added, so the template does not wake here; TaskBarController
    // switches on each copy.
    root->gameObject()->SetActive(false);
    auto* cell = root->gameObject()->AddComponent<TaskBarCellView>();
    cell->activeBackgroundColor = ACTIVE_CELL;
    cell->passiveBackgroundColor = HudIcons::PANEL;
    cell->activeTextColor = PanelLook::DARK_TEXT;
    cell->passiveTextColor = HudIcons::TEXT;
    cell->backgroundImage = AddImage(root, HudIcons::PANEL, 22);
    // Up to two lines of description over the bar and its figures.
    cell->descriptionText = Label("Description", root, "", 0, 14, CELL_WIDTH - 28, 54, 26, HudIcons::TEXT, TextAlign::LEFT, true);
    // The bar spans x -174 to 46 and the figures 58 to 182, which leaves 12 between them inside a
    // cell that reaches 190.
    cell->progressBar = ProgressBar("Progress", root, -64, -29, CELL_WIDTH - 160, 14, HudIcons::GREEN);
    cell->progressText = Label("ProgressText", root, "", CELL_WIDTH / 2 - 70, -29, 124, 28, 22, HudIcons::TEXT, TextAlign::RIGHT, true);
    auto* tap = root->gameObject()->AddComponent<TaskBarCellButton>();
    tap->transition = Engine::Selectable::Transition::NONE;
    tap->view = cell;
    return cell;
}

}  // namespace

void BuildTaskBar() {
    TaskIcons::RegisterAll();
    const MainUIController* frame = MainUIController::Instance;
    Engine::GameObject* hud = frame != nullptr ? frame->hudUi.Get() : nullptr;
    if (hud == nullptr) return;
    auto* hudRect = RectTransform::Of(hud);
    // The box is placed by its centre: -405 + 190 gives x -215 and 526 - 200 gives y 326, so its
    // left and top edges land on the two constants. A change to the height of 400 must also change
    // the 200 used here and below.
    auto* strip = MakeBox("TaskBar", hudRect, STRIP_LEFT + CELL_WIDTH / 2, STRIP_TOP - 200, CELL_WIDTH, 400);
    // It wakes once its objects are in place.
    strip->gameObject()->SetActive(false);
    auto* controller = strip->gameObject()->AddComponent<TaskBarController>();

    // The achievements button with the badge of tasks ready to collect, and the strip's toggle.
    const float headerY = 200 - HEADER_HEIGHT / 2;
    // The button's centre comes to -34, so it spans -190 to 122. The toggle's centre comes to 162,
    // spanning 134 to 190, flush with the strip's right edge.
    const float buttonX = -CELL_WIDTH / 2 + BUTTON_WIDTH / 2;
    auto* button = Pill("AchievementsButton", strip, buttonX, headerY, BUTTON_WIDTH, HEADER_HEIGHT, HudIcons::PANEL);
    if (auto* rim = button->gameObject()->GetComponent<Engine::Image>()) rim->raycastTarget = true;
    Icon("Icon", button, TaskIcons::TASKS, -BUTTON_WIDTH / 2 + 32, 0, 40);
    KeyLabel("Label", button, "achievements_header", 22, 0, BUTTON_WIDTH - 84, HEADER_HEIGHT - 14, 28, HudIcons::TEXT,
             TextAlign::LEFT, true);
    Engine::Ref<TaskBarController> target(controller);
    TapButton(button, [target] { if (TaskBarController* c = target.Get()) c->OpenTasks(); });
    auto* badge = MakeBox("Badge", button, BUTTON_WIDTH / 2 - 8, HEADER_HEIGHT / 2 - 6, 42, 42);
    AddImage(badge, BADGE_RED, 21, false);
    controller->taskCollectableCountText = Label("Count", badge, "0", 0, 1, 38, 38, 26, HudIcons::TEXT, TextAlign::CENTER, true);
    // The controller's Awake looks up this Animator through taskCollectableCountParent, so it has
    // to sit on the badge object itself. Its state lasts 0.6 seconds, as long as the tween
    // PulseBadge adds.
    badge->gameObject()->AddComponent<Engine::Animator>()->AddState({TaskBarController::BADGE_ANIMATION, 0.6f, false});
    badge->gameObject()->SetActive(false);
    controller->taskCollectableCountParent = badge->gameObject();

    auto* toggle = Pill("ToggleButton", strip, buttonX + BUTTON_WIDTH / 2 + 12 + HEADER_HEIGHT / 2, headerY, HEADER_HEIGHT,
                        HEADER_HEIGHT, HudIcons::PANEL);
    if (auto* rim = toggle->gameObject()->GetComponent<Engine::Image>()) rim->raycastTarget = true;
    // The cells start visible, so the chevron starts with the shown sprite; ToggleArea swaps the
    // two.
    controller->toggleIcon = Icon("Chevron", toggle, HudIcons::CHEVRON_UP, 0, 0, 36);
    controller->shownSprite = HudIcons::CHEVRON_UP;
    controller->hiddenSprite = HudIcons::CHEVRON_DOWN;
    TapButton(toggle, [target] { if (TaskBarController* c = target.Get()) c->ToggleArea(); });

    // Under the header a column: the tutorial's card, while it is up, stands
    // first and pushes the cells down, so neither covers the other.
    constexpr float AREA_HEIGHT = 3 * CELL_HEIGHT + 2 * CELL_SPACING;
    // AREA_HEIGHT is 3 * 88 + 2 * 8 = 280, so the centre is 200 - 56 - 8 - 140 = -4 and the column
    // runs from 136 down to -144, starting 8 below the header.
    auto* column = MakeBox("Column", strip, 0, 200 - HEADER_HEIGHT - CELL_SPACING - AREA_HEIGHT / 2, CELL_WIDTH, AREA_HEIGHT);
    auto* stack = column->gameObject()->AddComponent<Engine::LayoutGroup>();
    stack->spacing = CELL_SPACING;
    stack->childControlCrossSize = false;
    // The cells, stacked down; the hidden template stays first.
    auto* cells = MakeBox("Cells", column, 0, 0, CELL_WIDTH, AREA_HEIGHT);
    auto* layout = cells->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->spacing = CELL_SPACING;
    layout->childControlCrossSize = false;
    // Only the cells are toggled; anything else in the column stays as it is.
    controller->toggleArea = cells->gameObject();
    controller->taskBarCellViewParent = cells;
    // The template must be child 0 of the cells' box, since InitializeData removes every child
    // after the first.
    controller->taskBarCellViewTemplate = BuildStripCell(cells);
    strip->gameObject()->SetActive(true);
}

namespace {

constexpr float LIST_WIDTH = PANEL_LIST_WIDTH;
constexpr float ROW_HEIGHT = 220;
constexpr float HALF = LIST_WIDTH / 2;

TaskCellView* BuildRow(RectTransform* parent) {
    auto* root = MakeBox("TaskCell", parent, 0, 0, LIST_WIDTH, ROW_HEIGHT);
    root->gameObject()->SetActive(false);
    auto* row = root->gameObject()->AddComponent<TaskCellView>();
    row->moneyRewardSprite = HudIcons::COIN;
    row->gemRewardSprite = HudIcons::GEM;
    row->sciencePointRewardSprite = HudIcons::FLASK;
    row->activeButtonSprite = HudIcons::BUTTON_READY;
    row->disabledButtonSprite = HudIcons::BUTTON_GREYED;
    row->activeTextColor = HudIcons::TEXT;
    row->passiveTextColor = PanelLook::SOFT_TEXT;

    // Everything moves together in the row's animations.
    auto* body = MakeStretched("Body", root);
    body->gameObject()->AddComponent<Engine::CanvasGroup>();
    // The animator sits on the body, not on the root, so the tweens move the content while the
    // root keeps the place the list gives it.
    auto* animator = body->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState({TaskCellView::FINISH_ANIMATION, 0.7f, false});
    animator->AddState({TaskCellView::ENTRY_ANIMATION, 0.35f, false});
    // The end event comes at 0.7 seconds, after the 0.6-second swell and well inside the 3-second
    // limit in CollectAsync. Without it each collection would wait out that limit.
    animator->AddEvent({TaskCellView::FINISH_ANIMATION, 0.7f, TaskCellView::FINISH_END_EVENT});
    row->taskCellViewAnimator = animator;

    auto* passive = Inset("PassiveBackground", body, 8, 8);
    AddImage(passive, PanelLook::CARD, 28, false);
    row->passiveBackground = passive->gameObject();
    auto* active = Inset("ActiveBackground", body, 8, 8);
    AddImage(active, DONE_ROW, 28, false);
    active->gameObject()->SetActive(false);
    row->activeBackground = active->gameObject();

    auto* disk = MakeBox("RewardDisk", body, -HALF + 100, 0, 164, 164);
    AddImage(disk, PanelLook::DISK, 82, false);
    row->rewardImage = Icon("RewardImage", disk, HudIcons::COIN, 0, 24, 78);
    row->rewardText = Label("RewardText", disk, "", 0, -42, 150, 48, 34, HudIcons::TEXT, TextAlign::CENTER, true);

    // The disk ends at -HALF + 182, the texts run from -HALF + 200 to -HALF + 670, and the button
    // starts at HALF - 240. The list therefore has to be at least 910 wide for the texts and the
    // button not to overlap.
    constexpr float TEXT_X = -HALF + 200;
    constexpr float TEXT_WIDTH = 470;
    row->taskNameText = Label("TaskName", body, "", TEXT_X + TEXT_WIDTH / 2, 38, TEXT_WIDTH, 100, 36, HudIcons::TEXT,
                              TextAlign::LEFT, true);
    Engine::Slider* slider = ProgressBar("Progress", body, TEXT_X + TEXT_WIDTH / 2, -54, TEXT_WIDTH, 44, BAR_FILL);
    auto* bar = slider->gameObject()->AddComponent<SliderPercentageBar>();
    bar->mySlider = slider;
    bar->updateText = false;
    bar->sliderText = Label("ProgressText", RectTransform::Of(slider->gameObject()), "", 0, 0, TEXT_WIDTH - 20, 40, 28,
                            HudIcons::TEXT, TextAlign::CENTER, true)->gameObject();
    row->progressBar = bar;

    auto* collect = MakeBox("CollectButton", body, HALF - 130, 0, 220, 110);
    Engine::Image* face = AddImage(collect, Color::white());
    face->sprite = HudIcons::BUTTON_GREYED;
    KeyLabel("Label", collect, "achievements_collect", 0, 4, 196, 80, 36, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    // The greyed look does not block taps: Draw changes just the sprite, so a tap on an unfinished
    // task still reaches Collect, which plays a sound and stops.
    auto* button = collect->gameObject()->AddComponent<TaskCollectButton>();
    button->transition = Engine::Selectable::Transition::NONE;
    button->view = row;
    row->collectButton = button;
    return row;
}

}  // namespace

void BuildTasksPanel(GameSceneManager& navigator) {
    const PanelContent content = PanelContentRoot(navigator, TaskBarController::PANEL_NAME, "TasksContent");
    if (content.root == nullptr) return;
    const float top = content.height / 2;
    KeyLabel("Title", content.root, "achievements_header", 0, top - 60, 800, 70, 52, HudIcons::TEXT, TextAlign::CENTER, true);
    // For a content height of 1600 the title is centred at 740 and the list runs from 670 down to
    // -776, so it is centred at -53 and 1446 high.
    const float listTop = top - 130;
    const float listBottom = -content.height / 2 + 24;
    Engine::RecycledList* list = PanelList(content.root, (listTop + listBottom) / 2, listTop - listBottom, 10, 20);

    // The controller lives outside the panel, so it starts with the tasks, before the panel first opens.
    auto* controller = Engine::GameObject::Create("TaskPanelController")->AddComponent<TaskPanelController>();
    controller->scroller = list;
    // The template hangs beside the list, not in it, and is left inactive.
    controller->taskCellView = BuildRow(content.root);
}

}  // namespace Ondara::Tasks::UI
