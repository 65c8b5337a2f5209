#pragma once

#include <string>

#include "Foundation/Localization/AmountFormatter.h"
#include "Foundation/Localization/NumberFormatType.h"

namespace Ondara {

// Amounts as display text by the older style codes, mapped onto the number
// formatter's layouts. One per run, made on first use.
class MoneyString {
public:
    static constexpr const char* UNKNOWN_TYPE = "Money type could not found!";

    // The run's instance (kept by the current runtime).
    static MoneyString& Instance();

    std::string MoneyJustString(double amount, int type);
    // The number formatter's text of a layout (the scene's formatter when there is one).
    std::string Format(double amount, UI::Helpers::NumberFormatType layout);
    // The layout a style code stands for; unknown codes log and give TYPE_0.
    static UI::Helpers::NumberFormatType LayoutOf(int type);

private:
    // Formats without the scene's formatter (tests, or before it exists).
    UI::Helpers::AmountFormatter fallbackFormatter;
};

}  // namespace Ondara
