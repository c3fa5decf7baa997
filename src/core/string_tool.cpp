/*
 * Cleans UTF-8 text without decoding it, and turns the text of a cell into a float or an
 * enumerator's number. Trimming and white-space removal both rest on one helper that measures a
 * single space character at an end of a view, so the callers only cut off that many bytes. The
 * parsers and the slow trim are reached through the templates in the header, which trim a text
 * before parsing it.
 */
#include "core/string_tool.h"

#include <algorithm>

#include "engine/base/format.h"

namespace wm {
namespace {

// Each entry is a whole character that starts with its own lead byte, so none is the tail of
// another and the order does not matter.
constexpr std::string_view kWideSpaces[] = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

constexpr unsigned char kFirstWideByte = 0x80;
constexpr unsigned char kFirstFourByteLead = 0xF0;

enum class Side : int { Front, Back };

// The length in bytes of the white-space character at that end of the text, or 0.
std::size_t SpaceBytes(std::string_view text, Side side) {
    if (text.empty()) {
        return 0;
    }
    const unsigned char edge = side == Side::Front ? text.front() : text.back();
    // In UTF-8 a byte below 0x80 is a whole character, so the ASCII spaces are settled here
    // without searching the table.
    if (edge < kFirstWideByte) {
        return edge == ' ' || (edge >= '\t' && edge <= '\r') ? 1 : 0;
    }
    for (const std::string_view space : kWideSpaces) {
        if (side == Side::Front ? text.starts_with(space) : text.ends_with(space)) {
            return space.size();
        }
    }
    return 0;
}

}  // namespace

std::string_view StringTool::TrimAnySpace(std::string_view text) {
    // A length of 0, for an empty text or a visible character, ends the loop.
    while (const std::size_t bytes = SpaceBytes(text, Side::Front)) {
        text.remove_prefix(bytes);
    }
    while (const std::size_t bytes = SpaceBytes(text, Side::Back)) {
        text.remove_suffix(bytes);
    }
    return text;
}

std::string StringTool::RemoveWhiteSpace(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t bytes = SpaceBytes(text, Side::Front);
        // Other characters are copied byte by byte. Their continuation bytes match no table entry,
        // since each entry begins with a lead byte, so a wide character comes through whole.
        if (bytes == 0) {
            kept += text.front();
        }
        text.remove_prefix(std::max<std::size_t>(bytes, 1));
    }
    return kept;
}

std::string StringTool::RemoveBBCode(std::string_view text) {
    std::string plain;
    // "a[b]c" gives "ac". A line break before the "]" keeps the bracket: from "a[b\nc" the part
    // "a[b\n" is copied and the search goes on at "c".
    for (std::size_t open = text.find('['); open != text.npos; open = text.find('[')) {
        const std::size_t end = text.find_first_of("]\n", open);
        // An unclosed bracket on the last line stays, as the rest is appended below.
        if (end == text.npos) {
            break;
        }
        plain += text.substr(0, text[end] == ']' ? open : end + 1);
        text.remove_prefix(end + 1);
    }
    return plain.append(text);
}

bool StringTool::IsContainEmoji(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= kFirstFourByteLead; });
}

std::string StringTool::GetCharByNum(int number) {
    const bool isLetter = number >= 0 && number <= 'Z' - 'A';
    return std::string(1, static_cast<char>('A' + (isLetter ? number : 0)));
}

// Commas before the decimal point are thousands separators.
float StringTool::ParseFloat(std::string_view text) {
    const std::size_t comma = text.rfind(',');
    // Without a point or exponent the search gives `npos`, the largest value, so the comma counts
    // as lying before it: "1,234" is read as 1234, and "1,234.5" as 1234.5.
    if (comma != text.npos && comma < text.find_first_of(".eE")) {
        return Parse<float>(ReplaceAll(text, ",", ""));
    }
    return Parse<float>(text);
}

std::int64_t StringTool::ParseEnumerator(std::string_view text, const EnumTable& table) {
    // A number is returned as it is, without looking for it in the table.
    if (const auto number = TryParse<int>(text)) {
        return *number;
    }
    for (const EnumTable::Entry& entry : table.Entries()) {
        if (EqualsIgnoreCase(entry.name, text)) {
            return entry.value;
        }
    }
    throw Error(Format("\"{0}\" is not the name of a value", text));
}

}  // namespace wm
