#pragma once

#include "ui/framework/list_cell.h"

namespace wm {

class Label;

/// An entry of a side list, which shows its "SelectLabel" or its "UnSelectLabel".
class ChoiceCell : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void SetText(const std::string& text);
    void SetSelected(bool selected);

    Action<> onChoose;

private:
    Handle<Label> selectLabel;
    Handle<Label> unSelectLabel;
};

}  // namespace wm
