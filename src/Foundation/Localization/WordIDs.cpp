/*
 * Expands the shared member list into one constant table and answers lookups by value or by name
 * from maps built on first use. AllWordIDs copies the table in its own order, also once. A miss
 * gives "none", nullopt or WordIDs::none, depending on the function.
 */
#include "Foundation/Localization/WordIDs.h"

#include <string_view>
#include <unordered_map>

namespace Ondara {
namespace {

struct Member {
    WordIDs id;
    std::string_view name;
};

constexpr Member MEMBERS[] = {
#define ONDARA_WORD_ID(member, value, name) {WordIDs::member, name},
#include "Foundation/Localization/WordIDsList.inc"
#undef ONDARA_WORD_ID
};

const std::unordered_map<int, std::string_view>& NamesByValue() {
    static const auto names = [] {
        std::unordered_map<int, std::string_view> map;
        for (const Member& member : MEMBERS) map.emplace(static_cast<int>(member.id), member.name);
        return map;
    }();
    return names;
}

}  // namespace

std::string WordIDsName(WordIDs id) {
    const auto& names = NamesByValue();
    const auto found = names.find(static_cast<int>(id));
    return found != names.end() ? std::string(found->second) : std::string("none");
}

std::optional<WordIDs> WordIDsFromName(const std::string& name) {
    // The keys are views into the constant table, which lives for the whole run, so the map needs
    // no copies of the names.
    static const auto ids = [] {
        std::unordered_map<std::string_view, WordIDs> map;
        for (const Member& member : MEMBERS) map.emplace(member.name, member.id);
        return map;
    }();
    const auto found = ids.find(name);
    if (found == ids.end()) return std::nullopt;
    return found->second;
}

const std::vector<WordIDs>& AllWordIDs() {
    static const std::vector<WordIDs> all = [] {
        std::vector<WordIDs> list;
        for (const Member& member : MEMBERS) list.push_back(member.id);
        return list;
    }();
    return all;
}

WordIDs ColonyListId(int number) {
    // 7 looks up "colonielist_7"; 0 and 21 are turned away before any name is built.
    if (number < 1 || number > 20) return WordIDs::none;
    return WordIDsFromName("colonielist_" + std::to_string(number)).value_or(WordIDs::none);
}

}  // namespace Ondara
