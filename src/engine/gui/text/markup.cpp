#include "engine/gui/text/markup.h"

#include <unicode/utf8.h>
#include <utf8.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/text.h"

namespace wm::Markup {
namespace {

// The word joiner, which shows nothing. After a bracket it keeps that from opening a tag.
constexpr char32_t kJoiner = U'\u2060';
constexpr std::string_view kEscapedBracket = "[\u2060";
constexpr std::string_view kLinkTag = "url=";

constexpr char32_t kReplacement = U'\uFFFD';
constexpr unsigned char kFirstMultiByte = 0x80;

// Decodes and checks in one pass. A sequence that is not UTF-8 becomes one replacement character: a byte that
// cannot begin one on its own, and any other with the continuation bytes after it.
char32_t NextCode(std::string_view& text) {
    // The Unicode library's decoder is the quicker at letters of several bytes, which most scripts but Latin
    // are written in; a sequence that it refuses is left to the checks below, which decide what is replaced.
    constexpr std::size_t kLongestSequence = 4;
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::int32_t length = 0;
    UChar32 decoded = 0;
    U8_NEXT(bytes, length, static_cast<std::int32_t>(std::min(text.size(), kLongestSequence)), decoded);
    if (decoded >= 0) {
        text.remove_prefix(static_cast<std::size_t>(length));
        return static_cast<char32_t>(decoded);
    }
    auto next = text.begin();
    std::uint32_t code = 0;
    const utf8::internal::utf_error error = utf8::internal::validate_next(next, text.end(), code);
    if (error == utf8::internal::UTF8_OK) {
        text.remove_prefix(next - text.begin());
        return code;
    }
    text.remove_prefix(1);
    if (error != utf8::internal::INVALID_LEAD) {
        while (!text.empty() && utf8::internal::is_trail(text.front())) {
            text.remove_prefix(1);
        }
    }
    return kReplacement;
}

std::string Valid(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        utf8::append(NextCode(text), std::back_inserter(valid));
    }
    return valid;
}

// The characters are read into room that the thread keeps, and copied out at their length: a label's text
// then costs one block, not a doubling for each few characters. Room for a text far longer than any label
// shows is not kept.
constexpr std::size_t kMostKeptCharacters = 4096;

std::vector<StyledCharacter>& ReadingRoom() {
    thread_local std::vector<StyledCharacter> room;
    return room;
}

class Reader {
public:
    StyledText Read(std::string_view text, bool readTags) {
        read.clear();
        while (!text.empty()) {
            const std::size_t end = readTags && text[0] == '[' ? text.find_first_of("[]", 1) : text.npos;
            if (end != text.npos && text[end] == ']' && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                ReadCharacter(text);
            }
        }
        result.characters.assign(read.begin(), read.end());
        if (read.capacity() > kMostKeptCharacters) {
            read = {};
        }
        return std::move(result);
    }

private:
    // Most texts are ASCII, which needs no decoder.
    void ReadCharacter(std::string_view& text) {
        const auto lead = static_cast<unsigned char>(text.front());
        if (lead < kFirstMultiByte) {
            text.remove_prefix(1);
            style.code = lead;
        } else {
            style.code = NextCode(text);
        }
        if (style.code != kJoiner && style.code != '\r') {
            read.push_back(style);
        }
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with(kLinkTag)) {
            style.link = static_cast<int>(result.links.size());
            result.links.push_back(Valid(tag.substr(kLinkTag.size())));
            return true;
        }
        if (tag == "/url") {
            style.link = -1;
            return true;
        }
        return ApplyColor(tag) || ApplySwitch(tag);
    }

    bool ApplyColor(std::string_view tag) {
        if (tag == "-") {
            style.color = outerColors.empty() ? std::nullopt : outerColors.RemoveAt(outerColors.Count() - 1);
            return true;
        }
        const std::optional<Color> color = tag.starts_with('#') ? std::nullopt : Color::FromHex(tag);
        if (color) {
            outerColors.push_back(std::exchange(style.color, color));
        }
        return color.has_value();
    }

    bool ApplySwitch(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        bool* flag = tag == "b"   ? &style.bold
                     : tag == "i" ? &style.italic
                     : tag == "u" ? &style.underline
                                  : nullptr;
        if (flag) {
            *flag = !closes;
        }
        return flag != nullptr;
    }

    std::vector<StyledCharacter>& read = ReadingRoom();
    StyledText result;
    StyledCharacter style;
    List<std::optional<Color>> outerColors;
};

}  // namespace

StyledText Parse(std::string_view text, bool readTags) {
    return Reader().Read(text, readTags);
}

std::string Strip(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : Parse(text).characters) {
        utf8::append(character.code, std::back_inserter(plain));
    }
    return plain;
}

std::string Escape(std::string_view text) {
    return ReplaceAll(text, "[", kEscapedBracket);
}

}  // namespace wm::Markup
