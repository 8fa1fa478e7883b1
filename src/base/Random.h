#pragma once

#include <cstdint>
#include <utility>

/// The game's one source of chance: the same seed gives the same game. Main thread only, and never for secrets.
namespace Tessal::Random {

void Seed(std::uint64_t seed);

/// From `low` up to but not including `high`; `low` when that range is empty.
int Range(int low, int high);
/// From `low` to `high`.
float Range(float low, float high);
/// From 0 up to but not including 1.
float Value();

/// Throws when the list is empty.
template <class List>
const typename List::value_type& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

/// The first element whose running sum of `weight` reaches a draw from 0 to the total. Throws when the list is empty.
template <class List, class Element>
const Element& PickWeighted(const List& list, float Element::* weight) {
    float total = 0;
    for (const Element& element : list) total += element.*weight;
    const float draw = Range(0.f, total);
    float sum = 0;
    for (const Element& element : list) {
        sum += element.*weight;
        if (sum >= draw) return element;
    }
    return list.at(0);
}

template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        using std::swap;
        swap(list[last], list[Range(0, last + 1)]);
    }
}

}  // namespace Tessal::Random
