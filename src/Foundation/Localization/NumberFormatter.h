#pragma once

#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/AmountFormatter.h"

namespace Ondara::UI::Helpers {

// The scene's number formatter: the formatting of AmountFormatter as a
// singleton that survives scene loads (a later duplicate destroys itself).
// Reached as NumberFormatter::Instance->FormatNumber(...).
class NumberFormatter : public Engine::PersistentSingleton<NumberFormatter>, public AmountFormatter {
public:
    // Optional display of the wallet's money in the first layouts, refreshed every frame while active.
    Engine::Ref<Engine::UIText> testText;

    void Update() override;
};

}  // namespace Ondara::UI::Helpers
