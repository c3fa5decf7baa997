#include "engine/gui/controls/input_cursor.h"

#include <cmath>

#include "engine/base/clock.h"

namespace wm {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
constexpr Color kSelectionColor = Color::FromBytes(63, 163, 238, 100);

}  // namespace

Handle<InputCursor> InputCursor::Create(Handle<Label> label) {
    const Handle<InputCursor> cursor = Node::Create("Cursor", label->GetNode())->Add<InputCursor>();
    cursor->label = label;
    return cursor;
}

void InputCursor::Show(int caretAt, int selectionFrom, int selectionTo) {
    caret = caretAt;
    selectionStart = selectionFrom;
    selectionEnd = selectionTo;
    movedAt = Time::UnscaledNow();
    MarkChanged();
}

void InputCursor::Update() {
    const bool nowLit = std::fmod(Time::UnscaledNow() - movedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (std::exchange(lit, nowLit) != nowLit) {
        MarkChanged();
    }
}

void InputCursor::Fill(Geometry& quads) const {
    if (!label) {
        return;
    }
    const Vec2 halfLine{0, label->LineHeight() / 2};
    for (int index = selectionStart; index < selectionEnd; ++index) {
        const Vec2 left = label->CaretPosition(index);
        const Vec2 right = label->CaretPosition(index + 1);
        if (left.y == right.y) {
            quads.push_back(Quad::FromRect({left - halfLine, right + halfLine}, {}, kSelectionColor));
        }
    }
    if (lit) {
        // Over a selection too, at the end that moves, so that the player sees where typing goes on. It
        // stands just after the pen, so that it never covers the letter before it.
        const Vec2 pen = label->CaretPosition(caret);
        const Vec2 width(kCaretWidth, 0);
        const Color ink = label->GetColor();
        quads.push_back(
            Quad::FromRect({pen - halfLine, pen + halfLine + width}, {}, {ink.r, ink.g, ink.b, 1}));
    }
}

}  // namespace wm
