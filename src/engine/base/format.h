#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/enum_names.h"

namespace wm {

/// One value for `Format`. Truth values print as "True" and "False", enumerations by name.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, std::string>;

    FormatArg(std::signed_integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(std::unsigned_integral auto number) : value(static_cast<std::uint64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(bool truth);
    FormatArg(char letter);
    FormatArg(const char* text);
    FormatArg(std::string_view text);
    FormatArg(const std::string& text);
    FormatArg(const void*) = delete;

    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E enumerator) : FormatArg(EnumName(enumerator)) {}

    /// The value as text under a specifier such as "D2", "F1", "N0", "X4", "P0" or "0.##".
    std::string ToString(std::string_view specifier = {}) const;

private:
    Value value;
};

/// Fills `{0}`, `{0:D2}`, `{0:F2}`, `{0,4}`, `{{` and `}}`. Patterns come from tables and servers, so a
/// malformed placeholder, or one without an argument, is left in the text as it stands.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

inline std::string ToString(const FormatArg& value, std::string_view specifier = {}) {
    return value.ToString(specifier);
}

}  // namespace wm
