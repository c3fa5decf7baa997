/*
 * Wires numbered sort buttons to one method, which casts the button's number straight to an
 * eArenaSortType, remembers it, reports a change to the handler and then hides the pop-up. Without
 * a handler a click does nothing.
 */
#include "pvp/arena/arena_pet_sort_container.h"

#include "engine/base/format.h"

namespace wm {

ArenaPetSortContainer::ArenaPetSortContainer(Handle<Node> node, Action<eArenaSortType> sortHandler)
    : UIView(std::move(node)), sortHandler(std::move(sortHandler)) {
    for (int number = 1; number <= kSortButtons; ++number) {
        OnClick(Format("SortButton{0}", number), [this, number] { OnSortButton(number); });
    }
}

// Choosing the order already shown only closes the pop-up.
void ArenaPetSortContainer::OnSortButton(int number) {
    if (!sortHandler) {
        return;
    }
    const auto chosen = static_cast<eArenaSortType>(number);
    if (chosen != sortType) {
        sortType = chosen;
        sortHandler(chosen);
    }
    SetVisible(false);
}

}  // namespace wm
