/*
 * Pure lookups for a decoration's looks: Tier turns a level into a stage, and ChildShown tells for
 * that stage whether a given child model is visible.
 */
#include "World/Construction/DecorationTiers.h"

#include <algorithm>

namespace Ondara::DecorationTiers {

namespace {

// Tier of a level for tables whose bands start at 15 and are 10 wide.
int TensFrom15(int level) { return level < 15 ? 1 : std::min(5, 2 + (level - 15) / 10); }

}  // namespace

int Tier(Table table, int level) {
    level = std::max(level, 0);
    switch (table) {
        case Table::A:
            // Bands of five levels from 5 on: level 12 gives 2 + 7 / 5 = 3, and 20 or more stays
            // at 5.
            return level == 0 ? 0 : level < 5 ? 1 : std::min(5, 2 + (level - 5) / 5);
        case Table::B:
            return level == 0 ? 0 : level < 3 ? 1 : level < 5 ? 2 : level < 7 ? 3 : level < 10 ? 4 : 5;
        case Table::C:
            return level < 5 ? level : TensFrom15(level);
        case Table::D:
            // Has no empty stage: level 0 already gives 1, and level 25 gives 2 + 10 / 10 = 3.
            return TensFrom15(level);
    }
    return 0;
}

bool ChildShown(Children pattern, int child, int tier) {
    switch (pattern) {
        case Children::ONE:
            // Stage 0 shows nothing, as no child has index -1.
            return child == tier - 1;
        case Children::CUMULATIVE:
            return child < tier;
        case Children::BASE_PLUS_ONE:
            return tier > 0 && (child == 0 || child == tier);
        case Children::BASE_PLUS_NEXT:
            // Stage 1 shows child 0 alone, stage 3 children 0 and 2.
            return tier > 0 && (child == 0 || child + 1 == tier);
    }
    return false;
}

}  // namespace Ondara::DecorationTiers
