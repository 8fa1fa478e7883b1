#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Tessal {

/// Sorts by rising key, and keeps the order of equals. `key` is a function or a member, and is asked once for each
/// element, in order, so it may be random. (Our standard library's stable_sort draws a deprecation warning.)
template <class T, class Key, class Less = std::less<>>
void StableSortBy(std::vector<T>& list, Key key, Less less = {}) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Key&, const T&>>;
    std::vector<std::pair<Value, std::size_t>> keyed;
    keyed.reserve(list.size());
    for (const T& element : list) keyed.emplace_back(std::invoke(key, element), keyed.size());
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        return less(a.first, b.first) || (!less(b.first, a.first) && a.second < b.second);
    });

    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const auto& entry : keyed) sorted.push_back(std::move(list[entry.second]));
    list = std::move(sorted);
}

}  // namespace Tessal
