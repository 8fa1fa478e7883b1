#pragma once

namespace Tessal {

/// A container's size as an int, the type that the rules count in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

template <class List, class Test>
int CountIf(const List& list, Test test) {
    int count = 0;
    for (const auto& element : list) count += test(element) ? 1 : 0;
    return count;
}

/// The place of the first element equal to `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    int index = 0;
    for (const auto& element : list) {
        if (element == value) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// The address of the first element that passes, or null.
template <class List, class Test>
auto FindIf(List& list, Test test) -> decltype(&*list.begin()) {
    for (auto& element : list) {
        if (test(element)) return &element;
    }
    return nullptr;
}

/// The first element that passes, or an empty one. For lists of pointers and Refs.
template <class List, class Test>
typename List::value_type FirstOrNull(const List& list, Test test) {
    const auto* found = FindIf(list, test);
    return found ? *found : typename List::value_type{};
}

template <class List, class Test>
bool Any(const List& list, Test test) {
    return FindIf(list, test) != nullptr;
}

template <class List, class Test>
bool All(const List& list, Test test) {
    return !Any(list, [&](const auto& element) { return !test(element); });
}

/// A copy with only the elements that pass.
template <class List, class Test>
List Where(const List& list, Test test) {
    List passed;
    for (const auto& element : list) {
        if (test(element)) passed.push_back(element);
    }
    return passed;
}

template <class List, class Other>
void Append(List& list, const Other& other) {
    list.insert(list.end(), other.begin(), other.end());
}

/// Appends `value` unless it is there, and tells whether it did.
template <class List, class Value>
bool AddUnique(List& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Removes the first element equal to `value`, and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

}  // namespace Tessal
