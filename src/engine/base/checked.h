#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

#include "engine/base/error.h"

namespace wm {

namespace detail {

template <std::integral T>
void CheckDivision(T dividend, T divisor) {
    if (divisor == 0) {
        throw Error("Division by zero");
    }
    if (std::is_signed_v<T> && divisor == T(-1) && dividend == std::numeric_limits<T>::min()) {
        throw Error("Division overflows");
    }
}

}  // namespace detail

/// Integer division by a value from data: throws where the processor would trap.
template <std::integral A, std::integral B>
auto Divide(A dividend, B divisor) {
    detail::CheckDivision<std::common_type_t<A, B>>(dividend, divisor);
    return dividend / divisor;
}

template <std::integral A, std::integral B>
auto Remainder(A dividend, B divisor) {
    detail::CheckDivision<std::common_type_t<A, B>>(dividend, divisor);
    return dividend % divisor;
}

/// Truncates towards zero. A value out of range gives the nearest limit, and not-a-number gives 0.
template <std::integral To = int, std::floating_point From>
To Truncate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<From>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<From>(Limits::min()) ? Limits::min() : static_cast<To>(value);
}

int FloorToInt(std::floating_point auto value) {
    return Truncate(std::floor(value));
}

int CeilToInt(std::floating_point auto value) {
    return Truncate(std::ceil(value));
}

/// Halves go to the even neighbour.
int RoundToInt(std::floating_point auto value) {
    return Truncate(std::nearbyint(value));
}

}  // namespace wm
