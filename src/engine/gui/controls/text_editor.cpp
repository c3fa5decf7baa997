/*
 * Edits UTF-8 text around a caret and an anchor, both counted in characters and not bytes; the
 * selection is what lies between them. New text, typed or set, goes through `Insert`, which works
 * cluster by cluster so that what a reader sees as one letter is not cut by the limit. `Erase`
 * removes a selection, and first makes one if there is none.
 */
#include "engine/gui/controls/text_editor.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "engine/base/text.h"
#include "engine/gui/text/text_segments.h"

namespace wm {
namespace {

constexpr char kDelete = 0x7F;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

bool IsControl(char letter) {
    // The cast matters where `char` is signed: the bytes of non-ASCII letters would be negative
    // and pass for control characters.
    return static_cast<unsigned char>(letter) < ' ' || letter == kDelete;
}

// Bytes that are not UTF-8 stay one character each, as `CharCount` counts them.
std::u32string CodesOf(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = CharSubstring(text.substr(at), 0, 1);
        at += character.size();
        // Checked first because `peek_next` throws on bad bytes. One code for each character keeps
        // indices here equal to caret positions.
        codes.push_back(utf8::is_valid(character.begin(), character.end())
                            ? utf8::peek_next(character.begin(), character.end())
                            : U'\uFFFD');
    }
    return codes;
}

}  // namespace

int TextEditor::Length() const {
    return CharCount(text);
}

int TextEditor::SelectionStart() const {
    return std::min(anchor, caret);
}

int TextEditor::SelectionEnd() const {
    return std::max(anchor, caret);
}

std::string TextEditor::Selection() const {
    return std::string(CharSubstring(text, SelectionStart(), SelectionEnd() - SelectionStart()));
}

std::string TextEditor::Before() const {
    return std::string(CharSubstring(text, 0, SelectionStart()));
}

std::string TextEditor::After() const {
    return std::string(CharSubstring(text, SelectionEnd(), Length() - SelectionEnd()));
}

void TextEditor::MoveCaret(int position, bool extend) {
    caret = std::clamp(position, 0, Length());
    // Without `extend` the anchor follows the caret, which drops the selection.
    anchor = extend ? anchor : caret;
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = Length();
}

int TextEditor::NextCluster(int position) const {
    return TextSegments::NextGrapheme(CodesOf(text), position);
}

int TextEditor::PreviousCluster(int position) const {
    return TextSegments::PreviousGrapheme(CodesOf(text), position);
}

void TextEditor::Insert(std::string_view typed) {
    std::string before = Before();
    const std::string after = After();
    // Characters that stay once the selection is replaced. With a limit of 10, a text of 8 and 3
    // selected, 5 stay and 5 more fit.
    const int kept = Length() - (SelectionEnd() - SelectionStart());
    const std::u32string codes = CodesOf(typed);
    int added = 0;
    std::size_t at = 0;
    for (int first = 0; first < static_cast<int>(codes.size());) {
        const int end = TextSegments::NextGrapheme(codes, first);
        const std::string_view cluster = CharSubstring(typed.substr(at), 0, end - first);
        at += cluster.size();
        first = end;
        const std::string allowed = AllowedPart(cluster, before, after);
        const int count = CharCount(allowed);
        // A cluster that does not fit is left out whole, and so is all that follows it. A limit of
        // 0 or less means none.
        if (limit > 0 && kept + added + count > limit) {
            break;
        }
        before += allowed;
        added += count;
    }
    // If nothing was allowed, the text and its selection stay as they were.
    if (added > 0) {
        text = before + after;
        // Anchor and caret still hold their old places, so the start is where the new text went
        // in: two characters over a selection from 2 to 5 put the caret at 4.
        MoveCaret(SelectionStart() + added);
    }
}

// The characters of a cluster that the rules allow, each judged with what comes before it.
std::string TextEditor::AllowedPart(std::string_view cluster, const std::string& before,
                                    const std::string& after) const {
    std::string allowed;
    for (std::size_t at = 0; at < cluster.size();) {
        const std::string_view character = CharSubstring(cluster.substr(at), 0, 1);
        at += character.size();
        // What was just accepted counts as coming before. In multiline text without validation, a
        // "\r\n" pair loses its '\r' and keeps its '\n'.
        if (Allows(character, before + allowed, after)) {
            allowed += character;
        }
    }
    return allowed;
}

void TextEditor::SetText(std::string_view value) {
    // `value` may be a view of `text` itself, which the clearing would spoil.
    const std::string copy(value);
    text.clear();
    MoveCaret(0);
    Insert(copy);
}

void TextEditor::Erase(int side) {
    if (!HasSelection()) {
        // Selects the neighbouring cluster, so that the removal below serves both cases. At the
        // text's edge the selection stays empty and nothing is lost.
        MoveCaret(side < 0 ? PreviousCluster(caret) : NextCluster(caret), true);
    }
    text = Before() + After();
    MoveCaret(SelectionStart());
}

bool TextEditor::Allows(std::string_view character, std::string_view before, std::string_view after) const {
    // Needs at least one byte. The ASCII rules can judge by it alone, since the bytes of longer
    // UTF-8 characters fall outside their ranges.
    const char first = character.front();
    switch (validation) {
        case Validation::None:
            break;
        case Validation::Digits:
            return IsDigit(first);
        case Validation::Integer:
            // A minus goes only at the very start, and nothing may be put before an existing one:
            // with the caret at the start of "-5", a 7 is refused.
            return !after.starts_with('-') && (IsDigit(first) || (first == '-' && before.empty()));
        case Validation::Alphanumeric:
            return IsDigit(first) || IsLetter(first);
        case Validation::Ascii:
            return first > ' ' && first <= '~';
    }
    // Reached only without validation: bad bytes are refused, and of the control characters only a
    // line break passes, in multiline text.
    return IsControl(first) ? multiline && first == '\n' : utf8::is_valid(character.begin(), character.end());
}

}  // namespace wm
