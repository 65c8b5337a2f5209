/*
 * Pins the text ids to their numbers and their names. A sample of members is checked in both
 * directions, from id to name and back, then the whole list is checked for its size, its ends and
 * its uniqueness. Last comes the lookup of a colony name by its number, which has its own rule for
 * numbers outside the list.
 */
#include <gtest/gtest.h>

#include <set>

#include "Foundation/Localization/WordIDs.h"

namespace Ondara {
namespace {

// Scene data stores these values: a shifted member would show another text.
TEST(WordIDsTest, MembersKeepTheirFixedValuesAcrossTheGapsOfTheList) {
    const struct {
        WordIDs id;
        int value;
        const char* name;
    } cases[] = {
        {WordIDs::warning_colony, 0, "warning_colony"},
        {WordIDs::dailyreward_button, 50, "dailyreward_button"},
        {WordIDs::adv_upg_astroclock, 161, "adv_upg_astroclock"},
        {WordIDs::dailymoney, 560, "dailymoney"},
        {WordIDs::dailymissions_header, 639, "dailymissions_header"},
        {WordIDs::daily_missions_new_missions_in, 646, "daily_missions_new_missions_in"},
        {WordIDs::multiplayer_raid, 51, "multiplayer_raid"},
        {WordIDs::adv_upg_holdbutton, 674, "adv_upg_holdbutton"},
        {WordIDs::ach_mineralWorth, 561, "ach_mineralWorth"},
        {WordIDs::ach_header_scientist, 683, "ach_header_scientist"},
        {WordIDs::leaderboard_changenamedesc, 801, "leaderboard_changenamedesc"},
        {WordIDs::and_, 541, "and"},  // a C++ word: the member differs, the key does not
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        EXPECT_EQ(WordIDsName(c.id), c.name);
        EXPECT_EQ(WordIDsFromName(c.name), c.id) << c.name;
    }
}

// The values run from 0 to 801, which is 802 numbers for 722 members, so 80 numbers have no
// member. Five of these are sampled below.
TEST(WordIDsTest, TheListHolds722UniqueNamesAndValuesWithTheUnusedRangesFree) {
    const auto& all = AllWordIDs();
    ASSERT_EQ(all.size(), 722u);
    EXPECT_EQ(all.front(), WordIDs::warning_colony);
    EXPECT_EQ(all.back(), WordIDs::leaderboard_changenamedesc);
    std::set<int> values;
    std::set<std::string> names;
    for (WordIDs id : all) {
        values.insert(static_cast<int>(id));
        names.insert(WordIDsName(id));
    }
    EXPECT_EQ(values.size(), 722u);
    EXPECT_EQ(names.size(), 722u);
    EXPECT_EQ(*values.begin(), 0);
    EXPECT_EQ(*values.rbegin(), 801);
    // A number without a member can still reach the enum through a cast, for instance from stored
    // data, and has to read as "none" instead of a neighbour's name.
    for (int unused : {565, 600, 638, 640, 645}) {
        EXPECT_FALSE(values.count(unused)) << unused;
        EXPECT_EQ(WordIDsName(static_cast<WordIDs>(unused)), "none") << unused;
    }
    EXPECT_EQ(WordIDsName(WordIDs::none), "none");
    // The way back is closed: "none" is what a nameless id prints, but it is not accepted as a
    // name.
    EXPECT_FALSE(WordIDsFromName("none"));
    EXPECT_FALSE(WordIDsFromName("Warning_colony")) << "names are matched case and all";
}

TEST(WordIDsTest, ColonyNamesByNumberFollowTheListNotTheValues) {
    EXPECT_EQ(ColonyListId(1), WordIDs::colonielist_1);
    EXPECT_EQ(ColonyListId(18), WordIDs::colonielist_18);
    EXPECT_EQ(ColonyListId(19), WordIDs::colonielist_19);  // far from colonielist_18 in value
    EXPECT_EQ(ColonyListId(20), WordIDs::colonielist_20);
    // Numbers start at 1 and end at 20, so 0 and 21 are the nearest misses on either side.
    EXPECT_EQ(ColonyListId(0), WordIDs::none);
    EXPECT_EQ(ColonyListId(21), WordIDs::none);
}

}  // namespace
}  // namespace Ondara
