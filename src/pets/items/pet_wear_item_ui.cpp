/*
 * Lists the bag's carriable items that suit a wear type and sends the request to put one on a pet
 * or to take the worn one off. ShowUIWithPet fixes the pet, its place and the wear type; OnPreOpen
 * fills the grid by that type, and both buttons act on the same fields. The handlers leave the
 * pet's record untouched: they send a request and close the window. Closing clears the pet and its
 * place but not the wear type.
 */
#include "pets/items/pet_wear_item_ui.h"

#include "config/item_config.h"
#include "items/item_mgr.h"
#include "items/select/item_choice_grid.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/carry_item.pb.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(PetWearItemUI);

void PetWearItemUI::ShowUIWithPet(ePetContainerType container, std::uint32_t slot, std::uint32_t wearType) {
    msgPetInfo = PetMgr::Instance().GetPetInfo(container, slot);
    if (!msgPetInfo) {
        return;
    }
    // These fields must be set before SetVisible, since OnPreOpen filters the bag by wearItemType.
    ePCT = container;
    petIndex = slot;
    wearItemType = wearType;
    SetVisible(true);
}

std::string PetWearItemUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void PetWearItemUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    choices = MakeRef<ItemChoiceGrid<ItemChoiceCell>>(BindNode("TopContainer"));
    CloseOnClick("CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ConfirmButton", {this, &PetWearItemUI::OnConfirm}, MSG_CARRY_ITEM_RES);
    OnClick("TalkOffButton", [this] { OnTakeOff(); });
}

void PetWearItemUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    List<ItemChoiceGrid<ItemChoiceCell>::Entry> entries;
    for (const auto& [itemId, info] : ItemMgr::Instance().GetAllItemInfo()) {
        // A bag entry whose id has no config row is skipped, as there would be nothing to test or
        // show.
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
        if (item && Fits(*item)) {
            entries.emplace_back(item, info->overlap);
        }
    }
    choices->Show(entries, true);
}

void PetWearItemUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ePCT = ePetContainerType::ePCT_NoneContainer;
    petIndex = 0;
    msgPetInfo = nullptr;
}

bool PetWearItemUI::Fits(const ItemConfig& item) const {
    if (!item.IsCarry) {
        return false;
    }
    // For type 1 a carriable berry is refused, and for type 2 only berries pass. With another
    // value, such as 3, whatever is carriable passes.
    if (wearItemType == kHeldItem) {
        return !item.IsBerry();
    }
    return wearItemType != kBerry || item.IsBerry();
}

void PetWearItemUI::OnConfirm() {
    const Ref<PetConfig> species = SpeciesOfPet();
    if (!species) {
        return;
    }
    const Ref<ItemConfig>& chosen = choices->Chosen();
    if (!chosen) {
        HintsUI::Instance().ShowByMsgId("PetWearItemUI_NoSelectWearItem");
    } else if (getItemId() == chosen->ID) {
        HintsUI::Instance().ShowByFormatMsgId("PetWearItemUI_HadCarryThisItem", species->Name, chosen->Name);
    } else {
        // The place has to be read before the window closes, because OnPreClose resets ePCT and
        // petIndex. OnTakeOff keeps the same order.
        ItemMgr::Instance().CarryItem(chosen->ID, static_cast<std::uint32_t>(ePCT), petIndex);
        SetVisible(false);
    }
}

void PetWearItemUI::OnTakeOff() {
    const Ref<PetConfig> species = SpeciesOfPet();
    if (!species) {
        return;
    }
    if (getItemId() == 0) {
        HintsUI::Instance().ShowByFormatMsgId("PetWearItemUI_NoWearCantTakeoff", species->Name);
        return;
    }
    MSG::MsgPetTakeOffItemReq request;
    request.petPosInfo = PetMgr::MakePosInfo(ePCT, petIndex);
    request.wearItemType = wearItemType;
    NetMgr::Instance().SendMsg(MSG_PET_TAKEOFF_ITEM_REQ, request);
    SetVisible(false);
}

Ref<PetConfig> PetWearItemUI::SpeciesOfPet() const {
    return msgPetInfo ? PetConfigMgr::Instance().GetConfig(static_cast<int>(msgPetInfo->petCfgId)) : nullptr;
}

// Zero means no pet, nothing worn, or a wear type other than the two constants. For type 3,
// OnTakeOff therefore shows its hint and sends nothing.
std::uint32_t PetWearItemUI::getItemId() const {
    if (!msgPetInfo) {
        return 0;
    }
    if (wearItemType == kBerry) {
        return msgPetInfo->berryItemId;
    }
    return wearItemType == kHeldItem ? msgPetInfo->carryItemId : 0;
}

}  // namespace wm
