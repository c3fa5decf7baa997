/*
 * Reshapes, splits, measures and parses text held as UTF-8 bytes, without using the locale. The
 * helpers that work in characters share one step, which measures the first character and drops it,
 * so their cost grows with the text. Number parsing trims first, then demands that the whole rest
 * is one number. Trim and CharSubstring return views into the caller's text, which must outlive
 * them, while the others that give back text make their own copies.
 */
#include "engine/base/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>

#include "engine/base/format.h"

namespace wm {
namespace {

// Bytes outside A to Z pass unchanged, so the bytes of a multi-byte UTF-8 character are never
// altered.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// One of " \t\r\n\v\f".
bool IsSpace(char c) {
    // Tab to carriage return are the codes 9 to 13, the same characters that kSpaces in Trim
    // lists. Change both together.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Expects a text that is not empty. A valid "é" gives 2, while its first byte alone gives 1, so
// the loops below always move on.
std::size_t FirstCharBytes(std::string_view text) {
    auto end = text.begin();
    const bool valid = utf8::internal::validate_next(end, text.end()) == utf8::internal::UTF8_OK;
    return valid ? end - text.begin() : 1;
}

// Stops early at the end of the text. A count of zero or less skips nothing.
std::string_view SkipChars(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) {
        text.remove_prefix(FirstCharBytes(text));
    }
    return text;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folds both sides while comparing, so no lowered copy is made.
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n\v\f";
    // Most texts, such as every number read from a table, have nothing to trim, and need no search.
    if (!text.empty() && !IsSpace(text.front()) && !IsSpace(text.back())) {
        return text;
    }
    // An empty or blank text also comes this way, and finds nothing but spaces.
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Replaced text
    // is not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> pieces;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

List<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    List<std::string> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != text.npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos; substr cuts the huge length to what is left, and the
        // next search from npos ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (int index = 0; index < pieces.Count(); ++index) {
        joined.append(index > 0 ? separator : "").append(pieces[index]);
    }
    return joined;
}

int CharCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) {
        text.remove_prefix(FirstCharBytes(text));
    }
    return count;
}

std::string_view CharSubstring(std::string_view text, int start, int count) {
    const std::string_view tail = SkipChars(text, start);
    // The bytes taken are those of the tail less those left after `count` characters. For "aéb"
    // from 1, count 1: the tail has 3 bytes, 1 is left, so 2 are returned.
    return tail.substr(0, tail.size() - SkipChars(tail, count).size());
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, rather than being
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Rejects trailing characters such as "12x", and values out of range, such as "256" for
    // std::uint8_t.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class Number>
Number Parse(std::string_view text) {
    const auto number = TryParse<Number>(text);
    if (!number) {
        throw Error(Format("\"{0}\" is not a valid {1}", text, TypeName(typeid(Number))));
    }
    return *number;
}

// The template bodies are visible only here, so a number type needs a line below before other
// sources can link against it.
#define WM_PARSE_AS(Number)                                            \
    template std::optional<Number> TryParse<Number>(std::string_view); \
    template Number Parse<Number>(std::string_view)

WM_PARSE_AS(std::uint8_t);
WM_PARSE_AS(std::int16_t);
WM_PARSE_AS(std::uint16_t);
WM_PARSE_AS(std::int32_t);
WM_PARSE_AS(std::uint32_t);
WM_PARSE_AS(std::int64_t);
WM_PARSE_AS(std::uint64_t);
WM_PARSE_AS(float);
WM_PARSE_AS(double);

}  // namespace wm
