/*
 * Draws one pet cell, used both in the exchange's list and in its slots. Init builds the icon and
 * binds the mark, so it must run before Refresh or SetSelect. Refresh then stores the pet with its
 * place and exchange row, which the click callback's receiver reads back through the getters.
 */
#include "activities/events/pet_grid_item.h"

#include "activities/charge/pay_pet_exchange_currency_config.h"
#include "pets/acquisition/pet_pick_sort.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/league/pvp_league_match_widgets.h"

namespace wm {

PetGridItem::PetGridItem() = default;
PetGridItem::~PetGridItem() = default;

void PetGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    selectedSprite = BindNode("SelectedSprite");
    OnClick({}, [this] {
        // The callback is looked up at click time, so Refresh can replace it without binding the
        // click again.
        if (onClickItemAction) {
            onClickItemAction(*this);
        }
    });
}

void PetGridItem::Refresh(const Ref<MSG::MsgPetInfo>& pet, PetContainerPos position,
                          const Ref<PayPetExchangeCurrencyConfig>& exchange, bool selected,
                          ePvpLeagueSortType sortType, Action<PetGridItem&> onClick) {
    petInfo = pet;
    petPos = position;
    config = exchange;
    onClickItemAction = std::move(onClick);
    if (!pet || !PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))) {
        return;
    }
    petIconWidget->Refresh(pet);
    SetSelect(selected);
    // The name depends on the sort type, so a change of sorting needs a Refresh of each cell.
    SetName(PetPickSortName(*pet, sortType));
}

void PetGridItem::SetSelect(bool selected) {
    selectedSprite->SetActive(selected);
}

}  // namespace wm
