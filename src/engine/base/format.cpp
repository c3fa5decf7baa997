#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"

namespace wm {
namespace {

// Widths and precisions come from data; a wild one must not allocate without bound.
constexpr int kMaxWidth = 256;
constexpr int kMaxPrecision = 30;
constexpr int kDefaultPrecision = 2;

// Halves round away from zero, as players expect: 2.5 shows as 3.
template <class Number>
std::string Fixed(Number number, int precision) {
    if constexpr (std::integral<Number>) {
        return fmt::to_string(number) + (precision > 0 ? "." + std::string(precision, '0') : "");
    } else {
        // Through the shortest decimal form, so that 2.675f counts as 2.675.
        const long double exact = TryParse<double>(fmt::to_string(number)).value_or(number);
        const long double scale = std::pow(10.0L, precision);
        const long double rounded = std::round(static_cast<double>(exact * scale)) / scale;
        return fmt::format("{:.{}f}", rounded == 0 ? 0.0L : rounded, precision);
    }
}

std::string PadDigits(std::string text, int digits) {
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const auto present = static_cast<int>(std::min(text.find('.'), text.size()) - sign);
    return text.insert(sign, std::max(digits - present, 0), '0');
}

std::string GroupThousands(std::string text) {
    const std::ptrdiff_t sign = text.starts_with('-') ? 1 : 0;
    for (std::ptrdiff_t at = std::min(text.find('.'), text.size()) - 3; at > sign; at -= 3) {
        text.insert(at, ",");
    }
    return text;
}

// Pictures such as "00", "0.0" and "#0.##": a zero is a digit that always shows.
template <class Number>
std::string Picture(Number number, std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()), kMaxPrecision);
    std::string text = Fixed(number, static_cast<int>(fraction.size()));
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.ends_with('0'); --optional) {
        text.pop_back();
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return PadDigits(text, static_cast<int>(std::ranges::count(picture.substr(0, point), '0')));
}

template <class Number>
std::string Render(Number number, std::string_view specifier) {
    if (specifier.empty()) {
        return fmt::to_string(number);
    }
    if (specifier.find_first_not_of("0#.") == std::string_view::npos) {
        return Picture(number, specifier);
    }
    const auto given = TryParse<int>(specifier.substr(1));
    const auto digits = [&](int fallback) { return std::clamp(given.value_or(fallback), 0, kMaxPrecision); };
    switch (ToUpper(specifier).front()) {
        case 'D':
            return PadDigits(fmt::to_string(number), digits(0));
        case 'F':
            return Fixed(number, digits(kDefaultPrecision));
        case 'N':
            return GroupThousands(Fixed(number, digits(kDefaultPrecision)));
        case 'P':
            return Fixed(static_cast<double>(number) * 100, digits(kDefaultPrecision)) + "%";
        case 'X':
            if constexpr (std::integral<Number>) {
                const std::string hex = fmt::format("{:0{}x}", number, std::max(digits(1), 1));
                return specifier.front() == 'X' ? ToUpper(hex) : hex;
            }
            [[fallthrough]];
        default:
            return fmt::to_string(number);
    }
}

std::string Render(const std::string& text, std::string_view) {
    return text;
}

// `body` is what stands between the braces: index[,width][:specifier].
std::optional<std::string> Fill(std::string_view body, std::span<const FormatArg> args) {
    const std::size_t colon = body.find(':');
    const std::string_view head = body.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = TryParse<std::uint32_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : TryParse<int>(head.substr(comma + 1));
    if (!index || *index >= args.size() || !width || *width > kMaxWidth || *width < -kMaxWidth) {
        return std::nullopt;
    }
    std::string text = args[*index].ToString(colon == body.npos ? "" : body.substr(colon + 1));
    // Counting the characters validates the whole text, which a list's rows would pay for each argument.
    if (*width == 0) {
        return text;
    }
    const std::string padding(std::max(std::abs(*width) - CharCount(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

FormatArg::FormatArg(bool truth) : FormatArg(truth ? "True" : "False") {}
FormatArg::FormatArg(char letter) : value(std::string(1, letter)) {}
FormatArg::FormatArg(const char* text) : value(std::string(text ? text : "")) {}
FormatArg::FormatArg(std::string_view text) : value(std::string(text)) {}
FormatArg::FormatArg(const std::string& text) : value(text) {}

std::string FormatArg::ToString(std::string_view specifier) const {
    return std::visit([&](const auto& held) { return Render(held, specifier); }, value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    while (!pattern.empty()) {
        // Plain text up to the next brace goes in at once.
        const std::size_t brace = pattern.find_first_of("{}");
        if (brace != 0) {
            result += pattern.substr(0, brace);
            pattern.remove_prefix(brace == pattern.npos ? pattern.size() : brace);
            continue;
        }
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        std::size_t used = 1;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            used = 2;
        } else if (const auto filled =
                       close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), args)) {
            result += *filled;
            used = close + 1;
        } else {
            result += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return result;
}

}  // namespace wm
