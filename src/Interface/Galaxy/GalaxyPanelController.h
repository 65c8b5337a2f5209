#pragma once

#include <vector>

#include "Economy/Planets/PlanetData.h"
#include "Economy/Views/GalaxyMapView.h"
#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledList.h"

namespace Ondara {

class GalaxyPanelView;
class PlanetPopup;
class ScrollerParallax;

// The galaxy map: the planets in a scrolling column, the last one at the top
// and the first at the bottom, shown in place of the colony with the map's
// own camera and light. The data source of its recycled list.
class GalaxyPanelController : public Engine::SceneSingleton<GalaxyPanelController, GalaxyMapView>,
                              public Engine::RecycledListDataSource {
public:
    // How long the map waits for its list before it gives up.
    static constexpr double LIST_WAIT_SECONDS = 5;
    static constexpr int START_JUMP_INDEX = 17;
    static constexpr float FADE_SECONDS = 0.7f;

    std::vector<Planets::PlanetData> PanelData;
    Engine::Ref<Engine::RecycledList> scroller;
    Engine::Ref<GalaxyPanelView> leftPlanetTemplate;   // odd planets
    Engine::Ref<GalaxyPanelView> rightPlanetTemplate;  // even planets
    Engine::Ref<PlanetPopup> planetPopup;
    std::vector<Engine::Ref<Engine::GameObject>> galaxyUI;  // shown only while the map is open
    Engine::Ref<Engine::Image> hiderImage;
    Engine::Ref<Engine::GameObject> galaxyCamera;
    Engine::Ref<Engine::GameObject> mainCamera;
    Engine::Ref<Engine::GameObject> mainLight;
    Engine::Ref<Engine::GameObject> galaxyLight;
    Engine::Ref<ScrollerParallax> scrollerParallax;

    // From the HUD's button and the planet warning; plays "sceneforward1".
    void OpenGalaxyPanel();
    // Opens the map; fails with a time-out (the HUD shown again) when the list never gets ready.
    Engine::Task<void> OpenGalaxyPanelAsync();
    // Back to the colony; the caller shows the main interface again.
    void CloseGalaxyPanel() override;
    void OpenPopup(Engine::Vector3 position, const Planets::PlanetData& planetData);
    void ClosePopup() override;
    // The hider from opaque to clear.
    void OpenCloseAnim();
    bool IsGalaxyPanelOpen() const;
    void EnableScrollers();
    void DisableScrollers();
    Engine::Task<void> JumpToStart();
    // Puts the next planet's cell at the top.
    Engine::Task<void> JumpToCurrentPlanetIndex();

    // Completes once the scene's map has laid out its list; the second form
    // fails with a time-out after the given seconds.
    static Engine::Task<void> WaitForList(Engine::CancellationToken token);
    static Engine::Task<void> WaitForListAtMost(double seconds, Engine::CancellationToken token);

    // The start jump's row and the open jump's row for a catalogue of planetCount at planet mapIndex.
    static int StartJumpIndex(int planetCount);
    static int CurrentPlanetJumpIndex(int planetCount, int mapIndex);

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledCellView* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;
    void CellViewVisibilityChanged(Engine::RecycledCellView* cellView);
    virtual void InitializeData();

    // The planet a row shows: the first planet is the last row.
    int PlanetOfRow(int dataIndex) const { return static_cast<int>(PanelData.size()) - 1 - dataIndex; }

protected:
    void Start() override;

private:
    static Engine::Task<void> OpenWithoutWaiting(GalaxyPanelController* map);
    GalaxyPanelView* TemplateFor(int planet) const;
    Engine::Task<void> JumpWhenReady(int dataIndex);
    void SetScrolling(bool on);
    void SwitchView(bool toMap);
};

}  // namespace Ondara
