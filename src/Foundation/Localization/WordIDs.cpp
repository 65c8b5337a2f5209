#include "Foundation/Localization/WordIDs.h"

namespace Ondara {

std::string WordIDsName(WordIDs id) {
    switch (id) {
        case WordIDs::none: return "none";
        case WordIDs::colony_space: return "colony_space";
        case WordIDs::time_min: return "time_min";
        case WordIDs::time_sec: return "time_sec";
        case WordIDs::research_doubles: return "research_doubles";
        case WordIDs::research_triples: return "research_triples";
        case WordIDs::doubleup: return "doubleup";
        default: break;
    }
    const int number = static_cast<int>(id) - static_cast<int>(WordIDs::colonielist_1) + 1;
    if (number >= 1 && number <= 20) return "colonielist_" + std::to_string(number);
    return "none";
}

const std::vector<WordIDs>& AllWordIDs() {
    static const std::vector<WordIDs> all = [] {
        std::vector<WordIDs> ids;
        for (int i = static_cast<int>(WordIDs::colony_space); i <= static_cast<int>(WordIDs::colonielist_20); ++i) ids.push_back(static_cast<WordIDs>(i));
        return ids;
    }();
    return all;
}

WordIDs ColonyListId(int number) {
    if (number < 1 || number > 20) return WordIDs::none;
    return static_cast<WordIDs>(static_cast<int>(WordIDs::colonielist_1) + number - 1);
}

}  // namespace Ondara
