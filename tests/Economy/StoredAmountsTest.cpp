#include <ostream>
#include <string>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Economy/KeyStore.h"
#include "Economy/Prestige/PrestigeManager.h"

namespace Testing {
namespace {

using Ondara::PrestigeManager;
using Ondara::Storage::StoredKey;

// Every stored amount the economy loads when its scene is built, with the field it fills.
struct LoadedAmount {
    const StoredKey& key;
    double (*field)(const Ondara::EconomyScene&);
};

const std::vector<LoadedAmount>& LoadedAmounts() {
    using LocalData = Ondara::Storage::LocalData;
    static const std::vector<LoadedAmount> amounts = {
        {LocalData::Money, [](const Ondara::EconomyScene& s) { return s.wallet->moneyNum; }},
        {LocalData::Diamond, [](const Ondara::EconomyScene& s) { return s.wallet->diamondNum; }},
        {LocalData::MineralKg, [](const Ondara::EconomyScene& s) { return s.wallet->mineralAsKg; }},
        {LocalData::LifetimeEarnings, [](const Ondara::EconomyScene& s) { return s.stats->lifetimeEarnings; }},
        {LocalData::LifeTimeGemEarnings, [](const Ondara::EconomyScene& s) { return s.stats->lifetimeGemEarnings; }},
        {LocalData::PrestigeStable, [](const Ondara::EconomyScene&) { return PrestigeManager::Instance->prestigeStable; }},
        {LocalData::PrestigeGathered, [](const Ondara::EconomyScene&) { return PrestigeManager::Instance->prestigeGathered; }},
    };
    return amounts;
}

struct AmountCase {
    const char* name;
    const char* stored;
    double read;
    bool warned;
};

void PrintTo(const AmountCase& c, std::ostream* out) { *out << '"' << c.stored << '"'; }

class StoredAmountsTest : public EconomyTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(StoredAmountsTest, EveryLoadedAmountReadsOutsideValuesAsZeroWithOneWarning) {
    const AmountCase& c = GetParam();
    for (const LoadedAmount& amount : LoadedAmounts()) database->Set(amount.key, std::string(c.stored));
    BuildScene();

    for (const LoadedAmount& amount : LoadedAmounts()) {
        SCOPED_TRACE(amount.key.Key);
        const double read = amount.field(scene);
        EXPECT_DOUBLE_EQ(read, c.read);
        EXPECT_FALSE(std::signbit(read));
        std::size_t warnings = 0;
        for (const auto& line : log.Lines()) {
            const bool names = line.text.find("key " + amount.key.Key + " ") != std::string::npos;
            warnings += line.level == Engine::Log::Level::WARNING && names ? 1 : 0;
        }
        EXPECT_EQ(warnings, c.warned ? 1u : 0u);
    }
    // The game goes on from there: money grows from the value read, never from NaN.
    engine.RunFor(3);
    EXPECT_TRUE(std::isfinite(wallet->moneyNum));
    EXPECT_GE(wallet->moneyNum, c.read);
}

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredAmountsTest,
                         ::testing::Values(AmountCase{"Plain", "12.5", 12.5, false}, AmountCase{"Blank", "", 0, false},
                                           AmountCase{"NegativeZero", "-0", 0, false}, AmountCase{"NaN", "NaN", 0, true},
                                           AmountCase{"Infinity", "Infinity", 0, true},
                                           AmountCase{"MinusInfinity", "-Infinity", 0, true},
                                           AmountCase{"TooLarge", "1e400", 0, true},
                                           AmountCase{"HugeNegative", "-1e300", 0, true},
                                           AmountCase{"Negative", "-0.5", 0, true},
                                           AmountCase{"NotANumber", "lots", 0, true}),
                         CaseName<AmountCase>);

struct PointsCase {
    const char* name;
    const char* stored;
    double banked;
};

void PrintTo(const PointsCase& c, std::ostream* out) { *out << '"' << c.stored << '"'; }

class StoredPointsTest : public EconomyTest, public ::testing::WithParamInterface<PointsCase> {};

// Banked science points multiply all income: a damaged value must not carry money off.
TEST_P(StoredPointsTest, AbsurdBankedPointsReadAsZero) {
    database->Set(LocalData::PrestigeStable, std::string(GetParam().stored));
    database->Set(LocalData::PrestigeGathered, std::string(GetParam().stored));
    BuildAndStart();
    EXPECT_EQ(PrestigeManager::Instance->prestigeStable, GetParam().banked);
    EXPECT_EQ(PrestigeManager::Instance->prestigeGathered, GetParam().banked);
    EXPECT_DOUBLE_EQ(PrestigeManager::IncomeFactor(), GetParam().banked * 0.1 + 1);

    wallet->SetMoney(0);
    engine.RunFor(10);
    EXPECT_LE(wallet->moneyNum, 10 * wallet->moneyPerSec + 1);
    if (GetParam().banked == 0) {
        EXPECT_LT(wallet->moneyNum, 1e6);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, StoredPointsTest,
                         ::testing::Values(PointsCase{"AtTheLimit", "1e18", 1e18},
                                           PointsCase{"JustAbove", "1.0000001e18", 0},
                                           PointsCase{"Absurd", "1e300", 0}),
                         CaseName<PointsCase>);

}  // namespace
}  // namespace Testing
