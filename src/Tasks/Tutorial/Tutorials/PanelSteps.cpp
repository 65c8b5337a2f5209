/*
 * Scripts the tutorial steps that send the player into the colonies, shipping and research
 * buildings, with a deploying step between the first two. A building step disables its panel's
 * close button, moves the camera, explains the building, grants money and starts a task. It then
 * hands a PanelPath to WalkPanelPath, whose callbacks find the button to point at, and ends in
 * ClosePanelsWithFinger, which enables the close button again. The steps share the wallet, the
 * colony capacities and the deploy lock, so what one leaves set is what the next one finds.
 */
#include "Tasks/Tutorial/Tutorials/PanelSteps.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Views/ColonyLineView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/ScrollRect.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchPanelController.h"
#include "Interface/Shipping/ShippingCellView.h"
#include "Interface/Shipping/ShippingPanelController.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "Tasks/Tutorial/Tutorials/PanelPaths.h"
#include "Tasks/Tutorial/Tutorials/StepActions.h"

namespace Ondara::Tasks::Tutorial::Tutorials {

using namespace Steps;

namespace {

// A null task counts as completed, as it does in UntilCompleted, so a walk over an empty slot ends
// before its first pass. COLLECTED counts too, because the award may be taken between two checks.
bool Completed(const std::shared_ptr<Model::Task>& task) {
    return task == nullptr || task->Status == Enums::TaskStatus::COMPLETED || task->Status == Enums::TaskStatus::COLLECTED;
}

// A button inside a row of a recycled list, once the row is shown.
template <typename Cell, typename Field>
Engine::GameObject* RowButton(Engine::RecycledList* list, int dataIndex, Field field) {
    // Null means not ready yet: the list is not initialized, the row has no cell now, or the cell
    // is of another type. PointAt turns that null into false, and the walk asks again.
    if (list == nullptr || !list->isInitialized()) return nullptr;
    auto* cell = dynamic_cast<Cell*>(list->GetCellViewAtDataIndex(dataIndex));
    if (cell == nullptr || !(cell->*field)) return nullptr;
    return (cell->*field)->gameObject();
}

// The finger's place on a shown button: the step's config for it, kept on that button.
bool PointAt(Engine::GameObject* button, FingerConfig& stored, FingerConfig& config) {
    // An inactive button is refused, so the finger is not placed on something the player cannot
    // see.
    if (button == nullptr || !button->activeInHierarchy()) return false;
    // Cells are recycled, so the parent is set again on each successful call rather than trusted
    // from an earlier one. This changes the step's own config as well as the copy handed out.
    stored.parent = Engine::RectTransform::Of(button);
    config = stored;
    return true;
}

Engine::RecycledList* ShippingList(ShippingPanelView* view) {
    // The cast gives null both for a missing view and for a view of another kind, and RowButton
    // accepts a null list.
    auto* controller = dynamic_cast<ShippingPanelController*>(view);
    return controller != nullptr ? controller->list.Get() : nullptr;
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (Engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

// A building's task: the 3D finger on the building while its message is read,
// then the money to spend there and the task itself.
struct BuildingTask {
    Engine::Vector3 fingerAt;
    const char* message;
    bool withEntranceAnimation;
    // Passed to SetMoney, which is given the balance itself: the colonies step passes 10 and the
    // shipping step 4.
    double money;
    int task;
    // True waits for the task to appear; false reads once and may give null, which Completed
    // treats as done.
    bool rereadWhileEmpty;
};

// The money is set after the message is read and before the task starts, so it is there when the
// task's card appears. For shipping this means message tutorial_11, then money 4, then task 3. The
// 3D finger is not taken down here; WalkPanelPath does that when its wait at the building ends.
Engine::Task<std::shared_ptr<Model::Task>> StartBuildingTask(BuildingTask building, Engine::CancellationToken token) {
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->Show3DFinger(building.fingerAt);
    auto explain = Message(building.message, building.withEntranceAnimation, true);
    co_await explain;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->SetMoney(building.money);
    auto start = StartTutorialTask(building.task, token);
    co_await start;
    auto read = ReadTutorialTask(building.rereadWhileEmpty, std::move(token));
    co_return co_await read;
}

// The task's card goes with its award; then the close button is let go and
// pointed at until no panel is open.
Engine::Task<void> ClosePanelsWithFinger(const FingerConfig& closeFinger, const Engine::Ref<Engine::Button>& closeButton,
                                         Engine::CancellationToken token) {
    if (TutorialUtils* utils = TutorialUtils::Instance) {
        utils->HideWithAnimation();
        utils->ShowFinger(closeFinger, true);
    }
    // The step disabled this button at its start, so it must be enabled before the wait below,
    // which ends only when no panel is open.
    SetInteractable(closeButton, true);
    auto closed = Until([] { return !IsAnyPanelOpen(); }, std::move(token));
    co_await closed;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->DisableFinger(closeFinger, true);
}

}  // namespace

Engine::Task<void> TutorialStep04::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({.cameraLock = false, .firstColonyHolds23 = true});
    SetDeployLocked(true);
    // With the close button disabled, the panel cannot be left through it before the purchase;
    // ClosePanelsWithFinger enables it again.
    SetInteractable(colonyCloseButton, false);
    auto explain = Message("tutorial_7", true, false);
    co_await explain;
    auto camera = MoveCamera(cameraColonyPosition);
    co_await camera;
    // The phase left the camera unlocked for the messages and the move; from here it stays on the
    // colonies building.
    SetCameraLock(true);
    auto build = Message("tutorial_9", false, false);
    co_await build;
    auto started =
        StartBuildingTask({colony3dFingerButtonPosition, "tutorial_10", false, 10, 1, true}, GetCancellationTokenOnDestroy());
    std::shared_ptr<Model::Task> task = co_await started;

    // The building's tap opens colonies, and its get button leads to colonies2. If the player
    // closes both, neither panel is open and the walk goes back to the 3D finger over the
    // building.
    PanelPath path{"colonies", colony3dFingerButtonPosition, "colonies", "colonies2", {}, {}};
    path.onPanel = [this](FingerConfig& config) {
        config = colonyGetButtonFingerConfig;
        // This button is not looked up in a list: the config already carries its parent, which
        // only has to exist and be active.
        return config.parent && config.parent->gameObject()->activeInHierarchy();
    };
    path.onSecondPage = [this](FingerConfig& config) {
        GameColoniesManager* colonies = GameColoniesManager::Instance;
        // A missing manager or an empty list throws instead of returning false, so it is not taken
        // for a row that is still to appear.
        if (colonies == nullptr || colonies->sliderLineObjsList.empty()) throw std::out_of_range("the colony purchase list has no row");
        const ColonyLineView* first = colonies->sliderLineObjsList.front().Get();
        return PointAt(first != nullptr && first->colonyButton ? first->colonyButton->gameObject() : nullptr,
                       colonyBuyButtonFingerConfig, config);
    };
    auto walk = WalkPanelPath(path, [task] { return Completed(task); }, GetCancellationTokenOnDestroy());
    co_await walk;
    // The capacity is written after the purchase, because SetBuiltColonyCapacity reaches only the
    // colonies that GetColonyHouses returns at the time of the call.
    SetBuiltColonyCapacity(BUILT_COLONY_CAPACITY);
    auto close = ClosePanelsWithFinger(colonyCloseButtonFingerConfig, colonyCloseButton, GetCancellationTokenOnDestroy());
    co_await close;
    isFinished = true;
}

Engine::Task<void> TutorialStep05::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({.builtColoniesHold120 = true});
    SetDeployLocked(false);
    auto start = StartTutorialTask(2);
    co_await start;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->ShowFinger(astronautButtonFingerConfig, true);
    auto camera = MoveCamera(cameraCenterPosition);
    co_await camera;
    // Deploying is already open during the camera move, so the task may be completed by now;
    // UntilCompleted then returns without a wait.
    auto read = ReadTutorialTask(false);
    std::shared_ptr<Model::Task> task = co_await read;
    auto completed = UntilCompleted(task);
    co_await completed;
    SetDeployLocked(true);
    if (TutorialUtils* utils = TutorialUtils::Instance) {
        utils->DisableFinger(astronautButtonFingerConfig, true);
        utils->HideWithAnimation();
    }
    isFinished = true;
}

Engine::Task<void> TutorialStep06::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({.builtColoniesHold120 = true});
    SetDeployLocked(true);
    SetInteractable(shippingCloseButton, false);
    // The flag lives on the wallet and outlasts the step, so it is cleared again once the walk is
    // over.
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->showYellowWarningOnShippingNoMatterWhat = true;
    auto camera = MoveCamera(cameraShippingPosition);
    co_await camera;
    auto started =
        StartBuildingTask({shipping3dFingerButtonPosition, "tutorial_11", true, 4, 3, false}, GetCancellationTokenOnDestroy());
    std::shared_ptr<Model::Task> task = co_await started;

    PanelPath path{"shipping", shipping3dFingerButtonPosition, "shipping", "shipping2", {}, {}};
    // The second spot's get button, then the first model's price button.
    path.onPanel = [this](FingerConfig& config) {
        auto* get = RowButton<ShippingCellView>(ShippingList(ShippingPanelView::ViewPanelInstance), 1,
                                                &ShippingCellView::vehicleButtonImage);
        return PointAt(get, shippingGetButtonFingerConfig, config);
    };
    path.onSecondPage = [this](FingerConfig& config) {
        auto* buy = RowButton<ShippingCellView>(ShippingList(ShippingPanelView::BuyPanelInstance), 0,
                                                &ShippingCellView::vehiclePriceButtonImage);
        return PointAt(buy, shippingBuyButtonFingerConfig, config);
    };
    auto walk = WalkPanelPath(path, [task] { return Completed(task); }, GetCancellationTokenOnDestroy());
    co_await walk;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->showYellowWarningOnShippingNoMatterWhat = false;
    auto close = ClosePanelsWithFinger(shippingCloseButtonFingerConfig, shippingCloseButton, GetCancellationTokenOnDestroy());
    co_await close;
    isFinished = true;
}

Engine::Task<void> TutorialStep07::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({});
    SetInteractable(researchCloseButton, false);
    // This button stays disabled through the closing of the panels too, and is enabled only as the
    // step's last change before isFinished.
    SetInteractable(advancedResearchButton, false);
    // Passing true writes colonyCapacityBackUp as well, so the backup holds the same capacity as
    // the live value.
    SetBuiltColonyCapacity(BUILT_COLONY_CAPACITY, true);
    SetDeployLocked(true);
    auto camera = MoveCamera(cameraResearchPosition);
    co_await camera;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->Show3DFinger(researchBuilding3dFingerPosition);
    auto explain = Message("tutorial_12", true, true);
    co_await explain;

    // The path starts without a second page and without a finger for its panel. The first walk
    // ends as soon as research is open, so it needs only the building part; onPanel is filled in
    // before the second walk uses the same path.
    PanelPath path{"research", researchBuilding3dFingerPosition, "research", {}, {}, {}};
    auto reached = WalkPanelPath(path, [] { return IsPanelOpen("research"); }, GetCancellationTokenOnDestroy());
    co_await reached;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->shouldEmphasizeEps = true;
    auto start = StartTutorialTask(4);
    co_await start;
    // The money and the row's finger come only after the list is initialized, because RowButton
    // finds no row before that.
    auto listed = Until([] {
        const auto* basic = BasicResearchPanelController::Instance;
        return basic != nullptr && basic->list && basic->list->isInitialized();
    });
    co_await listed;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->SetMoney(6);
    // The path is changed only between walks: WalkPanelPath takes it by reference and must not be
    // running now.
    path.onPanel = [this](FingerConfig& config) {
        const auto* basic = BasicResearchPanelController::Instance;
        return basic != nullptr && PointAt(RowButton<ResearchCellView>(basic->list.Get(), 0, &ResearchCellView::researchButton),
                                           firstResearchFingerConfig, config);
    };
    // The finger leaves the row once ten levels are bought in all, those bought before included.
    auto bought = WalkPanelPath(path, [] { return ResearchManager::Instance == nullptr || ResearchManager::Instance->totalResearchNum > 9; }, GetCancellationTokenOnDestroy());
    co_await bought;
    // The walk ends on the research total, not on the task, so the task's own completion is
    // awaited separately.
    auto read = ReadTutorialTask(false);
    std::shared_ptr<Model::Task> task = co_await read;
    auto completed = UntilCompleted(task);
    co_await completed;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->shouldEmphasizeEps = false;
    auto close = ClosePanelsWithFinger(researchCloseButtonFingerConfig, researchCloseButton, GetCancellationTokenOnDestroy());
    co_await close;
    SetInteractable(advancedResearchButton, true);
    isFinished = true;
}

}  // namespace Ondara::Tasks::Tutorial::Tutorials
