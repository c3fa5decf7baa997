#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace wm {

/// Walks a `List` by position, so the list may grow or shrink under it.
template <class Vector>
class ListIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = typename Vector::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = decltype(std::declval<Vector&>()[0]);
    using pointer = std::add_pointer_t<reference>;

    static constexpr difference_type kEnd = std::numeric_limits<difference_type>::max();

    ListIterator() = default;
    ListIterator(Vector* items, difference_type index) : items(items), index(index) {}

    reference operator*() const {
        if (static_cast<std::size_t>(index) >= items->size()) {
            ThrowOutOfRange(index, items->size());
        }
        return (*items)[index];
    }

    pointer operator->() const { return &**this; }
    reference operator[](difference_type offset) const { return *(*this + offset); }

    ListIterator& operator+=(difference_type offset) { return *this = *this + offset; }
    ListIterator& operator-=(difference_type offset) { return *this = *this - offset; }
    ListIterator& operator++() { return *this += 1; }
    ListIterator& operator--() { return *this -= 1; }
    ListIterator operator++(int) { return std::exchange(*this, *this + 1); }
    ListIterator operator--(int) { return std::exchange(*this, *this - 1); }
    ListIterator operator+(difference_type offset) const { return {items, Position() + offset}; }
    ListIterator operator-(difference_type offset) const { return {items, Position() - offset}; }
    friend ListIterator operator+(difference_type offset, const ListIterator& it) { return it + offset; }
    difference_type operator-(const ListIterator& other) const { return Position() - other.Position(); }
    bool operator==(const ListIterator& other) const { return Position() == other.Position(); }
    auto operator<=>(const ListIterator& other) const { return Position() <=> other.Position(); }

private:
    difference_type Position() const {
        const auto size = static_cast<difference_type>(items->size());
        return index < size ? index : size;
    }

    Vector* items = nullptr;
    difference_type index = 0;
};

/// A vector whose every access is checked. A loop survives changes to the list, as a loop over indices
/// would; where its body may add or remove elements, take the element by value.
template <class T>
class List {
    using Vector = std::vector<T>;

public:
    using value_type = T;
    using reference = typename Vector::reference;
    using const_reference = typename Vector::const_reference;
    using iterator = ListIterator<Vector>;
    using const_iterator = ListIterator<const Vector>;

    List() = default;
    List(std::initializer_list<T> values) : items(values) {}
    explicit List(Vector values) : items(std::move(values)) {}
    explicit List(std::size_t count, const T& value = T()) : items(count, value) {}

    template <std::input_iterator Iterator>
    List(Iterator first, Iterator last) : items(first, last) {}

    reference operator[](std::ptrdiff_t index) { return items[Checked(index)]; }
    const_reference operator[](std::ptrdiff_t index) const { return items[Checked(index)]; }
    reference front() { return (*this)[0]; }
    const_reference front() const { return (*this)[0]; }
    reference back() { return (*this)[Count() - 1]; }
    const_reference back() const { return (*this)[Count() - 1]; }

    iterator begin() { return {&items, 0}; }
    iterator end() { return {&items, iterator::kEnd}; }
    const_iterator begin() const { return {&items, 0}; }
    const_iterator end() const { return {&items, const_iterator::kEnd}; }

    std::size_t size() const { return items.size(); }
    int Count() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    bool HasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < items.size(); }

    void clear() { items.clear(); }
    void reserve(std::size_t count) { items.reserve(count); }
    void resize(std::size_t count) { items.resize(count); }
    void push_back(T value) { items.push_back(std::move(value)); }
    void pop_back() { RemoveAt(Count() - 1); }

    template <class... Args>
    reference emplace_back(Args&&... args) {
        return items.emplace_back(std::forward<Args>(args)...);
    }

    void Append(List more) { std::move(more.items.begin(), more.items.end(), std::back_inserter(items)); }

    void Insert(std::ptrdiff_t index, T value) {
        const std::size_t at = index == Count() ? items.size() : Checked(index);
        items.insert(items.begin() + at, std::move(value));
    }

    /// Removes the element and hands it back.
    T RemoveAt(std::ptrdiff_t index) {
        T removed = std::move(items[Checked(index)]);
        items.erase(items.begin() + index);
        return removed;
    }

    /// Removes the first element equal to `value`, and tells whether there was one.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    template <class Predicate>
    int RemoveAll(Predicate matches) {
        return static_cast<int>(std::erase_if(items, matches));
    }

    /// The index of the first match, or -1.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        for (int index = 0; index < Count(); ++index) {
            if (matches(items[index])) {
                return index;
            }
        }
        return -1;
    }

    /// The first match, or a default `T` (an empty `Ref`).
    template <class Predicate>
    T Find(Predicate matches) const {
        const int index = FindIndex(matches);
        return index < 0 ? T() : (*this)[index];
    }

    template <class Predicate>
    List FindAll(Predicate matches) const {
        List found;
        std::copy_if(begin(), end(), std::back_inserter(found), matches);
        return found;
    }

    template <class Predicate>
    bool Any(Predicate matches) const {
        return FindIndex(matches) >= 0;
    }

    int IndexOf(const T& value) const {
        return FindIndex([&](const T& item) { return item == value; });
    }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    /// Stable. Safe with an inconsistent `less`, and leaves the list as it was when `less` throws.
    template <class Less = std::less<>>
    void Sort(Less less = {});

    void Reverse() { std::reverse(items.begin(), items.end()); }

    /// The unchecked storage, for hot loops and for libraries that want contiguous memory.
    Vector& Items() { return items; }
    const Vector& Items() const { return items; }

    bool operator==(const List& other) const { return items == other.items; }

private:
    std::size_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) {
            ThrowOutOfRange(index, items.size());
        }
        return index;
    }

    Vector items;
};

/// The positions 0 to count - 1 in stable sorted order.
std::vector<int> SortedOrder(int count, const std::function<bool(int, int)>& less);

template <class T>
template <class Less>
void List<T>::Sort(Less less) {
    const auto order = SortedOrder(Count(), [&](int a, int b) { return less((*this)[a], (*this)[b]); });
    Vector sorted;
    sorted.reserve(order.size());
    for (const int index : order) {
        sorted.push_back(std::move((*this)[index]));
    }
    items = std::move(sorted);
}

}  // namespace wm
