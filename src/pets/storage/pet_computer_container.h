#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Button;
class CommonPetInfoContainer;
class Label;
class PetComputerGridItem;
class TeamPetContainer;

/// The storage panel over the pet window: the stored pets, sorted and filtered, the info box of the one
/// chosen, a second team column and the purchase of more room. The reinforcement page opens it to pick a
/// material of one star.
class PetComputerContainer : public UIView {
public:
    using PetList = UIMultiRowWrapContentTemplate<std::uint32_t, PetComputerGridItem>;

    /// The cells bound to the list, whatever the number of pets.
    static constexpr std::uint32_t kCellCount = 30;

    PetComputerContainer(Handle<Node> node, Action<> onCloseAction);

    void Release();

    void SetVisible(bool value, bool isByReinforce);
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void ShowByReinforce(std::uint32_t star);

    /// Reads the storage again; repositioning goes back to the top.
    void Refresh(bool isResposition);
    void RefreshTeamContainer();
    void onTeamInfoUpdate();
    void RefrePetInfoContainer(ePetContainerType container, std::uint32_t slot);
    void OnSystemFunctionUpdateAction();
    void UnCheck(std::uint32_t slot);

    Ref<PetComputerGridItem> GetGridItem(std::uint32_t key) const {
        return multiRowWrapContent->GetValue(key);
    }
    Ref<PetComputerGridItem> GetFirstGridItem() const;
    Ref<PetComputerGridItem> GetPetItemByCfgId(std::uint32_t petCfgId) const;
    Handle<Node> GetTotemsWidget(int target) const;
    std::uint32_t GetSelectIndex() const;
    Ref<TeamPetContainer> GetTeamPetContainer() const { return teamPetContainer; }

    /// The pets listed, by storage slot, in the order shown.
    const OrderedMap<std::uint32_t, Ref<MSG::MsgPetInfo>>& GetPetDict() const { return petDict; }

private:
    /// A stored pet the filter lets through, with what places it.
    struct ListedPet {
        PetFilterWidget::SortKey key;
        // Where the storage holds it: equal keys keep that order.
        std::size_t place = 0;
        std::uint32_t slot = 0;
        Ref<MSG::MsgPetInfo> pet;

        bool operator==(const ListedPet&) const = default;
    };

    /// A stored pet's pass through the filter, kept while its species and the filter's choice stay (the pet
    /// table is loaded once, at launch).
    struct FilteredPet {
        std::uint32_t species = 0;
        bool passes = false;
    };

    /// Lists the stored pets the filter lets through into `lastListed`; tells whether that changed.
    bool ListStorage();
    bool Passes(std::size_t place, const Ref<MSG::MsgPetInfo>& pet);
    bool FilterAgain(std::size_t place, const Ref<MSG::MsgPetInfo>& pet);
    void InitItemFunc(int key, int entry);
    void ToggleByButton();
    void onSelectedPet(std::uint32_t slot, Ref<MSG::MsgPetInfo> pet);
    void onUnSelectedPet(std::uint32_t slot, Ref<MSG::MsgPetInfo> pet);
    void MarkSelected();
    void BuyStorage();
    void OnBuyConfirmed(std::uint32_t cost);

    Handle<Button> computerButton;
    Handle<Label> numberLabel;
    Ref<CommonPetInfoContainer> petInfoContainer;
    Ref<PetList> multiRowWrapContent;
    Ref<TeamPetContainer> teamPetContainer;
    Ref<PetFilterWidget> petFilterWidget;
    OrderedMap<std::uint32_t, Ref<MSG::MsgPetInfo>> petDict;
    List<std::uint32_t> listedSlots;
    /// What the last refresh let through, in the storage's order: the same again sorts alike.
    std::vector<ListedPet> lastListed;
    /// By the storage's order; each is known for its species under `filteredBy`, or not yet.
    std::vector<std::optional<FilteredPet>> filtered;
    PetFilterWidget::Choice filteredBy;
    Action<> onCloseAction;
    bool isReinforce = false;
    std::uint32_t needStar = 1;
    std::uint64_t selectPetObjId = 0;
};

}  // namespace wm
