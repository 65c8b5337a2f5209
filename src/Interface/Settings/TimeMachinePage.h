#pragma once

#include "Engine/UI/RectTransform.h"

namespace Ondara {

class SettingsMain;

// The time machine page: what a trip back in time would bank and what the
// income bonus becomes, the progress to the next science point, the daily
// gems of the first trip, the travel button with its confirmation, and Back.
void FillTimeMachinePage(Engine::RectTransform* card, SettingsMain* menu);
// The confirmation of a trip, on the sure screen's card.
void FillSureScreen(Engine::RectTransform* card, SettingsMain* menu);

}  // namespace Ondara
