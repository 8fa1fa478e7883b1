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

/// Where a draw lands on the running sums of weights: on the first sum that reaches it, or on the first that exceeds
/// it. They differ only for a draw exactly on a sum; so a draw of 0 lands on a leading entry of weight 0 only by the
/// first.
enum class Weighing { Reaching, Exceeding };

/// The first element whose running sum of `weight` meets `draw` by `rule`; the first element when none does. Throws
/// when the list is empty.
template <class List, class Element>
const Element& WeightedAt(const List& list, float Element::* weight, float draw, Weighing rule) {
    float sum = 0;
    for (const Element& element : list) {
        sum += element.*weight;
        if (rule == Weighing::Reaching ? sum >= draw : sum > draw) return element;
    }
    return list.at(0);
}

/// WeightedAt a draw from 0 to the total of the weights.
template <class List, class Element>
const Element& PickWeighted(const List& list, float Element::* weight, Weighing rule) {
    float total = 0;
    for (const Element& element : list) total += element.*weight;
    return WeightedAt(list, weight, Range(0.f, total), rule);
}

template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        using std::swap;
        swap(list[last], list[Range(0, last + 1)]);
    }
}

}  // namespace Tessal::Random
