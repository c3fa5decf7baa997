#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/ref.h"

namespace wm {

/// The first row of a table, in file order, that `matches`.
template <class Table, class Predicate>
auto FirstRowOf(const Table& table, Predicate matches) -> decltype(table.GetFirstConfig()) {
    for (const auto& [key, row] : table.config) {
        if (matches(*row)) {
            return row;
        }
    }
    return nullptr;
}

template <class Holder, class Predicate>
auto FirstRow(Predicate matches) -> decltype(Holder::Instance().GetFirstConfig()) {
    return FirstRowOf(Holder::Instance(), matches);
}

/// The largest number that `valueOf` gives for any row; 0 for an empty table.
template <class Holder, class Value>
std::uint32_t LargestOfRows(Value valueOf) {
    std::uint32_t largest = 0;
    for (const auto& [key, row] : Holder::Instance().config) {
        largest = std::max<std::uint32_t>(largest, valueOf(*row));
    }
    return largest;
}

}  // namespace wm
