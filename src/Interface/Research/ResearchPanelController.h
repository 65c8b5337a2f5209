#pragma once

#include "Economy/Views/ResearchPanelView.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RecycledCellView.h"
#include "Engine/UI/RecycledList.h"

namespace Ondara {

class ResearchCellView;

// A research list: its rows in display order, shown through a recycled list.
class ResearchPanelController : public ResearchPanelView, public Engine::RecycledListDataSource {
public:
    Engine::Ref<Engine::RecycledList> list;
    Engine::Ref<ResearchCellView> cellTemplate;

    int GetNumberOfCells(Engine::RecycledList& scrollerList) override;
    float GetCellViewSize(Engine::RecycledList& scrollerList, int dataIndex) override;
    Engine::RecycledCellView* GetCellView(Engine::RecycledList& scrollerList, int dataIndex, int cellIndex) override;
    virtual void InitializeData() {}
    // Re-localizes every row, refills its values and re-binds its view.
    void RefreshLanguage() override;

protected:
    void Start() override;
    void LateUpdate() override;
    const ResearchData* Row(int dataIndex) const;

private:
    int reloadsSeen = 0;
};

class BasicResearchPanelController : public ResearchPanelController {
public:
    static constexpr float CELL_HEIGHT = 200;
    static constexpr float HEADER_HEIGHT = 70;
    static constexpr float SEPARATOR_HEIGHT = 45;

    static BasicResearchPanelController* Instance;

    void InitializeData() override;
    float GetCellViewSize(Engine::RecycledList& scrollerList, int dataIndex) override;

protected:
    void Awake() override;
    // While the basic tab shows, the rows are rebuilt from the key store every frame.
    void Update() override;
    void OnDestroy() override;
};

class EpicResearchPanelController : public ResearchPanelController {
public:
    static constexpr float CELL_HEIGHT = 209;
    static constexpr float FIRST_HEADER_HEIGHT = 369;
    static constexpr float HEADER_HEIGHT = 279;
    static constexpr float SEPARATOR_HEIGHT = 45;

    static EpicResearchPanelController* Instance;
    bool IsInitialize = false;

    void InitializeData() override;
    float GetCellViewSize(Engine::RecycledList& scrollerList, int dataIndex) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Ondara
