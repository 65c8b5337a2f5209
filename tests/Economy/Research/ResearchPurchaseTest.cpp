/*
 * Checks the path of a research purchase, from the number of levels asked for, through the price,
 * to the money, the saved level and the refreshed effects. A panel row refers to an item of a
 * manager; the data controller prices the row, refuses or carries out the purchase, and updates
 * the row. Basic items cost money, with a price that grows by a power, and epic items cost gems,
 * with a price that grows by a fixed amount. The last tests check the texts that the rows show,
 * including their change with the language.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <ostream>

#include "Economy/EconomyFixture.h"
#include "Economy/Research/ResearchDataController.h"
#include "Economy/Research/ResearchUtils.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "World/Construction/ChangeableObjects.h"

namespace Testing {
namespace {

using Ondara::BasicResearchData;
using Ondara::EpicResearchData;
using Ondara::EpicResearchManager;
using Ondara::ResearchManager;
using Ondara::Research::ResearchDataController;
using Ondara::Research::ResearchUtils;

// 100 × 1.15^k with the power taken in single precision.
double Step(int k) { return 100 * static_cast<double>(static_cast<float>(std::pow(static_cast<double>(1.15f), k))); }

class ResearchPurchaseTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
    }

    // The first basic item ("Mineral Value": 100 money, growth 1.15, 25 levels) as a panel row.
    std::shared_ptr<BasicResearchData> BasicRow(int tier = 0, int item = 0) {
        auto row = std::make_shared<BasicResearchData>();
        // The row shares the manager's own item, so a purchase through the row changes the list
        // that the refresh reads and not a copy.
        row->ResearchModel = research->tierList[static_cast<std::size_t>(tier)].tierSpec[static_cast<std::size_t>(item)];
        return row;
    }
    // A row holds its item through a common base. Casting the reference throws std::bad_cast if
    // the row belongs to the other kind of research.
    ResearchManager::ResearchModel& BasicItem(const BasicResearchData& row) {
        return dynamic_cast<ResearchManager::ResearchModel&>(*row.ResearchModel);
    }
    // An epic item of 10 gems plus 5 per level.
    std::shared_ptr<EpicResearchData> EpicRow(int level) {
        auto row = std::make_shared<EpicResearchData>();
        auto item = epic->tierList[2].tierSpec[0];  // "Mineral Auctions"
        // This changes the manager's own item, so the new prices hold for the rest of the test.
        item->eResearchCost = 10;
        item->eResearchConstant = 5;
        item->currentResearchNum = level;
        row->ResearchModel = item;
        return row;
    }
    EpicResearchManager::EpicResearchModel& EpicItem(const EpicResearchData& row) {
        return dynamic_cast<EpicResearchManager::EpicResearchModel&>(*row.ResearchModel);
    }
};

struct CountCase {
    int level;
    int requested;
    bool calculateMax;
    int expected;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << "level " << c.level << " asks " << c.requested << (c.calculateMax ? " up to the max" : "")
        << " buys " << c.expected;
}

class ResearchCountTest : public ::testing::TestWithParam<CountCase> {};

// A request is cut to the levels left: at level 7 of 10, five become three. 1000 is treated apart:
// without calculateMax it passes unchanged, so that the pricing can fit it to the money later, and
// with calculateMax it becomes the 8 levels left above level 2.
TEST_P(ResearchCountTest, TurnsARequestIntoTheLevelsToBuy) {
    Ondara::Research::ResearchModel item;
    item.maxResearchNum = 10;
    item.currentResearchNum = GetParam().level;
    EXPECT_EQ(ResearchUtils::GetResearchCountToDo(item, GetParam().requested, GetParam().calculateMax), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Requests, ResearchCountTest,
                         ::testing::Values(CountCase{7, 5, false, 3}, CountCase{7, 5, true, 3}, CountCase{2, 1, false, 1},
                                           CountCase{2, 1000, true, 8}, CountCase{2, 1000, false, 1000},
                                           CountCase{10, 1, false, 0}));

TEST_F(ResearchPurchaseTest, BasicPricesUseTheSinglePrecisionPower) {
    const auto row = BasicRow();
    // The count is passed by reference and may be changed by the call, so it has to be a variable.
    int one = 1;
    EXPECT_EQ(ResearchUtils::GetMultipliedBasicResearchCost(BasicItem(*row), one, false), 100);
    int three = 3;
    const double price = ResearchUtils::GetMultipliedBasicResearchCost(BasicItem(*row), three, false);
    EXPECT_EQ(price, Step(0) + Step(1) + Step(2));
    // 1.15 in single precision lies slightly below 1.15, so the second level costs just under 115
    // and the third just under 132.25. The narrow ranges hold the price to that.
    EXPECT_LT(Step(1), 115);
    EXPECT_GT(Step(1), 114.99999);
    EXPECT_LT(Step(2), 132.25);
    EXPECT_GT(Step(2), 132.24999);
    EXPECT_EQ(three, 3);
    // The epic research discount applies to every step.
    epic->oResearchValueDecrease = 0.5;
    EXPECT_EQ(ResearchUtils::GetMultipliedBasicResearchCost(BasicItem(*row), one, false), 50);
}

TEST_F(ResearchPurchaseTest, MaxBuysWhatTheMoneyCoversButNeedsMoneyAbovethePrice) {
    const auto row = BasicRow();
    wallet->SetMoney(Step(0) + Step(1));
    // 1000 asks for as many levels as the money covers; the call writes the number it found, 2,
    // back into count.
    int count = 1000;
    EXPECT_EQ(ResearchUtils::GetMultipliedBasicResearchCost(BasicItem(*row), count, false), Step(0) + Step(1));
    EXPECT_EQ(count, 2);
    // Money equal to the price is refused, although the pricing above counted two levels as
    // covered. One unit more, below, is enough. Epic purchases differ: they may use up the last
    // gem.
    ResearchDataController::DoBasicResearch(*row, 1000, true, false);
    EXPECT_EQ(BasicItem(*row).currentResearchNum, 0);
    EXPECT_EQ(Played("lowfunds"), 1);

    wallet->SetMoney(Step(0) + Step(1) + 1);
    ResearchDataController::DoBasicResearch(*row, 1000, true, false);
    EXPECT_EQ(BasicItem(*row).currentResearchNum, 2);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 1);
    // Never past the maximum, whatever the money.
    wallet->SetMoney(1e12);
    // 23 levels are left after the two bought above, so the request for 1000 ends at 25.
    ResearchDataController::DoBasicResearch(*row, 1000, true, false);
    EXPECT_EQ(BasicItem(*row).currentResearchNum, 25);
}

TEST_F(ResearchPurchaseTest, AnUnaffordableFirstLevelShowsItsPriceAndIsRefused) {
    const auto row = BasicRow();
    // As a multiplier, too, 1000 asks for as many levels as can be paid. With 50 money that is
    // none, and the row then shows the price of a single level, 100, and not 0.
    research->multiplier = 1000;
    wallet->SetMoney(50);
    ResearchDataController::UpdateBasicResearchData(*row);
    EXPECT_EQ(row->Price, 100);
    ResearchDataController::DoBasicResearch(*row, 1000, true, false);
    EXPECT_EQ(BasicItem(*row).currentResearchNum, 0);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 50);
}

TEST_F(ResearchPurchaseTest, ABasicPurchasePaysSavesAndRefreshes) {
    const auto row = BasicRow();
    wallet->SetMoney(1000);
    // A running timer and, in the next line, a raised badge give the purchase something to reset;
    // without them the checks below would prove nothing.
    research->researchTimer = 20;
    Ondara::NotifManager::Instance->NotificationActivator("researchwarning", true);
    ResearchDataController::DoBasicResearch(*row, 2, true, false);
    EXPECT_EQ(BasicItem(*row).currentResearchNum, 2);
    EXPECT_EQ(database->GetInt(BasicItem(*row).StoredKey), 2);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 1000 - Step(0) - Step(1));
    // The factor follows within the same call, with no refresh from the test: two levels of 10 %
    // make 1.2.
    EXPECT_DOUBLE_EQ(research->aIncreaseMineralValueByRate, 1.2);
    EXPECT_EQ(row->Count, 2);
    EXPECT_EQ(research->researchTimer, 0);
    EXPECT_FALSE(RailItem("researchwarning"));
    EXPECT_EQ(Played("researchdo"), 1);
    EXPECT_EQ(EventCount("Basic_Upgrade_Done"), 1);
    EXPECT_DOUBLE_EQ(Ondara::UfoBank::Instance->gatheredGem, 10);
    // Two levels bought together make one currency report, not one for each level.
    const auto reports = CurrencyReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].item, "research 2");
}

TEST_F(ResearchPurchaseTest, RocketSeatsAreAddedOncePerPurchase) {
    const auto row = BasicRow(0, 2);  // "Rocket Seats": 5 seats a level
    wallet->SetMoney(1e6);
    const double before = wallet->astronautInRocket;
    ResearchDataController::DoBasicResearch(*row, 5, true, false);
    EXPECT_EQ(BasicItem(*row).currentResearchNum, 5);
    // The effect grows by 5 levels × 5 seats = 25, but the astronauts in the rocket rise by 5 for
    // the whole purchase.
    EXPECT_DOUBLE_EQ(wallet->astronautInRocket, before + 5);
    EXPECT_DOUBLE_EQ(research->eIncreaseSpaceRocketCapacityByValue, 25);
}

TEST_F(ResearchPurchaseTest, ALockedTierAndAFullItemRefuseEvenFreeGrants) {
    const auto locked = BasicRow(1, 0);
    wallet->SetMoney(1e9);
    // Works out isLocked for the row, which BasicRow leaves unset.
    ResearchDataController::UpdateBasicResearchData(*locked);
    ASSERT_TRUE(locked->isLocked);
    ResearchDataController::DoBasicResearch(*locked, 1, true, true);
    EXPECT_EQ(BasicItem(*locked).currentResearchNum, 0);

    const auto full = BasicRow();
    BasicItem(*full).currentResearchNum = 25;
    // With false as the third argument nothing has to be paid, yet a full item still refuses. This
    // refusal and the one for the locked tier each play the low-funds sound, which makes the two
    // counted below.
    ResearchDataController::DoBasicResearch(*full, 1, false, true);
    EXPECT_EQ(BasicItem(*full).currentResearchNum, 25);
    EXPECT_EQ(Played("lowfunds"), 2);
}

TEST_F(ResearchPurchaseTest, TheCheatsFreeMaxGrantFillsTheItem) {
    const auto row = BasicRow(0, 1);
    // Without payment the 1000 is not cut to what the money covers, which here would be nothing,
    // and so it fills all 25 levels. As no money is spent, no currency report is made.
    ResearchDataController::DoBasicResearch(*row, 1000, false, false);
    EXPECT_EQ(BasicItem(*row).currentResearchNum, 25);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 0);
    EXPECT_TRUE(CurrencyReports().empty());
}

TEST_F(ResearchPurchaseTest, EpicPricesAreLinear) {
    const auto row = EpicRow(2);
    // -1 comes back as 1: the pricing replaces it by a single level and hands that number to the
    // caller.
    int one = -1;
    EXPECT_EQ(ResearchUtils::GetMultipliedEpicResearchCost(EpicItem(*row), one, false), 20);
    EXPECT_EQ(one, 1);
    int two = 2;
    // Levels 2 and 3 cost 10 + 5 × 2 = 20 and 10 + 5 × 3 = 25, together 45.
    EXPECT_EQ(ResearchUtils::GetMultipliedEpicResearchCost(EpicItem(*row), two, false), 45);
}

TEST_F(ResearchPurchaseTest, AnEpicPurchaseMayTakeEveryGemButNotMore) {
    const auto row = EpicRow(2);
    // One gem short of the 20 that the step from level 2 costs. The refusal sets isLowFund, and
    // the successful purchase below must clear it again.
    wallet->SetGem(19);
    ResearchDataController::DoEpicResearch(*row, 1, true, false);
    EXPECT_TRUE(epic->isLowFund);
    EXPECT_EQ(EpicItem(*row).currentResearchNum, 2);

    wallet->SetGem(20);
    // Read right before the purchase, so that the comparison below counts just the pick made by
    // the purchase and none made while the scene was built.
    const int picksBefore = Ondara::ChangeableObjects::Instance->pickCount;
    ResearchDataController::DoEpicResearch(*row, 1, true, false);
    EXPECT_FALSE(epic->isLowFund);
    EXPECT_EQ(EpicItem(*row).currentResearchNum, 3);
    EXPECT_EQ(wallet->diamondNum, 0);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 0);
    EXPECT_EQ(database->GetInt(EpicItem(*row).StoredKey), 3);
    // Three levels of 10 % make 1.3, so the purchase has also refreshed the effects.
    EXPECT_DOUBLE_EQ(epic->iMineralValueByRate, 1.3);
    EXPECT_EQ(EventCount("Advanced_Upgrade_Done"), 1);
    EXPECT_TRUE(CurrencyReports().empty());  // epic gems are spent without a source
    EXPECT_DOUBLE_EQ(Ondara::UfoBank::Instance->gatheredGem, 15);
    EXPECT_EQ(database->GetInt(LocalData::FirstDiamondSpend), 1);
    EXPECT_EQ(Ondara::ChangeableObjects::Instance->pickCount, picksBefore + 1) << "the purchase re-picks the decorations";
    const auto* occurrence = Ondara::Analytics::QuillonAnalytics::Instance->GetEvent(
        Ondara::Analytics::LocalGameEventType::DO_ADVANCED_UPGRADE, "Mineral Auctions");
    ASSERT_NE(occurrence, nullptr);
    EXPECT_EQ(occurrence->NumberOfOccurrences, 1);
}

TEST_F(ResearchPurchaseTest, AConfettiItemPlaysTheShopsConfetti) {
    auto* points = Engine::GameObject::Create("ConfettiPoints");
    // The points are looked up by this tag, so the object needs it before the purchase is made.
    points->SetTag(Ondara::IAP::Common::IAPVisualEffects::CONFETTI_POINTS_TAG);
    Engine::GameObject::Create("Point", points->transform());
    auto* confetti = Engine::GameObject::Create("Confetti");
    confetti->SetActive(false);
    ASSERT_NE(Ondara::PurchasableItemManager::Instance, nullptr);
    // The template is inactive and the points start with one child, so a second child can come
    // only from the burst.
    Ondara::PurchasableItemManager::Instance->visualEffects.Get()->confettiTemplate = confetti;
    auto row = std::make_shared<EpicResearchData>();
    row->ResearchModel = epic->tierList[0].tierSpec[1];  // "Multiple Upgrades"
    ResearchDataController::DoEpicResearch(*row, 1, false, true);
    EXPECT_EQ(points->transform()->childCount(), 2) << "a burst beside its point";
    EXPECT_EQ(epic->uUnlockMultipleResearch, 1);
}

TEST_F(ResearchPurchaseTest, CostReductionsNeverMakeAPriceZero) {
    auto cheaper = epic->tierList[3].tierSpec[1];  // "Cheaper Vehicles", 5 % a level
    // 50 % × 3 and, below, 100 % × 1 would bring the two factors to -0.5 and 0. Both are held at
    // MIN_COST_FACTOR, which keeps the prices above zero.
    cheaper->magnitudePerResearch = 50;
    cheaper->currentResearchNum = 3;
    auto upgrades = epic->tierList[3].tierSpec[2];  // "Cheaper Upgrades"
    upgrades->magnitudePerResearch = 100;
    upgrades->currentResearchNum = 1;
    // The factors are worked out from the items, so the magnitudes and levels set above have no
    // effect until this refresh.
    epic->RefreshAllEpicResearchesValues(false, false);
    EXPECT_EQ(epic->fCarCostReductionByRate, EpicResearchManager::MIN_COST_FACTOR);
    EXPECT_EQ(epic->oResearchValueDecrease, EpicResearchManager::MIN_COST_FACTOR);
    EXPECT_GT(fleet->CarPrice(*fleet->carList[0]), 0);
    const auto row = BasicRow();
    int one = 1;
    EXPECT_GT(ResearchUtils::GetMultipliedBasicResearchCost(BasicItem(*row), one, false), 0);
}

TEST_F(ResearchPurchaseTest, BasicRowsCarryTiersLocksAndMarkedUpDescriptions) {
    const auto rows = ResearchDataController::GetBasicResearchPanelLines();
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_TRUE(rows[0]->IsHeader);
    // Row 4 closes the first tier and carries the separator, and row 5 opens the second. The very
    // last row closes its tier as well but has no separator, since nothing follows it.
    EXPECT_TRUE(rows[4]->IsSeparator && rows[4]->IsLastItem);
    EXPECT_TRUE(rows[12]->IsLastItem);
    EXPECT_FALSE(rows[12]->IsSeparator);
    EXPECT_EQ(rows[5]->HeaderTextColor, ResearchUtils::GetTierColor(0));
    EXPECT_EQ(rows[0]->CellBackgroundColor, Engine::Color::clear());
    EXPECT_FALSE(rows[0]->isLocked);
    EXPECT_TRUE(rows[5]->isLocked);
    EXPECT_EQ(BasicItem(*rows[5]).tierNum, 1);
    // The sign tells the kind of effect, even at level 0: a rate shows %, an added value +0, and a
    // doubler x1, because 2^0 = 1.
    EXPECT_EQ(rows[0]->IncreaseText.front(), '%');
    EXPECT_EQ(rows[8]->IncreaseText, "+0");
    EXPECT_EQ(rows[10]->IncreaseText, "x1");
}

TEST_F(ResearchPurchaseTest, EpicRowsUseTheTierLooks) {
    const auto rows = ResearchDataController::GetEpicResearchPanelLines();
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[2]->HeaderBackgroundColor, (Engine::Color{0.95f, 0.8f, 0.05f, 1}));
    EXPECT_EQ(rows[2]->CellBackgroundColor, rows[2]->HeaderBackgroundColor);
    EXPECT_EQ(rows[0]->Price, 500);
    EXPECT_EQ(rows[0]->upgradedIcon, "epic/Hold Button_done");
    // An index past the tier names has to throw and must not read beyond the table.
    EXPECT_THROW(ResearchUtils::GetTierName(5), std::out_of_range);
}

TEST_F(ResearchPurchaseTest, CompletionAndIncreaseTextsFollowTheLevel) {
    const auto row = BasicRow();
    BasicItem(*row).currentResearchNum = 7;  // 28 % of 25
    ResearchDataController::UpdateBasicResearchData(*row);
    EXPECT_EQ(row->CompletionRate, 28);
    EXPECT_FALSE(row->Completed);
    auto doubler = BasicRow(2, 0);  // "Mineral Doubler"
    BasicItem(*doubler).currentResearchNum = 3;
    // A doubler shows its whole factor, 2^3 = 8, while the seats below show the sum 5 × 3 = 15.
    EXPECT_EQ(ResearchDataController::GetBasicResearchIncreaseText(BasicItem(*doubler)), "x8");
    auto seats = BasicRow(0, 2);  // 5 seats a level
    BasicItem(*seats).currentResearchNum = 3;
    EXPECT_EQ(ResearchDataController::GetBasicResearchIncreaseText(BasicItem(*seats)), "+15");
    auto video = epic->tierList[4].tierSpec[3];  // 600 s a level
    video->currentResearchNum = 2;
    // The effect is held in seconds but shown in minutes: 600 × 2 = 1200 s, which is 20 minutes.
    EXPECT_EQ(ResearchDataController::GetEpicResearchIncreaseText(*video), "+20");
    auto auctions = epic->tierList[2].tierSpec[0];
    auctions->currentResearchNum = 3;
    EXPECT_EQ(ResearchDataController::GetEpicResearchIncreaseText(*auctions), "%30");
}

// Descriptions and tier headers read from small English and German tables.
class ResearchTextTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Engine::Localization::LocalizationSettings::Options options;
        // Answers by the end of the path, so the folder in front does not matter. Any other path
        // gives nullopt, which means that there is no such text.
        options.loadText = [](const std::string& path) -> std::optional<std::string> {
            if (path.ends_with("/locales")) return R"([{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}])";
            if (path.ends_with("/en")) {
                return R"({"research_desc_Mineral Value": "Mineral worth +xxx", "research_desc_Fleet Size": "xxx more spots",
                           "research_desc_Deep Mineral Value": "xxx the value", "research_doubles": "Doubles",
                           "epic_desc_Video Boost": "Boost +xxx min", "epic_desc_Rocket Multiplier": "xxx a launch",
                           "reserach_tier": "Tier", "unique": "Unique", "super": "Super"})";
            }
            // This table holds just the header words, which is enough for the change of language;
            // the descriptions are checked in English.
            if (path.ends_with("/de")) return R"({"reserach_tier": "Stufe", "unique": "Einzigartig", "super": "Super"})";
            return std::nullopt;
        };
        auto& localization = Engine::Localization::LocalizationSettings::Current();
        localization.Configure(options);
        // The texts are loaded before BuildAndStart, so that whatever reads them while the scene
        // starts already finds them.
        localization.InitializationOperation();
        BuildAndStart();
    }
};

TEST_F(ResearchTextTest, ThePlaceholderCarriesTheEffectInTheTiersColour) {
    const auto basic = ResearchDataController::GetBasicResearchPanelLines();
    // The placeholder xxx is replaced by the effect of one level, here 10 %, although the item
    // itself is still at level 0.
    EXPECT_EQ(basic[0]->Description, "Mineral worth +<color=#54D670><font-weight=900>10%</font-weight></color>");
    EXPECT_EQ(basic[5]->Description, "<color=#FFFFFF><font-weight=900>1</font-weight></color> more spots");
    // For the doubler the inserted text is a translated word and not a number.
    EXPECT_EQ(basic[12]->Description, "<color=#FFFFFF><font-weight=900>Doubles</font-weight></color> the value");
    const auto epicRows = ResearchDataController::GetEpicResearchPanelLines();
    // One level is 600 s, which the description gives as 10 minutes.
    EXPECT_EQ(epicRows[15]->Description, "Boost +<color=#398AFF><font-weight=900>+10</font-weight></color> min");
    EXPECT_EQ(epicRows[21]->Description, "<color=#398AFF><font-weight=900>1%</font-weight></color> a launch");
}

TEST_F(ResearchTextTest, TierHeadersAreInTheSelectedLanguageAndFollowAChange) {
    auto basic = ResearchDataController::GetBasicResearchPanelLines();
    auto epicRows = ResearchDataController::GetEpicResearchPanelLines();
    // Header words are put in capitals, so Tier becomes TIER. Basic tiers add a Roman numeral that
    // counts from one: the tier with index 1 shows II.
    EXPECT_EQ(basic[0]->HeaderName, "TIER I");
    EXPECT_EQ(basic[5]->HeaderName, "TIER II");
    EXPECT_EQ(epicRows[0]->HeaderName, "UNIQUE");
    EXPECT_EQ(epicRows[2]->HeaderName, "SUPER");

    auto& localization = Engine::Localization::LocalizationSettings::Current();
    localization.SetSelectedLocale(localization.GetLocale("de"));
    // The rows hold finished text, so after the change of language each one is refreshed in place;
    // they are not built again.
    for (const auto& row : basic) ResearchUtils::RefreshResearchLanguage(row.get());
    for (const auto& row : epicRows) ResearchUtils::RefreshResearchLanguage(row.get());
    EXPECT_EQ(basic[5]->HeaderName, "STUFE II");
    EXPECT_EQ(epicRows[0]->HeaderName, "EINZIGARTIG");
}

}  // namespace
}  // namespace Testing
