/*
 * Fills the braces in a text from a map of parameters. FillPlaceholders copies what lies between
 * them and asks Evaluate for each value, which calls Shade when a signed percentage follows the
 * name. Inserted values are not scanned again, so a brace inside one stays as it is.
 */
#include "packer/sprites/placeholders.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace wm::pack {

namespace {

constexpr int kLight = 0xFFFFFF;
constexpr int kDark = 0x2A0E08;
constexpr int kWhole = 100;

std::string Shade(const std::string& colour, int percent) {
    const bool isColour = colour.size() == std::string_view("#RRGGBB").size() && colour.front() == '#' &&
                          colour.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isColour) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour of the form #RRGGBB", colour));
    }
    const int from = std::stoi(colour.substr(1), nullptr, 16);
    const int to = percent > 0 ? kLight : kDark;
    // Capping the share keeps a mix from overshooting its target.
    const int share = std::min(std::abs(percent), kWhole);
    std::string shade = "#";
    for (const int shift : {16, 8, 0}) {
        // Channels are mixed separately and rounded down: "#204060" at 50 gives (32 * 50 + 255 *
        // 50) / 100 = 143 for red, and "#8F9FAF" in all.
        const int mixed = ((from >> shift) & 0xFF) * (kWhole - share) + ((to >> shift) & 0xFF) * share;
        shade += fmt::format("{:02X}", mixed / kWhole);
    }
    return shade;
}

std::string Evaluate(const std::string& placeholder, const Parameters& parameters) {
    // The name ends at the first sign, so a parameter with a hyphen in its name cannot be used
    // here. For "tint-30" the name is "tint", and atoi reads from the sign on, giving -30.
    const size_t sign = placeholder.find_first_of("+-");
    const auto parameter = parameters.find(placeholder.substr(0, sign));
    if (parameter == parameters.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" has no value", placeholder.substr(0, sign)));
    }
    return sign == std::string::npos ? parameter->second
                                     : Shade(parameter->second, std::atoi(placeholder.c_str() + sign));
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const Parameters& parameters) {
    std::string filled;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("a { is never closed");
        }
        filled += text.substr(0, open);
        filled += Evaluate(std::string(text.substr(open + 1, close - open - 1)), parameters);
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

}  // namespace wm::pack
