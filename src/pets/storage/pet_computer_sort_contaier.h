#pragma once

#include "engine/base/callback.h"
#include "pets/storage/pet_computer_grid_item.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// A three-button chooser of the storage cells' sort key. Its buttons are "SortButton1" to "SortButton3";
/// any choice closes it, and only a new key reaches the owner.
class PetComputerSortContaier : public UIView {
public:
    PetComputerSortContaier(Handle<Node> node, Action<ePetUIComputerSortType> onSortChange);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    ePetUIComputerSortType GetSortType() const { return sortType; }

private:
    void OnSortButton(ePetUIComputerSortType type);

    ePetUIComputerSortType sortType = ePetUIComputerSortType::ePUICST_Level;
    Action<ePetUIComputerSortType> onSortChange;
};

}  // namespace wm
