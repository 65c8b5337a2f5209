#pragma once

#include <string>
#include <vector>

namespace Ondara {

// Stand-in until its subsystem is built: the text keys the game's code and scene data name; member names are the keys.
enum class WordIDs {
    none,
    colony_space,
    time_min,
    time_sec,
    research_doubles,
    research_triples,
    doubleup,
    colonielist_1,
    colonielist_2,
    colonielist_3,
    colonielist_4,
    colonielist_5,
    colonielist_6,
    colonielist_7,
    colonielist_8,
    colonielist_9,
    colonielist_10,
    colonielist_11,
    colonielist_12,
    colonielist_13,
    colonielist_14,
    colonielist_15,
    colonielist_16,
    colonielist_17,
    colonielist_18,
    colonielist_19,
    colonielist_20,
};

// The member's name, which is its text key.
std::string WordIDsName(WordIDs id);

// Every key member in declared order (none, the empty key, is left out).
const std::vector<WordIDs>& AllWordIDs();

// colonielist_1 .. colonielist_20 by number; none outside that range.
WordIDs ColonyListId(int number);

}  // namespace Ondara
