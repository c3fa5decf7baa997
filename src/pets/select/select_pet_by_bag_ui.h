#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "pets/pet_container_pos.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"
#include "ui/widgets/sort_button_chooser.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetIconWidget;

/// What the storage picker sorts by; 1 keeps the storage's order.
enum class eSelectPetSortType : int { eSPST_None = 1, eSPST_Level = 2, eSPST_Star = 3 };

/// The sort drop-down of the storage picker, at the level order to begin with.
class SelectPetSortContainer : public SortDropDown<eSelectPetSortType> {
public:
    SelectPetSortContainer(Handle<Node> node, Action<eSelectPetSortType> onSortAction)
        : SortButtonChooser(std::move(node), std::move(onSortAction), eSelectPetSortType::eSPST_Level) {}
};

/// One stored pet of the storage picker; a cell without a pet only fills the grid.
class SelectPetGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, PetContainerPos pos, eSelectPetSortType sort,
                 Action<Ref<MSG::MsgPetInfo>> onSelect);
    void SetCheck(bool checked);
    bool IsCheck() const;
    const Ref<MSG::MsgPetInfo>& GetMsgPetInfo() const { return msgPetInfo; }

    /// Orders the cells by the sort key, highest first, as text of one width.
    static std::string NameOf(const MSG::MsgPetInfo& pet, eSelectPetSortType sort);

private:
    Ref<PetIconWidget> petIconWidget;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    PetContainerPos petContainerPos;
    Action<Ref<MSG::MsgPetInfo>> onSelectAction;
};

/// Picks one stored pet, not an egg, and hands its record to the caller. It sends nothing.
class SelectPetByBagUI : public TBaseUI<SelectPetByBagUI> {
public:
    static constexpr int kLeastCells = 20;

    void ShowUI(Action<Ref<MSG::MsgPetInfo>> onSelectPetAction);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    using PetGrid = UIGridTemplate<std::uint64_t, SelectPetGridItem>;

    void refresh();
    void onPetSort(eSelectPetSortType sort);
    void onSelectEggAction(Ref<MSG::MsgPetInfo> pet);
    void Confirm();
    Ref<SelectPetGridItem> ChosenCell() const;

    Action<Ref<MSG::MsgPetInfo>> onSelectPetAction;
    Ref<PetGrid> allPetItemGrid;
    Ref<SelectPetSortContainer> sortContainer;
    Handle<Label> sortLabel;
    /// The chosen pet's id, so that a refilling finds its cell again.
    std::uint64_t selectPetId = 0;
};

}  // namespace wm
