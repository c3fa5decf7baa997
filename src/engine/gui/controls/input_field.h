#pragma once

#include <string>

#include "engine/gui/controls/control.h"
#include "engine/gui/controls/text_editor.h"
#include "engine/gui/localiser.h"

namespace wm {

class InputCursor;
class Label;

/// Text that the player types, shown in a label that it fits into the node's widget. `<Input>` in layouts.
/// Fields: value, placeholder, limit, validation, password, multiline, padding, label, next.
class InputField : public Control {
public:
    const std::string& Value() const { return editor.Text(); }

    /// Keeps what the limit and the validation allow.
    void SetValue(std::string_view value);

    /// Drops the blanks at both ends, which are no part of a name, and gives what is left.
    const std::string& TrimValue();

    /// These two hold for what is entered from now on. A limit is in characters; 0 is none.
    int Limit() const { return editor.limit; }
    void SetLimit(int characters) { editor.limit = characters; }

    /// A field that is not shown yet takes the keyboard when it is.
    void SetFocused(bool value);

    /// Typing then replaces the whole value.
    void SelectAll();

    Handle<Label> GetLabel() const { return label; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The value has changed, by typing or by code.
    Event<> onChange;

    /// Return was pressed, which also ends the typing.
    Event<> onSubmit;

    Event<bool> onFocus;

private:
    void HandleSelect(bool selected);
    void HandleKey(const KeyEvent& event);
    void HandleShortcut(Key key);
    void HandleCaretKey(const KeyEvent& event);
    void PutCaretAt(Vec2 localPoint, bool extend);
    void PutCaretAtTouch(bool extend);
    void FocusNeighbour(int step);

    /// Runs a change of the editor, then shows and reports it.
    void Edit(const Action<>& change);

    Rect TextArea() const;
    void Show();
    std::string VisiblePart(const std::string& whole, float width);
    std::string VisibleLines(const std::string& whole);
    int LineOf(int characterIndex) const;

    TextEditor editor;
    std::string initialValue;
    LocalText placeholder;
    bool password = false;
    Vec2 padding{20, 8};
    Handle<Label> label;
    Handle<InputField> next;

    bool focused = false;
    bool focusWhenShown = false;
    Handle<InputCursor> cursor;

    /// How many characters of a long line have moved out to the left.
    int scrolledOut = 0;
    int firstShownLine = 0;
    Rect shownArea;
};

}  // namespace wm
