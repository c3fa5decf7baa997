#include "engine/gui/text/text_segments.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/base/error.h"

namespace wm::TextSegments {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// ICU counts in UTF-16 units; `characterAt` gives the character of each unit, and the count at the end.
class Utf16Text {
public:
    explicit Utf16Text(std::u32string_view text) {
        characterAt.reserve(text.size() + 1);
        for (std::size_t index = 0; index < text.size(); ++index) {
            const char32_t code = text[index];
            const bool valid = code <= kLastCodePoint && !IsSurrogate(code);
            units.append(static_cast<UChar32>(valid ? code : kReplacement));
            characterAt.resize(static_cast<std::size_t>(units.length()), static_cast<int>(index));
        }
        characterAt.push_back(static_cast<int>(text.size()));
    }

    const icu::UnicodeString& Units() const { return units; }
    int CharacterAt(int unit) const { return characterAt[static_cast<std::size_t>(unit)]; }
    int UnitOf(int character) const {
        return static_cast<int>(std::ranges::lower_bound(characterAt, character) - characterAt.begin());
    }

private:
    icu::UnicodeString units;
    std::vector<int> characterAt;
};

using Maker = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

// Iterators are costly to make, so each thread keeps one of each kind. They keep no text between calls.
std::unique_ptr<icu::BreakIterator> Make(Maker make) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(make(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !made) {
        throw Error("The Unicode break rules are missing");
    }
    return made;
}

icu::BreakIterator& Graphemes() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator =
        Make(&icu::BreakIterator::createCharacterInstance);
    return *iterator;
}

icu::BreakIterator& Lines() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator =
        Make(&icu::BreakIterator::createLineInstance);
    return *iterator;
}

void Mark(icu::BreakIterator& iterator, std::u32string_view text, std::vector<bool>& flags) {
    flags.assign(text.size(), false);
    if (text.empty()) {
        return;
    }
    const Utf16Text units(text);
    iterator.setText(units.Units());
    for (int unit = iterator.first(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
        const int character = units.CharacterAt(unit);
        if (character < static_cast<int>(text.size())) {
            flags[static_cast<std::size_t>(character)] = true;
        }
    }
}

}  // namespace

void MarkGraphemes(std::u32string_view text, std::vector<bool>& starts) {
    Mark(Graphemes(), text, starts);
}

void MarkLineBreaks(std::u32string_view text, std::vector<bool>& breaks) {
    Mark(Lines(), text, breaks);
    if (!breaks.empty()) {
        breaks.front() = false;
    }
}

int NextGrapheme(std::u32string_view text, int index) {
    const int count = static_cast<int>(text.size());
    if (index >= count) {
        return count;
    }
    const Utf16Text units(text);
    icu::BreakIterator& iterator = Graphemes();
    iterator.setText(units.Units());
    const int unit = iterator.following(units.UnitOf(std::max(index, 0)));
    return unit == icu::BreakIterator::DONE ? count : units.CharacterAt(unit);
}

int PreviousGrapheme(std::u32string_view text, int index) {
    if (index <= 0) {
        return 0;
    }
    const Utf16Text units(text);
    icu::BreakIterator& iterator = Graphemes();
    iterator.setText(units.Units());
    const int unit = iterator.preceding(units.UnitOf(std::min(index, static_cast<int>(text.size()))));
    return unit == icu::BreakIterator::DONE ? 0 : units.CharacterAt(unit);
}

}  // namespace wm::TextSegments
