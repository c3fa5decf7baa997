#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "pets/select/common_pet_selector.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"
#include "ui/widgets/sort_button_chooser.h"

namespace wm {

class Label;
class PetFilterWidget;
class PetIconWidget;

enum class eCommonPetSelectSortType : int { eCPSST_Quality = 1, eCPSST_Level = 2, eCPSST_Star = 3 };

/// A small sort drop-down for the pet-select window, at the level order to begin with.
class CommonPetSelectSortContainer : public SortDropDown<eCommonPetSelectSortType> {
public:
    CommonPetSelectSortContainer(Handle<Node> node, Action<eCommonPetSelectSortType> onSortAction)
        : SortButtonChooser(std::move(node), std::move(onSortAction),
                            eCommonPetSelectSortType::eCPSST_Level) {}
};

/// One pet of the common pet-select window, with its chosen and forbidden marks.
class CommonPetSelectGridItem : public ListCell {
public:
    explicit CommonPetSelectGridItem(Action<Ref<MSG::MsgPetInfo>> onSelectAction)
        : onSelectAction(std::move(onSelectAction)) {}

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected, bool forbid,
                 eCommonPetSelectSortType sort);
    bool IsForbid() const { return isForbid; }
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return petInfo; }

    /// The sort key as the node's name; the window's grid is ordered by the filter bar, not by these.
    static std::string NameOf(const MSG::MsgPetInfo& pet, ePetRank rank, eCommonPetSelectSortType sort);

private:
    Ref<PetIconWidget> petIconWidget;
    Ref<MSG::MsgPetInfo> petInfo;
    bool isForbid = true;
    Action<Ref<MSG::MsgPetInfo>> onSelectAction;
};

/// Picks pets of the player's collection for another feature, whose selector decides what is listed and what
/// a tap does, and fills the right half. The window sends nothing.
class CommonPetSelectUI : public TBaseUI<CommonPetSelectUI> {
public:
    std::string ResourceName() override;

    void Show(Ref<ICommonPetSelector> selector);

    /// Repositioning reads the collection again and goes back to the top.
    void Refresh(bool isReposition);

    /// Every listed pet that is not forbidden, whatever the selector would say.
    void SelectAll();
    void onSortAction(eCommonPetSelectSortType) { Refresh(true); }
    const ICommonPetSelector::PetIds& SelectedPetObjIds() const { return selectedPetObjIds; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    using PetGrid = UIGridTemplate<int, CommonPetSelectGridItem>;

    void onSelectAction(Ref<MSG::MsgPetInfo> pet);
    void Clear();

    Ref<ICommonPetSelector> petSelector;
    List<Ref<MSG::MsgPetInfo>> allPetInfos;
    ICommonPetSelector::PetIds selectedPetObjIds;
    Ref<PetGrid> petGrid;
    Ref<PetFilterWidget> petFilterWidget;
    Handle<Label> emptyTipLabel;
    Handle<Node> rightContainer;
};

}  // namespace wm
