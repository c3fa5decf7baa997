/*
 * Fills a fixed row of pet cards and reports the number of the marked one to a caller's callback.
 * Show stores the callback, hides the cards and then fills them from the battle room or from the
 * team, depending on whether a fight is on. A tap goes through OnCellClick, which may ask the
 * item's effect before it moves the mark. OnOK passes on the marked card's number and closes the
 * window, and closing drops the callback.
 */
#include "pets/items/pet_item_use_ui.h"

#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/room/pet_info.h"
#include "config/item_config.h"
#include "engine/base/format.h"
#include "items/use/item_use_mgr.h"
#include "pets/items/i_item.h"
#include "pets/items/pet_item_use_widget.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

WM_WINDOW(PetItemUseUI);

void PetItemUseUI::Show(bool carry, Action<std::uint32_t> onSelect) {
    if (!CheckLoadResource() || !onSelect) {
        return;
    }
    petSelectAction = std::move(onSelect);
    // The fill below shows only the cards that get a pet, so the cards of an earlier opening must
    // be hidden first.
    for (const Ref<PetItemUseWidget>& cell : itemUseWidgetList) {
        cell->SetVisible(false);
    }
    if (FightMgr::Instance().IsInFight()) {
        ShowFightPets();
    } else {
        ShowTeamPets(carry);
    }
    SetVisible(true);
}

void PetItemUseUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    for (int number = 1; number <= kCellCount; ++number) {
        // The cards are added in node order, so PetWidget1 sits at index 0. The click keeps its
        // own copy of the index and looks the card up when it is tapped.
        itemUseWidgetList.push_back(
            MakeRef<PetItemUseWidget>(BindNode(Format("PetContainer/PetWidget{0}", number)),
                                      [this, index = number - 1] { OnCellClick(itemUseWidgetList[index]); }));
    }
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    OnClick("OKButton", [this] { OnOK(); });
}

void PetItemUseUI::OnPreClose() {
    TBaseUI::OnPreClose();
    for (const Ref<PetItemUseWidget>& cell : itemUseWidgetList) {
        cell->SetVisible(false);
    }
    // Releases whatever the callback captured; OnOK does nothing but close while it is null.
    petSelectAction = nullptr;
}

void PetItemUseUI::ShowTeamPets(bool carry) {
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        // Slots count from 1 and list indexes from 0, so slot 3 fills index 2. An egg leaves its
        // card hidden.
        if (!pet->isEgg && itemUseWidgetList.HasIndex(static_cast<int>(slot) - 1)) {
            itemUseWidgetList[static_cast<int>(slot) - 1]->Refresh(slot, pet, carry);
        }
    }
}

void PetItemUseUI::ShowFightPets() {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    for (const Ref<PetInfo>& pet : room->GetPlayerPetList()) {
        const int index = static_cast<int>(pet->GetBagIndex()) - 1;
        if (itemUseWidgetList.HasIndex(index)) {
            itemUseWidgetList[index]->Refresh(pet);
        }
    }
}

void PetItemUseUI::OnCellClick(const Ref<PetItemUseWidget>& cell) {
    if (cell->getIndex() == 0) {
        return;
    }
    // Battle cards are filled with the carry flag off, so they go through the effect check
    // whatever Show was given.
    if (!cell->IsCarry() && !IsAllowed(*cell)) {
        return;
    }
    if (curSelectedPetItem) {
        curSelectedPetItem->SetSelected(false);
    }
    curSelectedPetItem = cell;
    cell->SetSelected(true);
}

bool PetItemUseUI::IsAllowed(const PetItemUseWidget& cell) const {
    const Ref<ItemConfig> item = ItemUseMgr::Instance().GetItemCfg();
    if (!item) {
        return false;
    }
    const Ref<IItem> effect = ItemUseMgr::Instance().GetItem(item->ItemType);
    // An item type without an effect object puts no limit on the pet, whereas a missing item above
    // refuses every pet.
    if (!effect) {
        return true;
    }
    // A filled card holds either a battle pet or a team record, and that decides which overload of
    // the check is asked.
    return cell.GetFightPet() ? effect->CheckCanUsePetItem(cell.GetFightPet())
                              : effect->CheckCanUsePetItem(item, cell.GetPetInfo());
}

// The close comes after the action, so a picker that the action opens again closes with it.
void PetItemUseUI::OnOK() {
    if (petSelectAction && curSelectedPetItem) {
        // The call runs on a copy, because the callback may open the picker again and so replace
        // the member while it is still running.
        const Action<std::uint32_t> onSelect = petSelectAction;
        onSelect(curSelectedPetItem->getIndex());
    }
    SetVisible(false);
}

}  // namespace wm
