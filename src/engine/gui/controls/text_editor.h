#pragma once

#include <string>
#include <string_view>

namespace wm {

enum class Validation : int {
    None,
    Digits,
    Integer,       ///< Digits, perhaps after a minus.
    Alphanumeric,  ///< ASCII letters and digits.
    Ascii,         ///< Printable ASCII without the space, as in accounts and codes.
};

/// A text with a caret and a selection. Positions count characters, and the caret moves, and erases, by whole
/// grapheme clusters: a letter with its marks, or an emoji sequence, is one step.
class TextEditor {
public:
    const std::string& Text() const { return text; }
    int Length() const;

    int Caret() const { return caret; }
    int SelectionStart() const;
    int SelectionEnd() const;
    bool HasSelection() const { return anchor != caret; }
    std::string Selection() const;

    /// With `extend`, the other end of the selection stays.
    void MoveCaret(int position, bool extend = false);
    void SelectAll();

    /// The caret's place one cluster after, or before, `position`.
    int NextCluster(int position) const;
    int PreviousCluster(int position) const;

    /// Replaces the selection with as much of `typed` as the rules allow, never part of a cluster; when they
    /// allow none, does nothing.
    void Insert(std::string_view typed);

    /// Replaces the whole text, under the same rules.
    void SetText(std::string_view value);

    /// Removes the selection, or else the cluster before (-1) or after (1) the caret.
    void Erase(int side);

    /// In characters, counted whole clusters at a time; 0 for none.
    int limit = 0;
    Validation validation = Validation::None;
    bool multiline = false;

private:
    bool Allows(std::string_view character, std::string_view before, std::string_view after) const;
    std::string AllowedPart(std::string_view cluster, const std::string& before,
                            const std::string& after) const;
    std::string Before() const;
    std::string After() const;

    std::string text;
    int caret = 0;
    int anchor = 0;
};

}  // namespace wm
