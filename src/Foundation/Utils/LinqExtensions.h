#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <unordered_set>

namespace Ondara::Extensions {

class LinqExtensions {
public:
    // A new set of the sequence's items under the given hash and equality; duplicates collapse.
    template <class Hash, class Equal, std::ranges::input_range Range>
    static auto ToHashSet(const Range& items, Hash hash = Hash{}, Equal equal = Equal{}) {
        using Item = std::ranges::range_value_t<Range>;
        std::unordered_set<Item, Hash, Equal> set(0, std::move(hash), std::move(equal));
        for (const auto& item : items) set.insert(item);
        return set;
    }

    template <std::ranges::input_range Range>
    static auto ToHashSet(const Range& items) {
        using Item = std::ranges::range_value_t<Range>;
        return ToHashSet<std::hash<Item>, std::equal_to<Item>>(items);
    }
};

}  // namespace Ondara::Extensions
