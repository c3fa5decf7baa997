#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/enum_names.h"
#include "engine/base/list.h"
#include "engine/base/text.h"

namespace wm {

/// Turns table cells and other texts into values, and cleans texts that are shown.
class StringTool {
public:
    /// Nothing for an empty text; throws on one that is no `T`. An enumerator is its name in any case, or its
    /// number. Every truth value but "0" is true. Numbers other than `float` and `uint32_t` are read as
    /// `int`.
    template <class T>
    static std::optional<T> ParseValue(std::string_view text) {
        if (text.empty()) {
            return std::nullopt;
        }
        text = TrimWhiteSpace(text);
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(ParseEnumerator(text, EnumTableOf<T>()));
        } else if constexpr (std::is_same_v<T, bool>) {
            return text != "0";
        } else if constexpr (std::is_same_v<T, float>) {
            return ParseFloat(text);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            return Parse<T>(text);
        } else {
            return Narrow<T>(Parse<int>(text));
        }
    }

    /// The pieces between separators through `ParseValue`, without the empty ones.
    template <class T>
    static List<T> GetList(std::string_view text, char separator) {
        List<T> values;
        if (text.empty()) {
            return values;
        }
        values.reserve(static_cast<std::size_t>(std::ranges::count(text, separator)) + 1);
        ForEachPiece(text, separator, [&](std::string_view piece) {
            if (auto value = ParseValue<T>(piece)) {
                values.push_back(std::move(*value));
            }
        });
        return values;
    }

    /// As `Split`, without copying.
    template <class Visit>
    static void ForEachPiece(std::string_view text, char separator, Visit visit) {
        for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
            visit(text.substr(0, at));
            text.remove_prefix(at + 1);
        }
        visit(text);
    }

    /// Both know all of Unicode's white space.
    static std::string_view TrimWhiteSpace(std::string_view text) {
        // Nearly every table cell is trimmed already. Inline, this check spares it a call and the search for
        // wide spaces.
        const bool isTrimmed = !text.empty() && IsPlainEdge(text.front()) && IsPlainEdge(text.back());
        return isTrimmed ? text : TrimAnySpace(text);
    }

    static std::string RemoveWhiteSpace(std::string_view text);

    /// Removes everything from a "[" to the next "]" on its line.
    static std::string RemoveBBCode(std::string_view text);

    /// Whether there is a character beyond the Basic Multilingual Plane.
    static bool IsContainEmoji(std::string_view text);

    /// "A" for 0 up to "Z" for 25; "A" for any other number.
    static std::string GetCharByNum(int number);

private:
    /// A visible ASCII character: no white space, and no part of a wide one.
    static bool IsPlainEdge(char edge) {
        constexpr unsigned char kFirstWideByte = 0x80;
        const auto byte = static_cast<unsigned char>(edge);
        return byte > ' ' && byte < kFirstWideByte;
    }

    static std::string_view TrimAnySpace(std::string_view text);
    static float ParseFloat(std::string_view text);
    static std::int64_t ParseEnumerator(std::string_view text, const EnumTable& table);

    template <class T>
    static T Narrow(int number) {
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(number)) {
                throw Error(std::to_string(number) + " is out of range");
            }
        }
        return static_cast<T>(number);
    }
};

}  // namespace wm
