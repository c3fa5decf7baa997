/*
 * Runs the conversion for one training item. SetData comes first: it fixes the item and the pet to
 * hold back, on which the filters, hints and counts depend. Fliter decides which pets are listed
 * and IsForbid which cannot be marked, while IsCanAdd goes through the same obstacles as IsForbid
 * and shows a hint for the first it meets. OnConvert checks the day's limit, sends the window's
 * selection and then clears it.
 */
#include "pets/growth/convert/pet_new_convert_single_container.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "net/net_mgr.h"
#include "pets/growth/convert/pet_convert_tool.h"
#include "pets/growth/convert/pet_new_convert_ui.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kHatchedFromEgg = 1;

Ref<PetConfig> SpeciesOf(const MSG::MsgPetInfo& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false);
}

/// The pet that the pet window shows, while it is open.
std::uint64_t ShownPetId() {
    const PetNewUI& petWindow = PetNewUI::Instance();
    if (!petWindow.IsVisible()) {
        return 0;
    }
    const Ref<MSG::MsgPetInfo> pet =
        PetMgr::Instance().GetPetPosInfo(petWindow.GetPetContainerType(), petWindow.GetCurrentPetIndex());
    // An empty slot counts like a closed window and gives 0.
    return pet ? pet->petObjId : 0;
}

}  // namespace

PetNewConvertSingleContainer::PetNewConvertSingleContainer(Handle<Node> node, PetNewConvertUI& window)
    : IPetNewConvertContainer(std::move(node)), window(window) {
    rewardItemWidget = MakeRef<RewardItemWidget>(BindNode("TopContainer/RwdItemWidget2"));
    itemNameLabel = Bind<Label>("TopContainer/ItemNameLabel");
    todayConvertNumLabel = Bind<Label>("DownContainer/SumUPLabel");
    selectedConvertNumLabel = Bind<Label>("DownContainer/NumLabel");
    // The constructor's parameter hides the member of the same name, and the lambda captures only
    // this, so the member has to be reached through this->.
    OnClick("DownContainer/AllSelectButton", [this] { this->window.SelectAll(); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "DownContainer/ConverButton", {this, &PetNewConvertSingleContainer::OnConvert},
        MSG_PETTRAIN_PETEXCHANGEITEM_RES);
}

void PetNewConvertSingleContainer::SetData(std::uint32_t id) {
    itemId = id;
    itemCfg = ItemConfigMgr::Instance().GetConfig(id);
    // Read once, here. If the pet window moves on to another pet, the one held back stays the same
    // until the next SetData.
    selfPetObjId = ShownPetId();
}

// Without an item row no species converts, so Fliter lets nothing through and IsForbid holds back
// everything.
bool PetNewConvertSingleContainer::ConvertsIntoItem(const PetConfig& species) const {
    return itemCfg && PetConvertTool::ConvertsInto(species, *itemCfg);
}

// Gives 0 without an item row, which is no item rank, as these begin at 1.
int PetNewConvertSingleContainer::ItemRank() const {
    return itemCfg ? static_cast<int>(itemCfg->Rank) : 0;
}

// ConvertsInto knows only the species, so eggs and hatched pets, which yield nothing in
// PetConvertTool::YieldOf either, are dropped here.
bool PetNewConvertSingleContainer::Fliter(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const {
    return !pet->isEgg && ConvertsIntoItem(species) && pet->getSign != kHatchedFromEgg &&
           pet->petObjId != selfPetObjId;
}

// A pet that passes Fliter can still be held back by its lock or by a deletion refusal. The other
// conditions are tested again, so the answer does not depend on the pet having been filtered
// first.
bool PetNewConvertSingleContainer::IsForbid(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const {
    return !ConvertsIntoItem(species) || pet->isLock || pet->getSign == kHatchedFromEgg ||
           pet->petObjId == selfPetObjId ||
           PetMgr::Instance().IsCanDeletePet(pet->petObjId) != ePetCanDeleteType::ePCDT_None;
}

bool PetNewConvertSingleContainer::IsCanAdd(const Ref<MSG::MsgPetInfo>& pet) const {
    HintsUI& hints = HintsUI::Instance();
    const Ref<PetConfig> species = SpeciesOf(*pet);
    if (pet->petObjId == selfPetObjId) {
        hints.ShowByMsgId("PetNewConvertSingleContainer_1");
    } else if (!species || !itemCfg || static_cast<int>(species->Rank) != ItemRank()) {
        hints.ShowByMsgId("PetNewConvertSingleContainer_2");
    } else if (!ConvertsIntoItem(*species)) {
        hints.ShowByMsgId("PetNewConvertSingleContainer_3");
    } else if (PetConvertTool::RefuseDeletion(pet)) {
        // RefuseDeletion has shown its own reason by now, so no further hint is added.
        return false;
    } else if (pet->isLock) {
        hints.ShowByMsgId("PetNewCharacterPetSelector_0");
    } else if (pet->getSign == kHatchedFromEgg) {
        hints.ShowByMsgId("PetNewConvertBatchContainer_4");
    } else {
        return true;
    }
    return false;
}

void PetNewConvertSingleContainer::Refresh(bool isReposition) {
    // Only a repositioning refresh reads the item again and redraws its icon and name; any other
    // refresh just updates the counts.
    if (isReposition) {
        itemCfg = ItemConfigMgr::Instance().GetConfig(itemId);
        if (itemCfg) {
            rewardItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemId, 1));
            itemNameLabel->SetText(itemCfg->Name);
        }
    }
    const int rank = ItemRank();
    const auto selected = static_cast<std::uint32_t>(window.SelectedPetObjIds().Count());
    todayConvertNumLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetNewConvertSingleContainer_6",
                                                              PetConvertTool::GetTodayConvertedValue(rank),
                                                              PetConvertTool::GetDayMaxConvertValue(rank)));
    selectedConvertNumLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetNewConvertSingleContainer_7", selected));
    // Must follow ShowRewardItem, which draws the item with the number 1. The icon then carries
    // the number of marked pets, as each counts for one item: four marked pets show 4.
    rewardItemWidget->SetNumberString(Format("{0}", selected));
}

void PetNewConvertSingleContainer::Clear() {
    // Wipes only the icon. The item and the held-back pet stay until the next SetData.
    rewardItemWidget->Clear();
}

void PetNewConvertSingleContainer::OnConvert() {
    const int rank = ItemRank();
    // An empty choice still goes: the server's empty answer says that nothing came of it.
    const auto selected = static_cast<std::uint32_t>(window.SelectedPetObjIds().Count());
    // The selection goes as a whole or not at all. With 8 converted today and a limit of 10, two
    // marked pets are sent, while three are refused with a hint and stay marked.
    if (PetConvertTool::GetTodayConvertedValue(rank) + selected >
        PetConvertTool::GetDayMaxConvertValue(rank)) {
        return HintsUI::Instance().ShowByMsgId("PetNewConvertSingleContainer_0");
    }
    PetMgr::Instance().PetExchangeItem(window.SelectedPetObjIds());
    window.ClearSelection();
}

}  // namespace wm
