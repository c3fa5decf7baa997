/*
 * Passes a newly chosen sort key to the owner and hides the chooser; without a callback a click
 * does nothing.
 */
#include "pets/storage/pet_computer_sort_contaier.h"

#include "engine/base/format.h"

namespace wm {

PetComputerSortContaier::PetComputerSortContaier(Handle<Node> node,
                                                 Action<ePetUIComputerSortType> onSortChange)
    : UIView(std::move(node)), onSortChange(std::move(onSortChange)) {
    // The button number is cast straight to the enum, so 2 is level and 3 is star.
    for (int number = 1; number <= 3; ++number) {
        OnClick(Format("SortButton{0}", number),
                [this, number] { OnSortButton(static_cast<ePetUIComputerSortType>(number)); });
    }
}

void PetComputerSortContaier::OnSortButton(ePetUIComputerSortType type) {
    if (onSortChange) {
        if (type != sortType) {
            sortType = type;
            onSortChange(type);
        }
        SetVisible(false);
    }
}

}  // namespace wm
