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

bool Completed(const std::shared_ptr<Model::Task>& task) {
    return task == nullptr || task->Status == Enums::TaskStatus::COMPLETED || task->Status == Enums::TaskStatus::COLLECTED;
}

// The target of a button inside a row of a recycled list, once the row is shown.
template <typename Cell, typename Field>
bool RowButton(Engine::RecycledList* list, int dataIndex, Field field, FingerConfig& config) {
    if (list == nullptr || !list->isInitialized()) return false;
    auto* cell = dynamic_cast<Cell*>(list->GetCellViewAtDataIndex(dataIndex));
    if (cell == nullptr) return false;
    auto& target = cell->*field;
    if (!target || !target->gameObject()->activeInHierarchy()) return false;
    config.parent = Engine::RectTransform::Of(target->gameObject());
    return true;
}

Engine::RecycledList* ShippingList(ShippingPanelView* view) {
    auto* controller = dynamic_cast<ShippingPanelController*>(view);
    return controller != nullptr ? controller->list.Get() : nullptr;
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (Engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

// The close button is let go and pointed at until no panel is open.
Engine::Task<void> ClosePanelsWithFinger(const FingerConfig& closeFinger, const Engine::Ref<Engine::Button>& closeButton,
                                         Engine::CancellationToken token) {
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->ShowFinger(closeFinger, true);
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
    SetInteractable(colonyCloseButton, false);
    auto explain = Message("tutorial_7", true, false);
    co_await explain;
    auto camera = MoveCamera(cameraColonyPosition);
    co_await camera;
    SetCameraLock(true);
    auto build = Message("tutorial_9", false, false);
    co_await build;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->Show3DFinger(colony3dFingerButtonPosition);
    auto income = Message("tutorial_10", false, true);
    co_await income;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->SetMoney(10);
    auto start = StartTutorialTask(1);
    co_await start;
    auto read = ReadTutorialTask(true);
    std::shared_ptr<Model::Task> task = co_await read;

    PanelPath path{"colonies", colony3dFingerButtonPosition, "colonies", "colonies2", {}, {}};
    path.onPanel = [this](FingerConfig& config) {
        config = colonyGetButtonFingerConfig;
        return config.parent && config.parent->gameObject()->activeInHierarchy();
    };
    path.onSecondPage = [this](FingerConfig& config) {
        GameColoniesManager* colonies = GameColoniesManager::Instance;
        if (colonies == nullptr || colonies->sliderLineObjsList.empty()) throw std::out_of_range("the colony purchase list has no row");
        const ColonyLineView* first = colonies->sliderLineObjsList.front().Get();
        if (first == nullptr || !first->colonyButton || !first->colonyButton->gameObject()->activeInHierarchy()) return false;
        colonyBuyButtonFingerConfig.parent = Engine::RectTransform::Of(first->colonyButton->gameObject());
        config = colonyBuyButtonFingerConfig;
        return true;
    };
    auto walk = WalkPanelPath(path, [task] { return Completed(task); }, GetCancellationTokenOnDestroy());
    co_await walk;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->HideWithAnimation();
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
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->showYellowWarningOnShippingNoMatterWhat = true;
    auto camera = MoveCamera(cameraShippingPosition);
    co_await camera;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->Show3DFinger(shipping3dFingerButtonPosition);
    auto explain = Message("tutorial_11", true, true);
    co_await explain;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->SetMoney(4);
    auto start = StartTutorialTask(3);
    co_await start;
    auto read = ReadTutorialTask(false);
    std::shared_ptr<Model::Task> task = co_await read;

    PanelPath path{"shipping", shipping3dFingerButtonPosition, "shipping", "shipping2", {}, {}};
    // The second spot's get button, then the first model's price button.
    path.onPanel = [this](FingerConfig& config) {
        config = shippingGetButtonFingerConfig;
        if (!RowButton<ShippingCellView>(ShippingList(ShippingPanelView::ViewPanelInstance), 1, &ShippingCellView::vehicleButtonImage, config)) return false;
        shippingGetButtonFingerConfig.parent = config.parent;
        return true;
    };
    path.onSecondPage = [this](FingerConfig& config) {
        config = shippingBuyButtonFingerConfig;
        if (!RowButton<ShippingCellView>(ShippingList(ShippingPanelView::BuyPanelInstance), 0, &ShippingCellView::vehiclePriceButtonImage, config)) return false;
        shippingBuyButtonFingerConfig.parent = config.parent;
        return true;
    };
    auto walk = WalkPanelPath(path, [task] { return Completed(task); }, GetCancellationTokenOnDestroy());
    co_await walk;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->HideWithAnimation();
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
    SetInteractable(advancedResearchButton, false);
    SetBuiltColonyCapacity(BUILT_COLONY_CAPACITY, true);
    SetDeployLocked(true);
    auto camera = MoveCamera(cameraResearchPosition);
    co_await camera;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->Show3DFinger(researchBuilding3dFingerPosition);
    auto explain = Message("tutorial_12", true, true);
    co_await explain;

    PanelPath path{"research", researchBuilding3dFingerPosition, "research", {}, {}, {}};
    auto reached = WalkPanelPath(path, [] { return IsPanelOpen("research"); }, GetCancellationTokenOnDestroy());
    co_await reached;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->shouldEmphasizeEps = true;
    auto start = StartTutorialTask(4);
    co_await start;
    auto listed = Until([] {
        const auto* basic = BasicResearchPanelController::Instance;
        return basic != nullptr && basic->list && basic->list->isInitialized();
    });
    co_await listed;
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->SetMoney(6);
    path.onPanel = [this](FingerConfig& config) {
        const auto* basic = BasicResearchPanelController::Instance;
        config = firstResearchFingerConfig;
        if (basic == nullptr || !RowButton<ResearchCellView>(basic->list.Get(), 0, &ResearchCellView::researchButton, config)) return false;
        firstResearchFingerConfig.parent = config.parent;
        return true;
    };
    // The finger leaves the row once ten levels are bought in all, those bought before included.
    auto bought = WalkPanelPath(path, [] { return ResearchManager::Instance == nullptr || ResearchManager::Instance->totalResearchNum > 9; }, GetCancellationTokenOnDestroy());
    co_await bought;
    auto read = ReadTutorialTask(false);
    std::shared_ptr<Model::Task> task = co_await read;
    auto completed = UntilCompleted(task);
    co_await completed;
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->HideWithAnimation();
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->shouldEmphasizeEps = false;
    auto close = ClosePanelsWithFinger(researchCloseButtonFingerConfig, researchCloseButton, GetCancellationTokenOnDestroy());
    co_await close;
    SetInteractable(advancedResearchButton, true);
    isFinished = true;
}

}  // namespace Ondara::Tasks::Tutorial::Tutorials
