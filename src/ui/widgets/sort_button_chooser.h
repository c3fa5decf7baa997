#pragma once

#include "engine/base/callback.h"
#include "engine/base/format.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// A drop-down of the buttons "SortButton1" to "SortButton{N}", button n standing for sort type n. A press
/// hides it and reports a type other than the one it holds; without a listener a press does nothing at all.
template <class SortType, int kButtons = 3>
class SortButtonChooser : public UIView {
public:
    static constexpr int kButtonCount = kButtons;

    SortButtonChooser(Handle<Node> node, Action<SortType> onSortAction, SortType sortType)
        : UIView(std::move(node)), sortType(sortType), onSortAction(std::move(onSortAction)) {
        for (int number = 1; number <= kButtons; ++number) {
            OnClick(Format("SortButton{0}", number),
                    [this, number] { OnSortButton(static_cast<SortType>(number)); });
        }
    }

    SortType GetSortType() const { return sortType; }

    void SetVisible(bool visible) {
        if (parentGO) {
            parentGO->SetActive(visible);
        }
    }

private:
    void OnSortButton(SortType type) {
        if (!onSortAction) {
            return;
        }
        if (type != sortType) {
            sortType = type;
            onSortAction(type);
        }
        SetVisible(false);
    }

    SortType sortType;
    Action<SortType> onSortAction;
};

}  // namespace wm
