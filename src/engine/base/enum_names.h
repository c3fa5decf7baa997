#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace wm {

/// The names and values of one enumeration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        std::int64_t value;
    };

    explicit EnumTable(std::vector<Entry> entries) : entries(std::move(entries)) {}

    /// Reads the compiler's spelling of the consecutive values that begin at `first`.
    static EnumTable FromSignature(std::string_view signature, std::int64_t first);

    /// The name, or the number as text when the value has none.
    std::string NameOf(std::int64_t value) const;

    /// The value of a name, or of a decimal number.
    std::optional<std::int64_t> Parse(std::string_view text) const;

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int First, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(First + Offsets)...>();
}

}  // namespace detail

/// Names are found without any declaration for the values -1 to 254. An enumeration with larger values
/// declares `EnumTable DescribeEnum(E)` in its own namespace.
template <class E>
    requires std::is_enum_v<E>
const EnumTable& EnumTableOf() {
    static const EnumTable table = [] {
        if constexpr (requires { DescribeEnum(E{}); }) {
            return DescribeEnum(E{});
        } else {
            constexpr int kFirst = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
            constexpr int kCount = 256;
            const char* signature = detail::SpellRange<E, kFirst>(std::make_integer_sequence<int, kCount>());
            return EnumTable::FromSignature(signature, kFirst);
        }
    }();
    return table;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = EnumTableOf<E>().Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace wm
