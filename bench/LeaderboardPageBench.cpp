/*
 * Times turning a leaderboard page into JSON text and back, with no game or network running. Both
 * benchmarks use the same generated page, so their results belong to the same text.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Network/Client/LeaderboardRecords.h"

namespace {

using namespace Ondara::Network::Client;

LifetimeLeaderboardEntriesDto MakePage() {
    LifetimeLeaderboardEntriesDto page;
    page.Stop = 99;
    for (int place = 0; place < 100; ++place) {
        LifetimeLeaderboardEntryDto entry;
        entry.UserId = 1000 + place;
        entry.Ranking = place;
        // Falls with the place, 1e18, 5e17, 3.33e17 and so on, in step with the rankings from 0 to
        // 99.
        entry.Score = 1e18 / (place + 1);
        entry.Username = "Player" + std::to_string(place) + "#1234";
        entry.Region = "DE";
        page.Entries->push_back(entry);
    }
    return page;
}

// The board the leaderboard panel reads every 20 s: 100 rows as JSON text.
void BM_LeaderboardPageWrite(benchmark::State& state) {
    const LifetimeLeaderboardEntriesDto page = MakePage();
    for (auto _ : state) benchmark::DoNotOptimize(ToJsonText(WriteRecord(page)));
}
BENCHMARK(BM_LeaderboardPageWrite);

void BM_LeaderboardPageParse(benchmark::State& state) {
    // Made once before the loop, so only the parsing is timed.
    const std::string text = ToJsonText(WriteRecord(MakePage()));
    for (auto _ : state) benchmark::DoNotOptimize(ParseJsonText<LifetimeLeaderboardEntriesDto>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LeaderboardPageParse);

}  // namespace
