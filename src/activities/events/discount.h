#pragma once

#include <optional>

namespace wm {

/// An offer's discount as shown, "8" for 48 against 60: the price's share of the full price in single
/// precision, to two places with halves to even, times ten. None when the full price gives no share.
std::optional<double> DiscountFigure(float price, float fullPrice);

}  // namespace wm
