#include "pets/growth/intimacy/intimary_inherit_sort_container.h"

#include "engine/base/format.h"

namespace wm {

IntimaryInheritSortContainer::IntimaryInheritSortContainer(Handle<Node> root,
                                                           Action<eIntimacyInheritSortType> onSortAction)
    : UIView(std::move(root)), onSortAction(std::move(onSortAction)) {
    for (int number = 1; number <= kButtonCount; ++number) {
        OnClick(Format("SortButton{0}", number),
                [this, number] { OnSortClick(static_cast<eIntimacyInheritSortType>(number)); });
    }
}

void IntimaryInheritSortContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

// Without a listener the chooser stays as it is, open and unchanged.
void IntimaryInheritSortContainer::OnSortClick(eIntimacyInheritSortType type) {
    if (!onSortAction) {
        return;
    }
    if (type != sortType) {
        sortType = type;
        onSortAction(type);
    }
    SetVisible(false);
}

}  // namespace wm
