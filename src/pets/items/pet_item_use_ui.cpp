#include "pets/items/pet_item_use_ui.h"

#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/room/pet_info.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/use/item_use_mgr.h"
#include "pets/items/i_item.h"
#include "pets/items/pet_item_use_widget.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

WM_WINDOW(PetItemUseUI);

void PetItemUseUI::Show(bool carry, Action<std::uint32_t> onSelect) {
    if (!onSelect || !CheckLoadResource()) {
        return;
    }
    isCarry = carry;
    onSelectAction = std::move(onSelect);
    Bind<Label>("BgContainer/TitleLabel")
        ->SetText(MsgCfgTool::GetMessage(isCarry ? "PetItemUseUI_CarryTitle" : "PetItemUseUI_Title"));
    for (const Ref<PetItemUseWidget>& cell : cells) {
        cell->Clear();
    }
    if (FightMgr::Instance().IsInFight()) {
        ShowFightPets();
    } else {
        ShowTeamPets();
    }
    SetVisible(true);
}

void PetItemUseUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    for (int number = 1; number <= kCellCount; ++number) {
        cells.push_back(MakeRef<PetItemUseWidget>(BindNode(Format("PetGrid/PetItemUseWidget{0}", number)),
                                                  [this](PetItemUseWidget& cell) { OnCellClick(cell); }));
    }
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void PetItemUseUI::OnPreClose() {
    TBaseUI::OnPreClose();
    onSelectAction = nullptr;
}

void PetItemUseUI::ShowTeamPets() {
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (!pet->isEgg && cells.HasIndex(static_cast<int>(slot) - 1)) {
            cells[static_cast<int>(slot) - 1]->Refresh(pet, slot);
        }
    }
}

void PetItemUseUI::ShowFightPets() {
    for (const Ref<PetInfo>& pet : FightMgr::Instance().GetFightRoom()->GetPlayerPetList()) {
        const int index = static_cast<int>(pet->GetBagIndex()) - 1;
        if (cells.HasIndex(index)) {
            cells[index]->Refresh(pet);
        }
    }
}

void PetItemUseUI::OnCellClick(PetItemUseWidget& cell) {
    if (cell.GetSlot() == 0 || !onSelectAction) {
        return;
    }
    if (!isCarry && !IsAllowed(cell)) {
        return;
    }
    // The pick closes the chooser; the action may open the next picker, or use the item at once.
    const Action<std::uint32_t> onSelect = onSelectAction;
    const std::uint32_t slot = cell.GetSlot();
    SetVisible(false);
    onSelect(slot);
}

bool PetItemUseUI::IsAllowed(const PetItemUseWidget& cell) const {
    const Ref<ItemConfig> item = ItemUseMgr::Instance().GetItemCfg();
    if (!item) {
        return false;
    }
    const Ref<IItem> effect = ItemUseMgr::Instance().GetItem(item->ItemType);
    if (!effect) {
        return true;
    }
    return cell.GetFightPet() ? effect->CheckCanUsePetItem(cell.GetFightPet())
                              : effect->CheckCanUsePetItem(item, cell.GetPetInfo());
}

}  // namespace wm
