// Sorting a list by a key of each entry, keeping the order of equal entries.
#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessaral {

enum class SortOrder { kAscending, kDescending };

/// Sorts `list` (a vector, array or span) stably, and tells whether anything moved. `key_of` is called exactly once
/// for each entry, front to back, so a key may draw random numbers.
template <typename List, typename KeyOf>
bool SortByKey(List&& list, SortOrder order, KeyOf key_of) {
    using Entry = std::remove_cvref_t<decltype(*std::begin(list))>;
    using Keyed = std::pair<std::remove_cvref_t<std::invoke_result_t<KeyOf&, Entry&>>, Entry>;

    std::vector<Keyed> keyed;
    keyed.reserve(std::size(list));
    for (Entry& entry : list) keyed.emplace_back(key_of(entry), entry);

    const auto goes_before = [order](const Keyed& a, const Keyed& b) {
        return order == SortOrder::kAscending ? a.first < b.first : b.first < a.first;
    };
    if (std::is_sorted(keyed.begin(), keyed.end(), goes_before)) return false;
    std::stable_sort(keyed.begin(), keyed.end(), goes_before);
    std::transform(keyed.begin(), keyed.end(), std::begin(list), [](const Keyed& item) { return item.second; });
    return true;
}

}  // namespace tessaral
