#include "engine/gui/text/text_segments.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/error.h"

namespace wm::TextSegments {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

constexpr char32_t kFirstMark = 0x300;

/// Where a `Utf16Text` keeps its units between texts, so that a text allocates only when it is longer than
/// any before it on the thread.
struct Utf16Room {
    std::u16string units;
    std::vector<int> characterAt;
};

Utf16Room& SharedRoom() {
    thread_local Utf16Room room;
    return room;
}

// ICU counts in UTF-16 units. Outside the basic plane a character takes two, and only then is there a table
// of which character each unit belongs to.
class Utf16Text {
public:
    explicit Utf16Text(std::u32string_view text, Utf16Room& room = SharedRoom())
        : count(static_cast<int>(text.size())), units(&room.units), characterAt(&room.characterAt) {
        units->clear();
        characterAt->clear();
        for (std::size_t index = 0; index < text.size(); ++index) {
            Append(text[index], static_cast<int>(index));
        }
        UErrorCode status = U_ZERO_ERROR;
        utext_openUChars(&utext, units->data(), static_cast<std::int64_t>(units->size()), &status);
    }

    Utf16Text(const Utf16Text&) = delete;
    ~Utf16Text() { utext_close(&utext); }

    UText* Text() { return &utext; }

    int CharacterAt(int unit) const {
        if (characterAt->empty()) {
            return unit;
        }
        return unit < static_cast<int>(characterAt->size()) ? (*characterAt)[static_cast<std::size_t>(unit)]
                                                            : count;
    }

    int UnitOf(int character) const {
        if (characterAt->empty()) {
            return character;
        }
        return static_cast<int>(std::ranges::lower_bound(*characterAt, character) - characterAt->begin());
    }

private:
    void Append(char32_t code, int index) {
        const bool valid = code <= kLastCodePoint && !IsSurrogate(code);
        code = valid ? code : kReplacement;
        if (code > 0xFFFF && characterAt->empty()) {
            for (int before = 0; before < static_cast<int>(units->size()); ++before) {
                characterAt->push_back(before);
            }
        }
        if (code > 0xFFFF) {
            units->push_back(static_cast<char16_t>(U16_LEAD(code)));
            units->push_back(static_cast<char16_t>(U16_TRAIL(code)));
            characterAt->insert(characterAt->end(), 2, index);
            return;
        }
        units->push_back(static_cast<char16_t>(code));
        if (!characterAt->empty()) {
            characterAt->push_back(index);
        }
    }

    int count;
    std::u16string* units;
    std::vector<int>* characterAt;
    UText utext = UTEXT_INITIALIZER;
};

struct CodeRange {
    char32_t first = 0;
    char32_t last = 0;
};

// Characters that never join a cluster with a neighbour: those below the combining marks but for the two that
// emoji sequences may take in, Thai but for its vowels and tone marks written above or below, the precomposed
// Latin letters, common punctuation, and the kana, ideographs and Hangul syllables.
constexpr CodeRange kStandingAlone[] = {
    {0, 0xA8},        {0xAA, 0xAD},     {0xAF, kFirstMark - 1}, {0x0E01, 0x0E30}, {0x0E32, 0x0E32},
    {0x0E3F, 0x0E46}, {0x0E4F, 0x0E5B}, {0x1E00, 0x1EFF},       {0x2010, 0x2027}, {0x3000, 0x3098},
    {0x309B, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},       {0xAC00, 0xD7A3}, {0xFF01, 0xFF9D},
};

constexpr char32_t kEndOfBasicPlane = 0x10000;
constexpr char32_t kBitsInWord = 64;
using PlaneBits = std::array<std::uint64_t, kEndOfBasicPlane / kBitsInWord>;

template <std::size_t Count>
constexpr PlaneBits BitsOf(const CodeRange (&ranges)[Count]) {
    PlaneBits bits{};
    for (const CodeRange range : ranges) {
        for (char32_t code = range.first; code <= range.last; ++code) {
            bits[code / kBitsInWord] |= std::uint64_t{1} << (code % kBitsInWord);
        }
    }
    return bits;
}

// A bit for each, as a text of several scripts would keep a chain of comparisons guessing wrong.
constexpr PlaneBits kStandsAloneBits = BitsOf(kStandingAlone);

bool StandsAlone(char32_t code) {
    return code < kEndOfBasicPlane && (kStandsAloneBits[code / kBitsInWord] >> (code % kBitsInWord) & 1) != 0;
}

bool IsPlain(std::u32string_view text) {
    return std::ranges::all_of(text, StandsAlone);
}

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
    Utf16Text units(text);
    UErrorCode status = U_ZERO_ERROR;
    iterator.setText(units.Text(), status);
    for (int unit = iterator.first(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
        const int character = units.CharacterAt(unit);
        if (character < static_cast<int>(text.size())) {
            flags[static_cast<std::size_t>(character)] = true;
        }
    }
}

// How a character may join the cluster before it: not at all, simply as a mark does, or by rules that look
// further (emoji joined by a joiner, flags, Hangul jamo, prefixes), which ICU's iterator applies.
enum class Joining : std::uint8_t { None, Mark, ByRules };

// The Thai vowels and tone marks written above or below, and the one that follows as a spacing mark.
bool IsThaiMark(char32_t code) {
    return code == 0x0E31 || (code >= 0x0E33 && code <= 0x0E3A) || (code >= 0x0E47 && code <= 0x0E4E);
}

Joining RuleJoiningOf(char32_t code) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_EXTEND:
        case U_GCB_SPACING_MARK:
            return Joining::Mark;
        case U_GCB_ZWJ:
        case U_GCB_REGIONAL_INDICATOR:
        case U_GCB_PREPEND:
        case U_GCB_L:
        case U_GCB_V:
        case U_GCB_T:
        case U_GCB_LV:
        case U_GCB_LVT:
            return Joining::ByRules;
        default:
            return Joining::None;
    }
}

// Asked of every character of a text, so kept inline, with the look-up out of the way.
[[gnu::always_inline]] inline Joining JoiningOf(char32_t code) {
    if (StandsAlone(code)) {
        return Joining::None;
    }
    // The Thai block holds nothing else that joins, and Thai chat meets its marks at every other letter.
    if (code >= 0x0E00 && code <= 0x0E7F) {
        return IsThaiMark(code) ? Joining::Mark : Joining::None;
    }
    return RuleJoiningOf(code);
}

bool IsControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0);
}

// The end of a stretch that the iterator must see whole: where two characters that join nothing meet.
int EndOfRules(std::u32string_view text, int index) {
    const int count = static_cast<int>(text.size());
    int end = index + 1;
    while (end < count && !(JoiningOf(text[static_cast<std::size_t>(end)]) == Joining::None &&
                            JoiningOf(text[static_cast<std::size_t>(end - 1)]) == Joining::None)) {
        ++end;
    }
    return end;
}

// The rules look back to the start of the cluster before, which may be a letter with marks on it.
int ClusterStartBefore(const std::vector<bool>& starts, int index) {
    int first = std::max(index - 1, 0);
    while (first > 0 && !starts[static_cast<std::size_t>(first)]) {
        --first;
    }
    return first;
}

constexpr char32_t kJoiner = U'\u200D';

bool IsRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool IsPictographic(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_EXTENDED_PICTOGRAPHIC) != 0;
}

bool IsExtend(char32_t code) {
    return u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_EXTEND;
}

// A joiner after a pictograph, with its modifiers, joins both it and a pictograph after it.
int JoinPictographs(std::u32string_view text, int joiner, std::vector<bool>& starts) {
    int before = joiner - 1;
    while (before >= 0 && IsExtend(text[static_cast<std::size_t>(before)])) {
        --before;
    }
    if (before < 0 || !IsPictographic(text[static_cast<std::size_t>(before)])) {
        return -1;
    }
    starts[static_cast<std::size_t>(joiner)] = false;
    const int after = joiner + 1;
    if (after < std::ssize(text) && IsPictographic(text[static_cast<std::size_t>(after)])) {
        starts[static_cast<std::size_t>(after)] = false;
        return after;
    }
    return joiner;
}

// Regional indicators make flags two by two.
int PairIndicators(std::u32string_view text, int first, std::vector<bool>& starts) {
    int end = first;
    while (end < std::ssize(text) && IsRegionalIndicator(text[static_cast<std::size_t>(end)])) {
        starts[static_cast<std::size_t>(end)] = (end - first) % 2 == 0;
        ++end;
    }
    return end - 1;
}

// The emoji sequences that chat carries most, joined without the iterator: returns the last character it
// decided, or -1 for the iterator to decide. What comes before a character here is no joiner, prefix or jamo,
// as those take it into the iterator's stretch.
int JoinEmoji(std::u32string_view text, int index, std::vector<bool>& starts) {
    const char32_t code = text[static_cast<std::size_t>(index)];
    if (IsRegionalIndicator(code)) {
        return PairIndicators(text, index, starts);
    }
    return code == kJoiner ? JoinPictographs(text, index, starts) : -1;
}

}  // namespace

// A mark joins the cluster before it, unless that is a control; only stretches that need more rules go to the
// iterator.
void MarkGraphemes(std::u32string_view text, std::vector<bool>& starts) {
    starts.assign(text.size(), true);
    const int count = static_cast<int>(text.size());
    std::vector<bool> stretchStarts;
    for (int index = 0; index < count; ++index) {
        const Joining joining = JoiningOf(text[static_cast<std::size_t>(index)]);
        if (joining == Joining::Mark) {
            starts[static_cast<std::size_t>(index)] =
                index == 0 || IsControl(text[static_cast<std::size_t>(index - 1)]);
        } else if (joining == Joining::ByRules) {
            const int joined = JoinEmoji(text, index, starts);
            if (joined >= 0) {
                index = joined;
                continue;
            }
            const int first = ClusterStartBefore(starts, index);
            const int end = EndOfRules(text, index);
            Mark(Graphemes(), text.substr(first, end - first), stretchStarts);
            std::copy(stretchStarts.begin(), stretchStarts.end(), starts.begin() + first);
            index = end;
        }
    }
}

namespace {

// What the rules say of a break before a character in the plainest places, where the letters of alphabets,
// digits, ideographs and spaces meet: anything else is left to them.
enum class Verdict : std::uint8_t { Break, NoBreak, AskRules };

ULineBreak LineClassOf(char32_t code) {
    return static_cast<ULineBreak>(u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_LINE_BREAK));
}

bool IsMarkCategory(char32_t code) {
    const std::int8_t type = u_charType(static_cast<UChar32>(code));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

bool IsAsciiLetterOrDigit(char32_t code) {
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

// Letters and digits of alphabets, which hold together within a word.
bool IsAlphabetic(char32_t code) {
    if (code < 0x80) {
        return IsAsciiLetterOrDigit(code);
    }
    const ULineBreak lineClass = LineClassOf(code);
    return lineClass == U_LB_ALPHABETIC || lineClass == U_LB_NUMERIC;
}

// Ideographs and Hangul syllables, each of which a line may begin with.
bool IsIdeographic(char32_t code) {
    return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
           (code >= 0xAC00 && code <= 0xD7A3);
}

// What a line may begin with after spaces, with no rule about what came before them.
bool BeginsWord(char32_t code) {
    if (IsAlphabetic(code) || IsIdeographic(code)) {
        return true;
    }
    switch (LineClassOf(code)) {
        case U_LB_IDEOGRAPHIC:
        case U_LB_H2:
        case U_LB_H3:
        case U_LB_JL:
        case U_LB_HEBREW_LETTER:
        case U_LB_E_BASE:
            return true;
        case U_LB_COMPLEX_CONTEXT:
            return !IsMarkCategory(code);
        default:
            return false;
    }
}

// Spaces allow a break after them, but for the few classes whose rules reach over spaces (opening brackets,
// quotation marks, a glue) and for marks, which take the class of what carries them.
bool LetsSpacesBreak(char32_t code) {
    if (IsAlphabetic(code) || IsIdeographic(code)) {
        return true;
    }
    if (IsMarkCategory(code)) {
        return false;
    }
    switch (LineClassOf(code)) {
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_BREAK_SYMBOLS:
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_HYPHEN:
        case U_LB_BREAK_AFTER:
        case U_LB_POSTFIX_NUMERIC:
        case U_LB_PREFIX_NUMERIC:
        case U_LB_IDEOGRAPHIC:
        case U_LB_H2:
        case U_LB_H3:
        case U_LB_HEBREW_LETTER:
        case U_LB_E_BASE:
        case U_LB_E_MODIFIER:
        case U_LB_COMPLEX_CONTEXT:
            return true;
        default:
            return false;
    }
}

Verdict AfterSpaces(std::u32string_view text, int lastSpace) {
    int before = lastSpace;
    while (before >= 0 && text[static_cast<std::size_t>(before)] == ' ') {
        --before;
    }
    return before >= 0 && LetsSpacesBreak(text[static_cast<std::size_t>(before)]) ? Verdict::Break
                                                                                  : Verdict::AskRules;
}

Verdict PlainVerdict(std::u32string_view text, int index) {
    const char32_t before = text[static_cast<std::size_t>(index - 1)];
    const char32_t after = text[static_cast<std::size_t>(index)];
    if (IsControl(before) || IsControl(after)) {
        return Verdict::AskRules;
    }
    if (after == ' ') {
        return Verdict::NoBreak;
    }
    if (before == ' ') {
        return BeginsWord(after) ? AfterSpaces(text, index - 1) : Verdict::AskRules;
    }
    if (IsAlphabetic(before) && IsAlphabetic(after)) {
        return Verdict::NoBreak;
    }
    if (IsIdeographic(before) && IsIdeographic(after)) {
        return Verdict::Break;
    }
    return Verdict::AskRules;
}

// How far back the plain places are followed before the rules are asked, so that a long word costs no more
// than the rules would.
constexpr int kMostPlainSteps = 64;

// Inside a word the rules look no further back or ahead than the spaces around it: those before it, whatever
// precedes them, decide only the break right after them. So the places inside a word are found once, with a
// space on each side as in the text, and kept for the thread, since chat says its words again and again.
constexpr int kMostKeptCharacters = 64;
constexpr std::size_t kMostKeptWords = 512;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::u32string_view key) const { return std::hash<std::u32string_view>()(key); }
};

/// A bit for each character of the key that a line may begin with.
using KnownWords = std::unordered_map<std::u32string, std::uint64_t, KeyHash, std::equal_to<>>;

KnownWords& KnownWordBreaks() {
    thread_local KnownWords words;
    return words;
}

// Apart from the thread's other line iterator, which may be holding a whole text.
icu::BreakIterator& WordLines() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator =
        Make(&icu::BreakIterator::createLineInstance);
    return *iterator;
}

std::uint64_t RuleBreaksOf(std::u32string_view key) {
    Utf16Text units(key);
    icu::BreakIterator& iterator = WordLines();
    UErrorCode status = U_ZERO_ERROR;
    iterator.setText(units.Text(), status);
    std::uint64_t breaks = 0;
    for (int unit = iterator.first(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
        const int character = units.CharacterAt(unit);
        if (character < static_cast<int>(key.size())) {
            breaks |= std::uint64_t{1} << character;
        }
    }
    return breaks;
}

std::uint64_t KeptRuleBreaksOf(std::u32string_view key) {
    KnownWords& known = KnownWordBreaks();
    const auto found = known.find(key);
    if (found != known.end()) {
        return found->second;
    }
    if (known.size() >= kMostKeptWords) {
        known.clear();
    }
    return known.emplace(key, RuleBreaksOf(key)).first->second;
}

}  // namespace

// Apart from the room of other texts, which are made while this one is broken.
struct LineBreaks::Units {
    explicit Units(std::u32string_view text) : text(text, Room()) {}

    static Utf16Room& Room() {
        thread_local Utf16Room room;
        return room;
    }

    Utf16Text text;
};

LineBreaks::LineBreaks(std::u32string_view text) : text(text) {}

LineBreaks::~LineBreaks() = default;

// The plain places are answered here; the thread's iterator is given the text only when a place is not plain,
// and keeps it, and what it has found of it, until the next text is set.
int LineBreaks::AtOrBefore(int index) {
    const int count = static_cast<int>(text.size());
    if (index <= 0 || count == 0) {
        return 0;
    }
    const int start = std::min(index, count - 1);
    for (int at = start; at > 0 && start - at < kMostPlainSteps; --at) {
        Verdict verdict = PlainVerdict(text, at);
        bool breaks = false;
        if (verdict == Verdict::AskRules && AskRulesInWord(at, breaks)) {
            verdict = breaks ? Verdict::Break : Verdict::NoBreak;
        }
        switch (verdict) {
            case Verdict::Break:
                return at;
            case Verdict::NoBreak:
                continue;
            case Verdict::AskRules:
                return AskRules(index);
        }
    }
    return start < kMostPlainSteps ? 0 : AskRules(index);
}

// Answers for a place inside a word, not right after a space, when the word and a space on each side are
// short enough to keep and hold no control.
bool LineBreaks::AskRulesInWord(int index, bool& breaks) {
    if (text[static_cast<std::size_t>(index - 1)] == ' ') {
        return false;
    }
    if (index <= wordKeyFirst || index >= wordKeyEnd) {
        // No further than a word that could be kept, so that a long one costs no more than the rules would.
        const int count = static_cast<int>(text.size());
        const int lowest = std::max(index - kMostKeptCharacters, 0);
        const int highest = std::min(index + kMostKeptCharacters, count);
        int first = index - 1;
        while (first > lowest && text[static_cast<std::size_t>(first - 1)] != ' ') {
            --first;
        }
        int end = index;
        while (end < highest && text[static_cast<std::size_t>(end)] != ' ') {
            ++end;
        }
        first = std::max(first - 1, 0);
        end = std::min(end + 1, count);
        const std::u32string_view key = text.substr(first, end - first);
        if (end - first > kMostKeptCharacters || std::ranges::any_of(key, IsControl)) {
            return false;
        }
        wordKeyFirst = first;
        wordKeyEnd = end;
        wordBreaks = KeptRuleBreaksOf(key);
    }
    breaks = (wordBreaks >> (index - wordKeyFirst) & 1) != 0;
    return true;
}

// The iterator looks back only as far as its rules need, so the rest of the text costs nothing.
int LineBreaks::AskRules(int index) {
    const int count = static_cast<int>(text.size());
    if (!units) {
        units = std::make_unique<Units>(text);
        UErrorCode status = U_ZERO_ERROR;
        Lines().setText(units->text.Text(), status);
    }
    const int unit = Lines().preceding(units->text.UnitOf(std::min(index + 1, count)));
    return unit == icu::BreakIterator::DONE ? 0 : units->text.CharacterAt(unit);
}

void WarmRules() {
    Make(&icu::BreakIterator::createLineInstance);
    Make(&icu::BreakIterator::createCharacterInstance);
}

int NextGrapheme(std::u32string_view text, int index) {
    const int count = static_cast<int>(text.size());
    if (index >= count) {
        return count;
    }
    if (IsPlain(text)) {
        return std::max(index, 0) + 1;
    }
    Utf16Text units(text);
    icu::BreakIterator& iterator = Graphemes();
    UErrorCode status = U_ZERO_ERROR;
    iterator.setText(units.Text(), status);
    const int unit = iterator.following(units.UnitOf(std::max(index, 0)));
    return unit == icu::BreakIterator::DONE ? count : units.CharacterAt(unit);
}

int PreviousGrapheme(std::u32string_view text, int index) {
    if (index <= 0) {
        return 0;
    }
    if (IsPlain(text)) {
        return std::min(index, static_cast<int>(text.size())) - 1;
    }
    Utf16Text units(text);
    icu::BreakIterator& iterator = Graphemes();
    UErrorCode status = U_ZERO_ERROR;
    iterator.setText(units.Text(), status);
    const int unit = iterator.preceding(units.UnitOf(std::min(index, static_cast<int>(text.size()))));
    return unit == icu::BreakIterator::DONE ? 0 : units.CharacterAt(unit);
}

}  // namespace wm::TextSegments
