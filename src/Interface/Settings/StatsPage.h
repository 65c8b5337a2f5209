#pragma once

#include "Engine/UI/RectTransform.h"

namespace Ondara {

class SettingsMain;
class StatsDisplay;

// The statistics page: the three status rows that lead to their panels, the
// lifetime figures the statistics manager writes, and Back.
StatsDisplay* FillStatsPage(Engine::RectTransform* card, SettingsMain* menu);

}  // namespace Ondara
