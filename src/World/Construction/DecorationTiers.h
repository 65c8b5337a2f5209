#pragma once

namespace Ondara::DecorationTiers {

// How a research level turns into a decoration's stage 0 .. 5.
enum class Table { A, B, C, D };

// Which stage models (direct children, counted from 0) a stage shows.
enum class Children {
    ONE,             // only child stage - 1
    CUMULATIVE,      // every child below the stage
    BASE_PLUS_ONE,   // child 0 from stage 1 on, and child stage
    BASE_PLUS_NEXT,  // child 0 from stage 1 on, and child stage - 1 (above 0)
};

// Levels below 0 (a damaged save) count as 0.
int Tier(Table table, int level);
bool ChildShown(Children pattern, int child, int tier);

}  // namespace Ondara::DecorationTiers
