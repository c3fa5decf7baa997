#pragma once

#include "engine/gui/label.h"

namespace wm {

/// The blinking caret and the selection of an input field, on a child of its label.
class InputCursor : public Widget {
public:
    static Handle<InputCursor> Create(Handle<Label> label);

    /// Positions in the label's text.
    void Show(int caretAt, int selectionFrom, int selectionTo);

    void Update() override;

protected:
    void Fill(Geometry& quads) const override;

private:
    Handle<Label> label;
    int caret = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    double movedAt = 0;
    bool lit = true;
};

}  // namespace wm
