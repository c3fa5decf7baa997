/*
 * Handles presses on the sort buttons, whose numbers starting at 1 are cast straight to the sort
 * type, and hands a changed choice to the callback.
 */
#include "pets/growth/intimacy/intimary_inherit_sort_container.h"

#include "engine/base/format.h"

namespace wm {

IntimaryInheritSortContainer::IntimaryInheritSortContainer(Handle<Node> node,
                                                           Action<eIntimacyInheritSortType> onSortAction)
    : UIView(std::move(node)), onSortAction(std::move(onSortAction)) {
    for (int number = 1; number <= kSortButtons; ++number) {
        OnClick(Format("SortButton{0}", number), [this, number] { OnSortButton(number); });
    }
}

// Without a callback a press does nothing at all, not even close.
void IntimaryInheritSortContainer::OnSortButton(int number) {
    if (!onSortAction) {
        return;
    }
    const auto chosen = static_cast<eIntimacyInheritSortType>(number);
    // Pressing the current order again only closes the drop-down, which spares the owner a
    // needless sort.
    if (chosen != sortType) {
        sortType = chosen;
        onSortAction(chosen);
    }
    SetVisible(false);
}

}  // namespace wm
