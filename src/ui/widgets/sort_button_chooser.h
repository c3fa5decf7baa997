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

/// A drop-down of the buttons "SortButton1" to "SortButton{N}", button n standing for sort type n. Every
/// press hides it; a press on another type than the one it holds stores that type and reports it.
template <class SortType, int kButtons = 3>
class SortDropDown : public UIView {
public:
    SortDropDown(Handle<Node> node, Action<SortType> onSortAction, SortType sortType)
        : UIView(std::move(node)), sortType(sortType), onSortAction(std::move(onSortAction)) {
        for (int number = 1; number <= kButtons; ++number) {
            OnClick(Format("SortButton{0}", number),
                    [this, number] { OnSort(static_cast<SortType>(number)); });
        }
    }

    SortType GetSortType() const { return sortType; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void OnSort(SortType type) {
        SetVisible(false);
        if (type == sortType) {
            return;
        }
        sortType = type;
        if (onSortAction) {
            // The report may build the drop-down anew.
            const Action<SortType> report = onSortAction;
            report(type);
        }
    }

    SortType sortType;
    Action<SortType> onSortAction;
};

}  // namespace wm
