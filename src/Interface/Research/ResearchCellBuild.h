#pragma once

#include "Interface/Components/PanelContentRoot.h"

namespace Ondara {

class BasicResearchCellView;
class EpicResearchCellView;
class SpaceRocketCellView;

// The row templates of the research lists (hidden; the lists copy them).
namespace ResearchCellBuild {

inline constexpr float LIST_WIDTH = PANEL_LIST_WIDTH;

BasicResearchCellView* BuildBasicCell(Engine::RectTransform* parent);
EpicResearchCellView* BuildEpicCell(Engine::RectTransform* parent);
// The rocket list's row: an epic row without its info button and background.
SpaceRocketCellView* BuildRocketCell(Engine::RectTransform* parent);

}  // namespace ResearchCellBuild
}  // namespace Ondara
