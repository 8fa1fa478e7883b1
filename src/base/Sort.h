#pragma once

#include <algorithm>
#include <functional>

namespace Tessal {

/// By rising `key`, a function or a member, keeping equal elements in their order. It allocates nothing, and is meant
/// for short lists.
template <class List, class Key>
void StableSortBy(List& list, Key key) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        std::rotate(std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), {}, key), next, next + 1);
    }
}

}  // namespace Tessal
