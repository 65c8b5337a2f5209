#pragma once

#include <memory>
#include <string>

#include "Economy/Research/ResearchModel.h"
#include "Economy/Views/InfoPanelData.h"
#include "Engine/UI/Color.h"

namespace Ondara {

// One row of a research panel; rows are made empty and filled by the research data controller.
struct ResearchData {
    std::shared_ptr<Research::ResearchModel> ResearchModel;
    std::string Name;
    std::string Description;
    double Price = 0;
    std::string Icon;
    std::string normalIcon;
    std::string upgradedIcon;
    int Count = 0;
    Ondara::InfoPanelData InfoPanelData;
    int CompletionRate = 0;
    std::string IncreaseText;
    bool Completed = false;
    bool IsHeader = false;
    std::string HeaderName;
    Engine::Color HeaderTextColor;
    Engine::Color HeaderBackgroundColor;
    Engine::Color CellBackgroundColor;
    bool IsSeparator = false;
    bool IsLastItem = false;

    virtual ~ResearchData() = default;
};

struct BasicResearchData : ResearchData {
    bool isLocked = false;
};

struct EpicResearchData : ResearchData {};

}  // namespace Ondara
