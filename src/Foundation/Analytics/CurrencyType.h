#pragma once

namespace Ondara::Analytics {

// The currency of a currency event; sent as "Money" or "Gem".
enum class CurrencyType { MONEY = 0, GEM = 1 };

inline const char* CurrencyText(CurrencyType currency) { return currency == CurrencyType::GEM ? "Gem" : "Money"; }

}  // namespace Ondara::Analytics
