#pragma once

#include "ui/widgets/sort_button_chooser.h"

namespace wm {

/// How the inheritance candidates may be ordered. The chooser's first button gives 1, which has no name.
enum class eIntimacyInheritSortType : int {
    eIIST_Level = 2,
    eIIST_Star = 3,
};

/// The inheritance window's drop-down of three sort buttons; it starts at the level order.
class IntimaryInheritSortContainer : public SortButtonChooser<eIntimacyInheritSortType> {
public:
    IntimaryInheritSortContainer(Handle<Node> root, Action<eIntimacyInheritSortType> onSortAction)
        : SortButtonChooser(std::move(root), std::move(onSortAction), eIntimacyInheritSortType::eIIST_Level) {
    }
};

}  // namespace wm
