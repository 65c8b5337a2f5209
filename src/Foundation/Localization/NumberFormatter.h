#pragma once

#include "Engine/Core/PersistentSingleton.h"
#include "Foundation/Localization/AmountFormatter.h"

namespace Ondara::UI::Helpers {

// The scene's number formatter: the formatting of AmountFormatter as a
// singleton that survives scene loads (a later duplicate destroys itself).
// Reached as NumberFormatter::Instance->FormatNumber(...).
class NumberFormatter : public Engine::PersistentSingleton<NumberFormatter>, public AmountFormatter {};

}  // namespace Ondara::UI::Helpers
