/*
 * Shows a degree item of a pet and lets the player put it on. DegreeItemWidget draws the item's
 * state and, on a tap, sends the player on by that state: to PetWearDegreeItemUI for a held item,
 * to merging or the item's sources for a missing one, or to the recipe of a worn one. The wear
 * window then sends the request. Both keep the pet and item they were last given, and their click
 * handlers do nothing without them.
 */
#include "pets/growth/degree/degree_item_widgets.h"

#include "config/item_config.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/craft/item_pieces_merge_ui.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "net/net_mgr.h"
#include "pets/growth/degree/pet_degree_compose_ui.h"
#include "pets/pet_mgr.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/tables/pet_advanced_composite_config.h"
#include "protocol/pets/degree.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

// A degree item's Param3 names what merges into it, or is this for none.
constexpr float kNoMerge = -1;

}  // namespace

WM_WINDOW(PetWearDegreeItemUI);

// The checks run before anything is stored, so a refused item leaves the window's content as it
// was. CheckLoadResource comes last and has to succeed before the labels are used.
void PetWearDegreeItemUI::ShowUI(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t itemId) {
    const Ref<ItemConfig> item = pet ? ItemConfigMgr::Instance().GetConfig(itemId) : nullptr;
    if (!item || PetDegreeTool::IsPetHaveDegreeItem(pet, itemId) || !CheckLoadResource()) {
        return;
    }
    msgPetInfo = pet;
    itemCfg = item;
    targetItem->ShowItemConfig(item);
    itemName->SetText(item->Name);
    itemNumber->SetText(std::to_string(ItemMgr::Instance().GetItemNumber(itemId)));
    itemDesc->SetText(item->Description);
    SetVisible(true);
}

std::string PetWearDegreeItemUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void PetWearDegreeItemUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    targetItem = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    itemName = Bind<Label>("ItemNameLabel");
    itemNumber = Bind<Label>("ItemNumLabel/Label");
    itemDesc = Bind<Label>("DescribeLabel");
    CloseOnClick("BgContainer/BlurButton");
    // The reply id belongs to the request that OnWear sends; the two have to be changed together.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "UseButton", {this, &PetWearDegreeItemUI::OnWear}, MSG_PET_DEGREE_WEAR_ITEM_RES);
}

void PetWearDegreeItemUI::OnWear() {
    if (!msgPetInfo || !itemCfg) {
        return;
    }
    // The pet's place is looked up at the tap, since the request names the pet by container and
    // index, which may have changed since the window opened. An item put on in the meantime sends
    // nothing.
    const Ref<PetContainerPos> position = PetMgr::Instance().GetPetContainerPosByPetId(msgPetInfo->petObjId);
    if (!position || PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo, itemCfg->ID)) {
        return;
    }
    MSG::MsgPetDegreeWearItemReq request;
    request.petPosInfo = PetMgr::MakePosInfo(position->ePCT, position->index);
    request.itemId = itemCfg->ID;
    NetMgr::Instance().SendMsg(MSG_PET_DEGREE_WEAR_ITEM_REQ, request);
    SetVisible(false);
}

DegreeItemWidget::DegreeItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    rwdItemWidget = MakeRef<RewardItemWidget>(parentGO);
    rwdItemWidget->SetBtnClick({this, [this] { OnClick(); }});
    rwdItemWidget->SetItemPressAction(nullptr);
    rwdItemWidget->SetItemReleaseAction(nullptr);
    canWearSprite = BindNode("YesSprite");
    noCanWearSprite = BindNode("NoSprite");
    redPointSprite = BindNode("RedSprite");
}

void DegreeItemWidget::Refresh(std::uint32_t itemId, const Ref<MSG::MsgPetInfo>& pet) {
    // All signs go off first, so an early return shows none and each branch below only switches on
    // its own.
    canWearSprite->SetActive(false);
    noCanWearSprite->SetActive(false);
    redPointSprite->SetActive(false);
    const Ref<ItemConfig> item = pet ? ItemConfigMgr::Instance().GetConfig(itemId) : nullptr;
    if (!item) {
        return;
    }
    itemCfg = item;
    msgPetInfo = pet;
    rwdItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemId, 1));
    // Reads held over needed, where the need is fixed at one: three in the bag show as 3/1.
    rwdItemWidget->SetNumberString(Format("{0}/{1}", ItemMgr::Instance().GetItemNumber(itemId), 1));
    rwdItemWidget->SetNumberVisible(true);
    if (PetDegreeTool::IsPetHaveDegreeItem(pet, itemId)) {
        rwdItemWidget->SetNumberVisible(false);
    } else if (ItemMgr::Instance().IsContain(itemId)) {
        canWearSprite->SetActive(true);
        redPointSprite->SetActive(true);
    } else {
        noCanWearSprite->SetActive(true);
        redPointSprite->SetActive(PetDegreeTool::IsCanComposeDegreeItem(itemId));
    }
}

void DegreeItemWidget::Clear() {
    rwdItemWidget->Clear();
    canWearSprite->SetActive(false);
    noCanWearSprite->SetActive(false);
    redPointSprite->SetActive(false);
    // Dropping the item and pet also makes the slot ignore taps.
    itemCfg = nullptr;
    msgPetInfo = nullptr;
}

void DegreeItemWidget::PlayEffect() {
    EffectTool::PlayUIEffectOnce(parentGO, "UI_PetAdvanceEquip");
}

void DegreeItemWidget::OnClick() {
    if (!itemCfg || !msgPetInfo) {
        return;
    }
    if (!PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo, itemCfg->ID)) {
        if (ItemMgr::Instance().IsContain(itemCfg->ID)) {
            PetWearDegreeItemUI::Instance().ShowUI(msgPetInfo, itemCfg->ID);
        } else if (itemCfg->Param3 == kNoMerge) {
            GainApproachUI::Instance().Show(itemCfg);
        } else {
            ItemPiecesMergeUI::Instance().Show(Truncate<std::uint32_t>(itemCfg->Param3));
        }
    } else if (PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(itemCfg->ID)) {
        PetDegreeComposeUI::Instance().ShowUI(itemCfg->ID);
    }
}

}  // namespace wm
