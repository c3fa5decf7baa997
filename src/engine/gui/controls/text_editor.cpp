#include "engine/gui/controls/text_editor.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "engine/base/text.h"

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
    return static_cast<unsigned char>(letter) < ' ' || letter == kDelete;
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
    anchor = extend ? anchor : caret;
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = Length();
}

void TextEditor::Insert(std::string_view typed) {
    std::string before = Before();
    const std::string after = After();
    const int kept = Length() - (SelectionEnd() - SelectionStart());
    int added = 0;
    for (std::size_t at = 0; at < typed.size() && (limit <= 0 || kept + added < limit);) {
        const std::string_view character = CharSubstring(typed.substr(at), 0, 1);
        at += character.size();
        if (Allows(character, before, after)) {
            before += character;
            ++added;
        }
    }
    if (added > 0) {
        text = before + after;
        MoveCaret(SelectionStart() + added);
    }
}

void TextEditor::SetText(std::string_view value) {
    const std::string copy(value);
    text.clear();
    MoveCaret(0);
    Insert(copy);
}

void TextEditor::Erase(int side) {
    if (!HasSelection()) {
        MoveCaret(caret + side, true);
    }
    text = Before() + After();
    MoveCaret(SelectionStart());
}

bool TextEditor::Allows(std::string_view character, std::string_view before, std::string_view after) const {
    const char first = character.front();
    switch (validation) {
        case Validation::None:
            break;
        case Validation::Digits:
            return IsDigit(first);
        case Validation::Integer:
            return !after.starts_with('-') && (IsDigit(first) || (first == '-' && before.empty()));
        case Validation::Alphanumeric:
            return IsDigit(first) || IsLetter(first);
        case Validation::Ascii:
            return first > ' ' && first <= '~';
    }
    return IsControl(first) ? multiline && first == '\n' : utf8::is_valid(character.begin(), character.end());
}

}  // namespace wm
