/*
 * Feeds the map's list from a copy of the planet catalogue and swaps the colony's view for the
 * map's. Start binds the list, fills PanelData and lays out the rows; the list then calls back for
 * sizes and cells, counting rows from the last planet down. Opening shows the canvases, waits for
 * the list, jumps to a row and only then switches camera and light, so a list that never gets
 * ready leaves the colony's view in place. Closing needs no wait.
 */
#include "Interface/Galaxy/GalaxyPanelController.h"

#include <algorithm>
#include <string>

#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ScrollRect.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Galaxy/GalaxyPanelView.h"
#include "Interface/Galaxy/PlanetPopup.h"
#include "Interface/Galaxy/ScrollerParallax.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Views/TutorialFingerView.h"
#include "World/Cameras/CameraHelper.h"

namespace Ondara {

namespace {

constexpr int FRAMES_BEFORE_JUMP = 3;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GalaxyPanelController::Start() {
    if (Engine::RecycledList* list = scroller.Get()) {
        list->SetDataSource(this);
        list->cellViewVisibilityChanged.AddListener([this](Engine::RecycledCellView* view) { CellViewVisibilityChanged(view); });
    }
    // The rows come from PanelData, so it has to be filled before the reload below asks for them.
    InitializeData();
    // Laid out now: a hidden list would not lay itself out until the map first opens.
    if (Engine::RecycledList* list = scroller.Get()) list->ReloadData(0);
}

// Takes a copy, so the renumbering leaves the catalogue alone and later catalogue changes don't
// show until this runs again. Without a catalogue the list is empty. The jump comes last because
// its row depends on the number of planets.
void GalaxyPanelController::InitializeData() {
    PanelData.clear();
    if (const Planets::PlanetDataController* catalogue = Planets::PlanetDataController::Instance) {
        PanelData = catalogue->planets;
        for (std::size_t i = 0; i < PanelData.size(); ++i) PanelData[i].planetIndex = static_cast<int>(i);
    }
    Engine::Task<void> jump = JumpToStart();
    jump.Forget();
}

// Thirty planets give row 17, ten give the last row 9, and none give 0.
int GalaxyPanelController::StartJumpIndex(int planetCount) { return std::clamp(START_JUMP_INDEX, 0, std::max(0, planetCount - 1)); }

// Planet p sits in row count - 1 - p, so the planet after mapIndex sits in count - 2 - mapIndex:
// with ten planets and mapIndex 3 that is row 5, planet 4. At the last planet the result is -1 and
// becomes row 0. The inner max keeps the upper bound from going under 0, which std::clamp doesn't
// allow.
int GalaxyPanelController::CurrentPlanetJumpIndex(int planetCount, int mapIndex) {
    return std::clamp(planetCount - mapIndex - 2, 0, std::max(0, planetCount - 1));
}

Engine::Task<void> GalaxyPanelController::WaitForList(Engine::CancellationToken token) {
    auto poll = Engine::Async::WaitUntil(
        [] {
            // Looked up afresh on each poll, so a map that appears or vanishes during the wait is
            // handled.
            const GalaxyPanelController* map = Instance;
            return map != nullptr && map->scroller && map->scroller->isInitialized();
        },
        std::move(token));
    co_await poll;
}

Engine::Task<void> GalaxyPanelController::WaitForListAtMost(double seconds, Engine::CancellationToken token) {
    Engine::Task<void> limited = Engine::Async::WithTimeout(WaitForList(std::move(token)), seconds);
    co_await limited;
}

Engine::Task<void> GalaxyPanelController::JumpWhenReady(int dataIndex) {
    bool gotReady = false;
    try {
        Engine::Task<void> wait = WaitForListAtMost(LIST_WAIT_SECONDS, GetCancellationTokenOnDestroy());
        co_await wait;
        gotReady = true;
    } catch (const Engine::TimeoutException&) {
    }
    if (!gotReady) {
        // Without its list the map cannot show; the colony's interface comes back.
        Engine::Log::Error("[GalaxyPanelController] The galaxy map's list was not ready after 5 s.");
        for (const auto& object : galaxyUI) SetShown(object, false);
        if (MainUIController::Instance != nullptr) MainUIController::Instance->ActivateUI();
        // Passes the failure on, which stops OpenGalaxyPanelAsync before it closes scenes or
        // switches cameras.
        throw Engine::TimeoutException();
    }
    for (int frame = 0; frame < FRAMES_BEFORE_JUMP; ++frame) {
        auto next = Engine::Async::Yield(GetCancellationTokenOnDestroy());
        co_await next;
    }
    // Fetched again after the waits, since the list may have gone meanwhile.
    if (Engine::RecycledList* list = scroller.Get()) list->JumpToDataIndex(dataIndex);
}

Engine::Task<void> GalaxyPanelController::JumpToStart() {
    try {
        Engine::Task<void> jump = JumpWhenReady(StartJumpIndex(static_cast<int>(PanelData.size())));
        co_await jump;
    } catch (const Engine::TimeoutException&) {
    }
}

Engine::Task<void> GalaxyPanelController::JumpToCurrentPlanetIndex() {
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    Engine::Task<void> jump = JumpWhenReady(CurrentPlanetJumpIndex(static_cast<int>(PanelData.size()), mapIndex));
    co_await jump;
}

void GalaxyPanelController::OpenGalaxyPanel() {
    OpenWithoutWaiting(this).Forget();
    ManagerCalls::PlaySound("sceneforward1");
}

Engine::Task<void> GalaxyPanelController::OpenWithoutWaiting(GalaxyPanelController* map) {
    try {
        Engine::Task<void> opening = map->OpenGalaxyPanelAsync();
        co_await opening;
    } catch (const Engine::TimeoutException&) {
        // Logged, and the HUD is back: nobody waits for this opening.
    }
}

// The canvases come on first, because a hidden list doesn't lay itself out and the jump would wait
// in vain. The reload is skipped while the list has no data source, which Start sets.
Engine::Task<void> GalaxyPanelController::OpenGalaxyPanelAsync() {
    for (const auto& object : galaxyUI) SetShown(object, true);
    if (Engine::RecycledList* list = scroller.Get(); list != nullptr && list->dataSource() != nullptr) list->ReloadData(0);
    Engine::Task<void> jump = JumpToCurrentPlanetIndex();
    co_await jump;
    ManagerCalls::CloseScenes(true);
    // The hider turns opaque just before the cameras change, which covers the cut.
    OpenCloseAnim();
    ManagerCalls::DisableBlur();
    SwitchView(true);
    EnableScrollers();
}

void GalaxyPanelController::CloseGalaxyPanel() {
    OpenCloseAnim();
    for (const auto& object : galaxyUI) SetShown(object, false);
    SwitchView(false);
    if (TutorialFingerView::Instance != nullptr) TutorialFingerView::Instance->DisableFinger(nullptr, false);
    ManagerCalls::PlaySound("sceneback1");
}

// The map camera's state doubles as the open flag, so IsGalaxyPanelOpen stays false while a first
// opening still waits for its list.
void GalaxyPanelController::SwitchView(bool toMap) {
    SetShown(galaxyCamera, toMap);
    SetShown(mainCamera, !toMap);
    CameraHelper::UpdateActiveCamera(toMap ? galaxyCamera.Get() : mainCamera.Get());
    SetShown(galaxyLight, toMap);
    SetShown(mainLight, !toMap);
}

void GalaxyPanelController::OpenPopup(Engine::Vector3 position, const Planets::PlanetData& planetData) {
    if (PlanetPopup* popup = planetPopup.Get()) popup->OpenPanel(position, planetData);
}

void GalaxyPanelController::ClosePopup() {
    if (PlanetPopup* popup = planetPopup.Get()) popup->ClosePanel();
}

void GalaxyPanelController::OpenCloseAnim() {
    Engine::Image* hider = hiderImage.Get();
    if (hider == nullptr) return;
    // A fade still running from a quick open and close would fight the new one over the alpha.
    Engine::Tweens::Kill(hider);
    hider->color.a = 1;
    Engine::Tweens::Fade(hider, 0, FADE_SECONDS);
}

bool GalaxyPanelController::IsGalaxyPanelOpen() const { return galaxyCamera && galaxyCamera->activeSelf(); }

// The parallax component shares the list's object, so GetComponent reaches the list's own scroll
// rect; list and layers are switched together.
void GalaxyPanelController::SetScrolling(bool on) {
    if (ScrollerParallax* parallax = scrollerParallax.Get()) {
        for (const ParallaxScroller& layer : parallax->parallaxScrollers) {
            if (layer.scrollRect) layer.scrollRect->vertical = on;
        }
        if (auto* own = parallax->GetComponent<Engine::ScrollRect>()) own->vertical = on;
    }
}

void GalaxyPanelController::EnableScrollers() { SetScrolling(true); }
void GalaxyPanelController::DisableScrollers() { SetScrolling(false); }

int GalaxyPanelController::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(PanelData.size()); }

GalaxyPanelView* GalaxyPanelController::TemplateFor(int planet) const {
    return planet % 2 == 0 ? rightPlanetTemplate.Get() : leftPlanetTemplate.Get();
}

float GalaxyPanelController::GetCellViewSize(Engine::RecycledList&, int dataIndex) {
    const GalaxyPanelView* cellTemplate = TemplateFor(PlanetOfRow(dataIndex));
    if (cellTemplate == nullptr) return 0;
    return Engine::RectTransform::Of(cellTemplate->gameObject())->rect().height;
}

Engine::RecycledCellView* GalaxyPanelController::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    const int planet = PlanetOfRow(dataIndex);
    if (planet < 0 || planet >= static_cast<int>(PanelData.size())) return nullptr;
    auto* view = dynamic_cast<GalaxyPanelView*>(list.GetCellView(TemplateFor(planet)));
    if (view == nullptr) return nullptr;
    // The list may hand back a cell used for another planet, so name and data are written each
    // time; row 0 of ten planets becomes Planet Cell9.
    view->gameObject()->SetName(Engine::Text::Concat({"Planet Cell", std::to_string(planet)}));
    view->SetData(planet, PanelData[static_cast<std::size_t>(planet)]);
    return view;
}

void GalaxyPanelController::CellViewVisibilityChanged(Engine::RecycledCellView* cellView) {
    auto* view = dynamic_cast<GalaxyPanelView*>(cellView);
    // Only a cell that has gone inactive drops its planets; one coming into view was filled by
    // GetCellView.
    if (view != nullptr && !view->active) view->RemovePlanets();
}

}  // namespace Ondara
