/*
 * Tests what leaderboard rows show: a listed user's place, name, score, flag and presence, and the
 * player's own row, which prefers the account's data and takes its score from the local economy.
 * SetUp builds the panel into the game scene and keeps its parts, and the tests fill single rows
 * directly instead of going through the lists. The cases of a table share one row object, so a
 * fill has to replace what the last one left there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Economy/EconomyFixture.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/UI/RecycledList.h"
#include "Interface/Leaderboards/FlagController.h"
#include "Interface/Leaderboards/LeaderboardCellView.h"
#include "Interface/Leaderboards/LeaderboardPanelBuild.h"
#include "Interface/Leaderboards/PlayerColumnDisplay.h"

namespace Testing {
namespace {

using Ondara::Panels::Leaderboard::PlayerColumnDisplay;
using Ondara::Panels::Leaderboard::Controller::FlagController;
using Ondara::Panels::Leaderboard::Model::LeaderboardUser;
using Ondara::Panels::Leaderboard::Model::ScoreType;
using Ondara::Panels::Leaderboard::View::LeaderboardCellView;
using Text = std::optional<std::string>;

// Makes a user whose ranking counts from zero. Id and score are the same for all rows, and a name
// or region that is missing stays nullopt, which is not the same as an empty one.
LeaderboardUser Row(double ranking, Text username, Text region, bool online = false) {
    LeaderboardUser row;
    row.UserId = 7;
    row.Ranking = ranking;
    row.Score = 123456789;
    row.Username = std::move(username);
    row.Region = std::move(region);
    row.IsOnline = online;
    return row;
}

// The game scene's panels with the leaderboard panel built.
class LeaderboardRowsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildScene();
        parts = Ondara::Panels::Leaderboard::BuildLeaderboardPanel(*panels.navigator);
        engine.RunFor(0.1);
    }
    // The template cell of the all-time list is filled directly, so the list needs no data.
    LeaderboardCellView* Cell() { return parts.allTime.cellTemplate; }

    Ondara::Panels::Leaderboard::LeaderboardPanelParts parts;
};

TEST_F(LeaderboardRowsTest, ARowShowsPlaceNameScoreFlagAndPresence) {
    // The place shown is one above Ranking, so 41 gives "42". The name ends before its first '#':
    // "Jürgen#1#2" gives "Jürgen" and "#123" gives an empty text. Region codes match in either
    // case, and a region that is null, empty, blank, "null" or unknown, such as "xx", falls back
    // to flag_us.
    const struct {
        LeaderboardUser row;
        const char* ranking;
        const char* username;
        const char* flag;
    } cases[] = {
        {Row(0, "Nova", "de", true), "1", "Nova", "flag_de"},
        {Row(41, "Nova#123", "DE"), "42", "Nova", "flag_de"},
        {Row(99, "#123", std::nullopt), "100", "", "flag_us"},
        {Row(5, std::nullopt, ""), "6", "", "flag_us"},
        {Row(5, "Lyra", "  "), "6", "Lyra", "flag_us"},
        {Row(5, "Lyra", "null"), "6", "Lyra", "flag_us"},
        {Row(5, "Lyra", "xx"), "6", "Lyra", "flag_us"},
        {Row(5, "Jürgen#1#2", "jp"), "6", "Jürgen", "flag_jp"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.ranking);
        LeaderboardCellView* cell = Cell();
        // The index 3 stays the same for all cases, so the place has to come from Ranking and not
        // from the cell's position.
        cell->SetData(3, entry.row);
        EXPECT_EQ(cell->rankingText->text, entry.ranking);
        EXPECT_EQ(cell->usernameText->text, entry.username);
        // The expected text comes from the same formatter, so this checks which score and limit
        // are passed, not the format itself.
        EXPECT_EQ(cell->scoreText->text, Ondara::MoneyString::Instance().MoneyJustString(123456789, 999));
        EXPECT_EQ(cell->flagImage->sprite, entry.flag);
        EXPECT_EQ(cell->onlineIndicator->activeSelf(), entry.row.IsOnline);
    }
}

TEST_F(LeaderboardRowsTest, TheOwnRowTakesNameAndFlagFromTheAccountFirst) {
    // The account's region wins as soon as it has a value, even "" or "null", which give flag_us
    // although the row may say "fr". The row's region counts when there is no account. With both
    // regions null the flag is hidden.
    const struct {
        const char* name;
        // No account at all is a different case from an account without a region.
        std::optional<PlayerColumnDisplay::Account> account;
        Text rowRegion;
        bool flagShown;
        const char* flag;
        const char* shownName;
    } cases[] = {
        {"both regions null", PlayerColumnDisplay::Account{"Vega", std::nullopt}, std::nullopt, false, "", "Vega"},
        {"no account, row region", std::nullopt, "fr", true, "flag_fr", "Guest"},
        {"account region first", PlayerColumnDisplay::Account{"Vega#12", "jp"}, "fr", true, "flag_jp", "Vega"},
        {"empty account region", PlayerColumnDisplay::Account{"Vega", ""}, "fr", true, "flag_us", "Vega"},
        {"\"null\" account region", PlayerColumnDisplay::Account{"Vega", "null"}, std::nullopt, true, "flag_us", "Vega"},
        {"blank name keeps the text", PlayerColumnDisplay::Account{"   ", "de"}, std::nullopt, true, "flag_de", "Guest"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        PlayerColumnDisplay* own = parts.planet.ownRow;
        // Set again in each round, because a blank account name leaves the label alone. Without
        // this the last case would still show "Vega".
        own->playerNameText->text = "Guest";
        // The row asks for the account through this callback, so it has to be in place before
        // Reload.
        own->account = [&] { return entry.account; };
        // The username passed here must not show in any case: the label takes the account's name
        // or keeps its text.
        own->Reload(Row(0, "ignored", entry.rowRegion, true));
        EXPECT_EQ(own->rankingText->text, "1");
        EXPECT_EQ(own->flagImage->gameObject()->activeSelf(), entry.flagShown);
        if (entry.flagShown) {
            EXPECT_EQ(own->flagImage->sprite, entry.flag);
        }
        EXPECT_EQ(own->playerNameText->text, entry.shownName);
        EXPECT_TRUE(own->user.has_value());
    }
}

TEST_F(LeaderboardRowsTest, TheOwnScoreFollowsTheLocalEconomyEveryFrame) {
    const struct {
        ScoreType type;
        PlayerColumnDisplay* row;
        // A function and not a number, because the expected value is read after the step, when the
        // economy may have moved on.
        std::function<double()> value;
    } cases[] = {
        {ScoreType::LIFETIME_EARNING, parts.allTime.ownRow, [] { return Ondara::StatsManager::Instance->lifetimeEarnings; }},
        {ScoreType::MONEY_PER_SECOND, parts.planet.ownRow, [] { return Ondara::AnimalCreator::Instance->moneyPerSec; }},
    };
    panels.navigator->SceneOpener("leaderboard", 0, true);
    for (const auto& entry : cases) {
        ASSERT_EQ(entry.row->scoreType, entry.type);
        // The score is refreshed by the running frame, so the row's parent has to be active as
        // well as the panel open.
        entry.row->gameObject()->transform()->parent()->gameObject()->SetActive(true);
        for (const double lifetime : {1234.0, 9.87e15}) {
            Ondara::StatsManager::Instance->lifetimeEarnings = lifetime;
            engine.Step();
            EXPECT_EQ(entry.row->scoreText->text, Ondara::MoneyString::Instance().MoneyJustString(entry.value(), 4)) << lifetime;
        }
    }
    // If both rows showed the same figure, a mix-up of the two score types could pass unnoticed.
    EXPECT_NE(parts.allTime.ownRow->scoreText->text, parts.planet.ownRow->scoreText->text);
    // Any other kind of score shows nothing.
    parts.allTime.ownRow->scoreType = static_cast<ScoreType>(7);
    // Called directly, so the changed type is seen without another frame.
    parts.allTime.ownRow->ReloadScoreLocally();
    EXPECT_EQ(parts.allTime.ownRow->scoreText->text, "");
}

}  // namespace
}  // namespace Testing
