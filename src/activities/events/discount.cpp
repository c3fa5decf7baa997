/*
 * Turns a price and its full price into a figure out of ten and prints it.
 */
#include "activities/events/discount.h"

#include <cmath>

#include <fmt/format.h>

namespace wm {
namespace {

constexpr double kHundredths = 100;
constexpr double kTenths = 10;
constexpr int kShownDigits = 15;

}  // namespace

std::optional<double> DiscountFigure(float price, float fullPrice) {
    const float share = price / fullPrice;
    if (fullPrice == 0 || !std::isfinite(share)) {
        return std::nullopt;
    }
    // Halves go to the even neighbour by default: 0.125 becomes 12.5, then 12, so 1.2.
    const double rounded = std::nearbyint(static_cast<double>(share) * kHundredths) / kHundredths;
    return rounded * kTenths;
}

std::string DiscountText(double figure) {
    return fmt::format("{:.{}g}", figure, kShownDigits);
}

}  // namespace wm
