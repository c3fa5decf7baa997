#pragma once

#include <optional>
#include <string>

namespace wm {

/// An offer's discount as shown, "8" for 48 against 60: the price's share of the full price in single
/// precision, to two places with halves to even, times ten. None when the full price gives no share.
std::optional<double> DiscountFigure(float price, float fullPrice);

/// The figure as an offer writes it: at most 15 significant digits, so that 33 against 100 reads "3.3"
/// and not the double's full "3.3000000000000003".
std::string DiscountText(double figure);

}  // namespace wm
