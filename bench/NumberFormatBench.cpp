/*
 * Times how amounts of money become text: through every layout of the formatter, through the HUD's
 * layout alone, and through the plain invariant conversion. A further pair sets the HUD text of
 * large amounts beside a bare snprintf and uses Measured, so that the two can also be compared by
 * instruction count. The inputs are built before each loop and stay the same throughout.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Text/InvariantNumber.h"
#include "Measured.h"
#include "Foundation/Localization/AmountFormatter.h"

namespace {

using Ondara::UI::Helpers::AmountFormatter;
using Ondara::UI::Helpers::NumberFormatType;

// Gives each key back as its own text, so the formatter works without any language data being
// loaded.
class StaticNames : public Ondara::UI::Helpers::NumberNameLookup {
public:
    bool IsInitialized() const override { return true; }
    std::string GetText(const std::string& key) const override { return key; }
    std::string CurrentLanguage() const override { return "en"; }
};

// Amounts from cents to 10^75, as a long game sees them.
std::vector<double> Amounts() {
    std::vector<double> amounts;
    // Makes 78 amounts, one for each power of ten, from 0.012345678 up to 1.2345678e75.
    for (int exponent = -2; exponent <= 75; ++exponent) amounts.push_back(1.2345678 * std::pow(10.0, exponent));
    return amounts;
}

void BM_FormatNumberAllLayouts(benchmark::State& state) {
    AmountFormatter formatter;
    formatter.SetLookup(std::make_shared<StaticNames>());
    const std::vector<double> amounts = Amounts();
    for (auto _ : state) {
        for (double amount : amounts) {
            // The layouts are numbered 0 to 25, and the 26 in the item count below has to follow
            // this range: 78 amounts * 26 layouts = 2028 texts an iteration.
            for (int type = 0; type <= 25; ++type) {
                benchmark::DoNotOptimize(formatter.FormatNumber(amount, static_cast<NumberFormatType>(type)));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()) * 26);
}
BENCHMARK(BM_FormatNumberAllLayouts);

void BM_FormatNumberHud(benchmark::State& state) {
    AmountFormatter formatter;
    formatter.SetLookup(std::make_shared<StaticNames>());
    const std::vector<double> amounts = Amounts();
    for (auto _ : state) {
        for (double amount : amounts) benchmark::DoNotOptimize(formatter.FormatNumber(amount, NumberFormatType::TYPE_1));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_FormatNumberHud);

// The HUD's amount text from a million on, beside snprintf of the same
// mantissa (two decimals, as the HUD shows it): the text should cost no more.
std::vector<double> LargeAmounts() {
    std::vector<double> amounts;
    // Makes 66 amounts, the first being 1234567.8.
    for (int exponent = 6; exponent <= 71; ++exponent) amounts.push_back(1.2345678 * std::pow(10.0, exponent));
    return amounts;
}

void BM_AmountTextHud(benchmark::State& state) {
    AmountFormatter formatter;
    formatter.SetLookup(std::make_shared<StaticNames>());
    const std::vector<double> amounts = LargeAmounts();
    Bench::Measured measured(state);
    for (auto _ : state) {
        // Only the first call has an effect, as counting then stays on until Stop. Called inside
        // the loop, it leaves the set-up above out of the count.
        measured.Start();
        for (double amount : amounts) benchmark::DoNotOptimize(formatter.FormatNumber(amount, NumberFormatType::TYPE_1));
    }
    measured.Stop();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_AmountTextHud);

void BM_SnprintfOfHudMantissa(benchmark::State& state) {
    std::vector<double> mantissas;
    // Divides down to the part the HUD shows, below 1000: 1234567.8 becomes 1.2345678 after two
    // divisions, and 123456780 becomes 123.45678. This happens before the timed loop, so the
    // divisions are not part of the comparison.
    for (double amount : LargeAmounts()) {
        while (amount >= 1000) amount /= 1000;
        mantissas.push_back(amount);
    }
    // Ample room, as the longest text is like 123.46, six characters and the ending zero.
    char text[32];
    Bench::Measured measured(state);
    for (auto _ : state) {
        measured.Start();
        for (double mantissa : mantissas) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.2f", mantissa));
            // The line above keeps only the returned length in use; this makes the compiler treat
            // the written buffer as read too.
            benchmark::ClobberMemory();
        }
    }
    measured.Stop();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mantissas.size()));
}
BENCHMARK(BM_SnprintfOfHudMantissa);

// Converts the same wide range of amounts without a formatter or name lookup, which shows the cost
// of the number text by itself.
void BM_InvariantDoubleText(benchmark::State& state) {
    const std::vector<double> amounts = Amounts();
    for (auto _ : state) {
        for (double amount : amounts) benchmark::DoNotOptimize(Engine::Text::ToInvariantString(amount));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_InvariantDoubleText);

}  // namespace
