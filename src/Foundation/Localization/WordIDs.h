#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Ondara {

// The game's text keys. A member's name is its key in the string tables and
// its fixed value is what scene data stores, so neither ever changes. The
// members are listed in WordIDs.names; the build writes them out
// (scripts/generate-word-ids.cmake). A key C++ reserves gets a trailing
// underscore on the member only (and_ reads "and").
enum class WordIDs {
    none = -1,  // no key set
#define ONDARA_WORD_ID(member, value, name) member = value,
#include "Foundation/Localization/WordIDsList.inc"
#undef ONDARA_WORD_ID
};

// The member's key; "none" for none and for values that name no member.
std::string WordIDsName(WordIDs id);

// The member whose key is exactly `name` (case counts).
std::optional<WordIDs> WordIDsFromName(const std::string& name);

// Every member in declared order (none, the empty key, is left out).
const std::vector<WordIDs>& AllWordIDs();

// colonielist_1 .. colonielist_20 by number; none outside that range.
WordIDs ColonyListId(int number);

}  // namespace Ondara
