#pragma once

#include "engine/base/callback.h"
#include "engine/base/format.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// How a press on a sort button goes, as each window's sort drop-down has it.
enum class SortPress {
    /// Without a listener a press does nothing at all; with one, a new type is reported, then it hides.
    ReportedThenHidden,
    /// Every press hides it first; a new type is kept, and reported to a listener when there is one.
    AlwaysHides,
};

/// A drop-down of the buttons "SortButton1" to "SortButton{N}", button n standing for sort type n.
template <class SortType, SortPress kPress = SortPress::ReportedThenHidden, int kButtons = 3>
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
        if constexpr (kPress == SortPress::AlwaysHides) {
            SetVisible(false);
        } else if (!onSortAction) {
            return;
        }
        if (type != sortType) {
            sortType = type;
            if (onSortAction) {
                // The report may build the drop-down anew.
                const Action<SortType> report = onSortAction;
                report(type);
            }
        }
        if constexpr (kPress == SortPress::ReportedThenHidden) {
            SetVisible(false);
        }
    }

    SortType sortType;
    Action<SortType> onSortAction;
};

/// The drop-down that every press hides.
template <class SortType>
using SortDropDown = SortButtonChooser<SortType, SortPress::AlwaysHides>;

}  // namespace wm
