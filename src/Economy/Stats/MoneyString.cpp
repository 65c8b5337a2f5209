/*
 * Turns amounts into display text in two steps: a numeric style code is mapped to a formatter
 * layout, then the amount is formatted in that layout. Callers that already hold a layout skip the
 * first step and go straight to Format.
 */
#include "Economy/Stats/MoneyString.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Localization/NumberFormatter.h"

namespace Ondara {

using UI::Helpers::NumberFormatType;

MoneyString& MoneyString::Instance() { return Engine::Runtime::Require().GetExtension<MoneyString>(); }

// The codes don't follow the layouts' numbers (6 gives TYPE_7, 95 gives TYPE_4), so a code must
// not be cast to a layout.
NumberFormatType MoneyString::LayoutOf(int type) {
    switch (type) {
        case 0: return NumberFormatType::TYPE_0;
        case 1: return NumberFormatType::TYPE_1;
        case 2: return NumberFormatType::TYPE_2;
        case 3: return NumberFormatType::TYPE_3;
        case 4:
        case 5: return NumberFormatType::TYPE_5;
        case 6: return NumberFormatType::TYPE_7;
        case 7: return NumberFormatType::TYPE_8;
        case 12: return NumberFormatType::TYPE_12;
        case 95: return NumberFormatType::TYPE_4;
        case 96: return NumberFormatType::TYPE_11;
        case 97: return NumberFormatType::TYPE_5;
        case 98: return NumberFormatType::TYPE_9;
        case 99: return NumberFormatType::TYPE_10;
        case 999: return NumberFormatType::TYPE_6;
        default:
            Engine::Log::Error(UNKNOWN_TYPE);
            return NumberFormatType::TYPE_0;
    }
}

std::string MoneyString::MoneyJustString(double amount, int type) { return Format(amount, LayoutOf(type)); }

std::string MoneyString::Format(double amount, NumberFormatType layout) {
    // Looked up on each call, so the scene's formatter takes over as soon as it exists.
    if (auto* formatter = UI::Helpers::NumberFormatter::Instance) return formatter->FormatNumber(amount, layout);
    return fallbackFormatter.FormatNumber(amount, layout);
}

}  // namespace Ondara
