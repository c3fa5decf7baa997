#pragma once

#include "engine/base/callback.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// How the inheritance candidates may be ordered. The chooser's first button gives 1, which has no name.
enum class eIntimacyInheritSortType : int {
    eIIST_Level = 2,
    eIIST_Star = 3,
};

/// A small drop-down of three sort buttons; a press hides it, and a new choice is reported.
class IntimaryInheritSortContainer : public UIView {
public:
    static constexpr int kButtonCount = 3;

    IntimaryInheritSortContainer(Handle<Node> root, Action<eIntimacyInheritSortType> onSortAction);

    void SetVisible(bool visible);
    eIntimacyInheritSortType GetSortType() const { return sortType; }

private:
    void OnSortClick(eIntimacyInheritSortType type);

    eIntimacyInheritSortType sortType = eIntimacyInheritSortType::eIIST_Level;
    Action<eIntimacyInheritSortType> onSortAction;
};

}  // namespace wm
