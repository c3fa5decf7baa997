/*
 * Keeps what the player types in a text editor object and shows the part of it that fits in a
 * label. Input arrives through the listener's events: changes of the text run through `Edit`,
 * which redraws and reports, while caret moves go to the editor directly and are followed by
 * `Show`. `Show` chooses the visible part, which also updates `scrolledOut`, and passes the caret
 * and selection on to the cursor. Editor positions count characters of the whole value and label
 * positions count from `scrolledOut`, so code crossing between the two must add or subtract it.
 */
#include "engine/gui/controls/input_field.h"

#include "engine/base/text.h"
#include "engine/gui/controls/input_cursor.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/layout/placement.h"
#include "engine/gui/ui_root.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {
namespace {

constexpr float kPlaceholderAlpha = 0.45F;
constexpr std::string_view kPasswordMark = "•";

[[maybe_unused]] const bool kElementRegistered = RegisterElement("Input", {"Sprite", "InputField"});

// One mark for each character, not each byte, so that caret and selection positions mean the same
// in the masked text as in the value.
std::string Masked(int length) {
    std::string marks;
    for (int index = 0; index < length; ++index) {
        marks += kPasswordMark;
    }
    return marks;
}

// Climbs until the parent carries a `UIRoot` or there is no parent, so that Tab stays among the
// fields of one branch below the root.
Handle<Node> WindowOf(Handle<Node> part) {
    while (part->Parent() && !part->Parent()->Get<UIRoot>()) {
        part = part->Parent();
    }
    return part;
}

}  // namespace

WM_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    fields.Add("value", initialValue);
    fields.Add("placeholder", placeholder);
    fields.Add("limit", editor.limit);
    fields.Add("validation", editor.validation);
    fields.Add("multiline", editor.multiline);
    fields.Add("password", password);
    fields.Add("padding", padding);
    fields.Add("label", label);
    fields.Add("next", next);
}

void InputField::OnFieldsChanged() {
    label = label ? label : node->Get<Label>("Label");
    label = label ? label : node->GetInChildren<Label>();
    // Bypasses `Edit`, so loading the initial value does not fire `onChange`.
    editor.SetText(initialValue);
    shownArea = {};
}

void InputField::OnAttach() {
    Control::OnAttach();
    listener->onSelect.Add(this, &InputField::HandleSelect);
    listener->onKey.Add(this, &InputField::HandleKey);
    listener->onText.Add(this, [this](const std::string& typed) {
        if (focused) {
            Edit([&] { editor.Insert(typed); });
        }
    });
    listener->onPress.Add(this, [this](bool down) {
        if (down) {
            // Focus comes first: `PutCaretAtTouch` ignores an unfocused field, and gaining focus
            // moves the caret to the end. A press on a disabled field drops the focus instead.
            SetFocused(Enabled());
            PutCaretAtTouch(false);
        }
    });
    listener->onDrag.Add(this, [this](Vec2) { PutCaretAtTouch(true); });
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    SetFocused(false);
}

void InputField::LateUpdate() {
    if (focusWhenShown) {
        SetFocused(true);
    }
    if (shownArea != TextArea()) {
        Show();
    }
}

void InputField::SetValue(std::string_view value) {
    Edit([&] { editor.SetText(value); });
}

const std::string& InputField::TrimValue() {
    if (const std::string_view trimmed = Trim(Value()); trimmed.size() != Value().size()) {
        // The copy keeps the argument from being a view into the very text that `SetText`
        // replaces.
        SetValue(std::string(trimmed));
    }
    return Value();
}

void InputField::SetFocused(bool value) {
    // Asking for focus while inactive is only remembered; `LateUpdate` asks again, and the flag
    // clears once the field is active. Any later `SetFocused(false)`, such as the one in
    // `OnDisable`, cancels the wish.
    focusWhenShown = value && !IsActiveAndEnabled();
    if (value && !focusWhenShown) {
        GuiInput::Select(listener);
    } else if (listener && GuiInput::Selected() == listener) {
        GuiInput::Select(nullptr);
    }
    // Called whether or not `Select` has already reported through `onSelect`; a repeated call
    // returns early because `focused` is unchanged.
    HandleSelect(value);
}

void InputField::HandleSelect(bool selected) {
    selected = selected && IsActiveAndEnabled();
    if (std::exchange(focused, selected) == selected) {
        return;
    }
    Input::SetTextEntry(focused);
    editor.MoveCaret(editor.Length());
    if (focused && label && !cursor) {
        cursor = InputCursor::Create(label);
    }
    if (cursor) {
        cursor->SetEnabled(focused);
    }
    Show();
    onFocus(focused);
}

void InputField::HandleKey(const KeyEvent& event) {
    if (!focused || !event.down) {
        return;
    }
    if (event.control) {
        HandleShortcut(event.key);
    } else if (event.key == Key::Backspace || event.key == Key::Delete) {
        Edit([&] { editor.Erase(event.key == Key::Delete ? 1 : -1); });
    } else if (event.key == Key::Return && editor.multiline) {
        Edit([&] { editor.Insert("\n"); });
    } else if (event.key == Key::Return) {
        // Focus is given up before the event, so a submit handler that focuses the field again is
        // not undone.
        SetFocused(false);
        onSubmit();
    } else if (event.key == Key::Escape) {
        SetFocused(false);
    } else if (event.key == Key::Tab) {
        FocusNeighbour(event.shift ? -1 : 1);
    } else {
        HandleCaretKey(event);
    }
}

void InputField::SelectAll() {
    Edit([&] { editor.SelectAll(); });
}

void InputField::HandleShortcut(Key key) {
    if (key == Key::A) {
        SelectAll();
    } else if (key == Key::V) {
        Edit([&] { editor.Insert(Clipboard::Text()); });
    } else if ((key == Key::C || key == Key::X) && editor.HasSelection() && !password) {
        Clipboard::SetText(editor.Selection());
        if (key == Key::X) {
            Edit([&] { editor.Erase(1); });
        }
    }
}

void InputField::HandleCaretKey(const KeyEvent& event) {
    // Without Shift, an arrow collapses a selection to its edge instead of stepping on: with 3 to
    // 7 selected, Left goes to 3 and Right to 7.
    const bool leavesSelection = editor.HasSelection() && !event.shift;
    if (event.key == Key::Left) {
        editor.MoveCaret(leavesSelection ? editor.SelectionStart() : editor.PreviousCluster(editor.Caret()),
                         event.shift);
    } else if (event.key == Key::Right) {
        editor.MoveCaret(leavesSelection ? editor.SelectionEnd() : editor.NextCluster(editor.Caret()),
                         event.shift);
    } else if (event.key == Key::Home || event.key == Key::End) {
        editor.MoveCaret(event.key == Key::Home ? 0 : editor.Length(), event.shift);
    } else if ((event.key == Key::Up || event.key == Key::Down) && editor.multiline && label) {
        const float rise = event.key == Key::Up ? label->LineHeight() : -label->LineHeight();
        // Up and Down go by geometry: the caret's point in the label is moved by one line height,
        // and `PutCaretAt` looks up the character there. Since y grows upwards, Up adds.
        PutCaretAt(label->CaretPosition(editor.Caret() - scrolledOut) + Vec2(0, rise), event.shift);
    }
    Show();
}

void InputField::PutCaretAt(Vec2 localPoint, bool extend) {
    // Beyond an end of a long line, the line moves on.
    const Rect area = label->LocalRect();
    // Comes to 1 past the right edge, -1 past the left and 0 between. With `scrolledOut` 5 and
    // label index 12, a drag past the right edge asks for 5 + 12 + 1 = 18, and the next `Show`
    // scrolls to that caret.
    const int beyond =
        editor.multiline || !extend ? 0 : (localPoint.x > area.max.x) - (localPoint.x < area.min.x);
    editor.MoveCaret(scrolledOut + label->CaretIndexAt(localPoint) + beyond, extend);
}

void InputField::PutCaretAtTouch(bool extend) {
    if (focused && label) {
        const Vec3 touch(GuiInput::Current().position, 0);
        PutCaretAt(Vec2(label->GetNode()->InverseTransformPoint(touch)), extend);
        Show();
    }
}

void InputField::FocusNeighbour(int step) {
    Handle<InputField> neighbour = next;
    // `next` serves forward steps only; going back, or a `next` that is unset or inactive, falls
    // to the order of the window's active fields.
    if (step < 0 || !next || !next->IsActiveAndEnabled()) {
        auto all = WindowOf(node)->GetAllInChildren<InputField>();
        all.RemoveAll([](const Handle<InputField>& field) { return !field->IsActiveAndEnabled(); });
        // Adding the count keeps the sum from going negative: from index 0 of 3, a step of -1
        // gives (0 + 3 - 1) % 3 = 2.
        neighbour = all[(all.IndexOf(this) + all.Count() + step) % all.Count()];
    }
    neighbour->SetFocused(true);
    // Must follow the focus, which moves the caret to the end.
    neighbour->SelectAll();
}

void InputField::Edit(const Action<>& change) {
    // A copy, because `Value` returns a reference to the text that `change` alters. Input that
    // leaves the text as it was redraws but does not fire `onChange`.
    const std::string before = Value();
    change();
    Show();
    if (Value() != before) {
        onChange();
    }
}

Rect InputField::TextArea() const {
    return InnerRect(*node, padding);
}

void InputField::Show() {
    // Stored before anything is measured, since `VisibleLines` reads its height, and even without
    // a label, so that `LateUpdate` does not call again each frame.
    shownArea = TextArea();
    if (!label) {
        return;
    }
    // What a player types is never markup.
    label->SetMarkup(false);
    label->SetPivot(editor.multiline ? Pivot::TopLeft : Pivot::Left);
    label->SetMaxLines(editor.multiline ? 0 : 1);
    if (editor.multiline) {
        // A long text scrolls by lines at its own size, rather than shrinking to fit.
        label->SetOverflow(Overflow::ResizeHeight);
    }
    PlaceWidget(*label, shownArea);

    const bool hints = Value().empty() && !focused;
    const std::string whole = password ? Masked(editor.Length()) : Value();
    // Needed even when the placeholder is shown, because it updates `scrolledOut`. `VisibleLines`
    // also leaves the whole text in the label, so the final `SetText` must come after it.
    const std::string shown = editor.multiline ? VisibleLines(whole) : VisiblePart(whole, shownArea.Size().x);
    label->SetText(hints ? placeholder.Get() : shown);
    label->SetAlpha(hints ? kPlaceholderAlpha : 1);
    if (cursor) {
        // Parts scrolled out of sight are cut off: with `scrolledOut` 4 and 10 characters shown, a
        // selection from 2 to 20 is drawn from 0 to 10.
        const auto inShown = [&](int index) { return std::clamp(index - scrolledOut, 0, CharCount(shown)); };
        cursor->Show(inShown(editor.Caret()), inShown(editor.SelectionStart()),
                     inShown(editor.SelectionEnd()));
    }
}

// As many lines as fit, moved no more than is needed to keep the caret's line among them.
std::string InputField::VisibleLines(const std::string& whole) {
    // The label lays out the whole text for a moment, so that its line count and line starts can
    // be read.
    label->SetText(whole);
    const int fit = std::max(1, static_cast<int>(shownArea.Size().y / std::max(label->LinePitch(), 1.0F)));
    const int lines = label->LineCount();
    const int caretLine = LineOf(focused ? editor.Caret() : 0);
    firstShownLine = std::clamp(firstShownLine, 0, std::max(lines - fit, 0));
    firstShownLine = std::clamp(firstShownLine, caretLine - fit + 1, caretLine);
    scrolledOut = label->LineStart(firstShownLine);
    const int end = firstShownLine + fit < lines ? label->LineStart(firstShownLine + fit) : editor.Length();
    return std::string(CharSubstring(whole, scrolledOut, end - scrolledOut));
}

int InputField::LineOf(int characterIndex) const {
    int line = label->LineCount() - 1;
    while (line > 0 && label->LineStart(line) > characterIndex) {
        --line;
    }
    return line;
}

// As much of a line as fits, moved no more than is needed to keep the caret in it.
std::string InputField::VisiblePart(const std::string& whole, float width) {
    const auto fits = [&](int from, int to) {
        return label->MeasureWidth(CharSubstring(whole, from, to - from)) <= width;
    };
    const int length = editor.Length();
    const int caret = focused ? editor.Caret() : 0;
    // Say characters are 10 wide, the width is 50 and the caret is at the end of 8: `start` walks
    // back from 8 to 3. Moving the caret to 6 stops the walk at the old `scrolledOut` of 3, so the
    // view stays still; moving it to 1 starts the view at 1.
    int start = caret;
    while (start > scrolledOut && fits(start - 1, caret)) {
        --start;
    }
    // After a deletion the rest may leave room at the right; this draws hidden characters back in
    // from the left.
    while (start > 0 && fits(start - 1, length)) {
        --start;
    }
    int end = caret;
    while (end < length && fits(start, end + 1)) {
        ++end;
    }
    scrolledOut = start;
    return std::string(CharSubstring(whole, start, end - start));
}

}  // namespace wm
