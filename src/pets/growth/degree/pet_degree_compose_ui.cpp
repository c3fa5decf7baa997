/*
 * Shows one composing recipe at a time and sends the request to carry it out. Redraw looks the
 * recipe up by curItemId, fills the material slots and puts the gold in the next free one; it runs
 * again on item syncs while the window is open. Tapping a material in short supply goes down into
 * its own recipe and stores the current item in lastItemidList, which closing unwinds step by
 * step. OnComposeClick works on the recipe that Redraw last found.
 */
#include "pets/growth/degree/pet_degree_compose_ui.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "items/craft/item_synthesis_containers.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "net/net_mgr.h"
#include "pets/tables/pet_advanced_composite_config.h"
#include "protocol/pets/degree.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr float kMaterialPitch = -75;
constexpr float kMaterialRowY = -120;

Ref<RewardItem> ItemReward(std::uint32_t itemId) {
    return MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemId, 1);
}

}  // namespace

WM_WINDOW(PetDegreeComposeUI);

// Leaves lastItemidList alone, as onRwdBtnClicked also comes here to swap the recipe in the open
// window.
void PetDegreeComposeUI::ShowUI(std::uint32_t itemId) {
    if (!CheckLoadResource()) {
        return;
    }
    curItemId = itemId;
    Redraw();
    SetVisible(true);
}

void PetDegreeComposeUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    rewardItemWidget = MakeRef<RewardItemWidget>(BindNode("LeftContainer/SynthesisBody/ItemTarget"));
    materialGO = BindNode("LeftContainer/SynthesisBody/FragmentContainer");
    // Node names count from 1, list indexes from 0: Item1Fragment is itemWidgetList[0].
    for (int index = 1; index <= kMaterials; ++index) {
        itemWidgetList.push_back(MakeRef<RewardItemWidget>(
            BindNode(Format("LeftContainer/SynthesisBody/FragmentContainer/Item{0}Fragment", index))));
    }
    detailContainer = MakeRef<ItemSynthesisDetailContainer>(BindNode("RightContainer/ItemDetailBody"));
    OnClick("BgContainer/CloseButton", [this] { OnCloseClick(); });
    OnClick("LeftContainer/SynthesisBody/SynthesisButton", [this] { OnComposeClick(); });
}

void PetDegreeComposeUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ItemMgr::Instance().OnItemSyncAction.Add(this, &PetDegreeComposeUI::Redraw);
}

void PetDegreeComposeUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    // The path back belongs to one opening; if kept, it would make the first close of the next
    // opening step into an old recipe.
    lastItemidList.clear();
    curItemId = 0;
}

void PetDegreeComposeUI::Redraw() {
    const Ref<PetAdvancedCompositeConfig> recipe =
        curItemId != 0 ? PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(curItemId) : nullptr;
    if (!recipe) {
        return;
    }
    petAdvancedCompositeCfg = recipe;
    detailContainer->Refresh(recipe->CompositeItem);
    rewardItemWidget->ShowRewardItem(ItemReward(recipe->CompositeItem));
    rewardItemWidget->SetNumberVisible(false);
    // The shorter list sets the count, so that every material used has its number: three items
    // with two numbers give two slots.
    const int materials = std::min(recipe->NeedItem.Count(), recipe->NeedItemNumber.Count());
    for (const Ref<RewardItemWidget>& widget : itemWidgetList) {
        widget->SetVisible(false);
        // The gold icon binds no action, so no slot keeps the material click of a longer recipe.
        widget->SetBtnClick(nullptr);
    }
    for (int index = 0; index < kMaterials && index < materials; ++index) {
        const std::uint32_t material = recipe->NeedItem[index];
        const std::uint32_t needed = recipe->NeedItemNumber[index];
        const Ref<RewardItemWidget>& widget = itemWidgetList[index];
        widget->ShowRewardItem(ItemReward(material));
        widget->SetNumberString(Format("{0}/{1}", ItemMgr::Instance().GetItemNumber(material), needed));
        widget->SetNumberVisible(true);
        widget->SetVisible(true);
        widget->SetBtnClick({this, [this, material, needed] { onRwdBtnClicked(material, needed); }});
    }
    // Gold takes the slot after the last material: with three materials that is index 3, the
    // fourth slot. Five materials leave none.
    if (materials < kMaterials) {
        const Ref<RewardItemWidget>& gold = itemWidgetList[materials];
        gold->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, recipe->CostGold));
        gold->SetNumberString(std::to_string(recipe->CostGold));
        gold->SetVisible(true);
    }
    // Each material moves the row 75 further left, so two give x = -150 and four give -300.
    materialGO->SetLocalPosition({kMaterialPitch * static_cast<float>(materials), kMaterialRowY, 0});
}

void PetDegreeComposeUI::OnComposeClick() {
    const Ref<PetAdvancedCompositeConfig>& recipe = petAdvancedCompositeCfg;
    if (!recipe) {
        return;
    }
    const int materials = std::min(recipe->NeedItem.Count(), recipe->NeedItemNumber.Count());
    // The first material in short supply ends the check, so the player reads one hint at a time,
    // and gold is looked at only when all materials suffice.
    for (int index = 0; index < materials; ++index) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(recipe->NeedItem[index], false);
        if (!item) {
            return;
        }
        if (ItemMgr::Instance().GetItemNumber(item->ID) < recipe->NeedItemNumber[index]) {
            return HintsUI::Instance().ShowByFormatMsgId("PetDegreeComposeUI_LackItem", item->Name);
        }
    }
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < recipe->CostGold) {
        return HintsUI::Instance().ShowByMsgId("LackGold");
    }
    MSG::MsgPetDegreeCompositeReq request;
    // The request names the recipe, not the item it makes.
    request.cfgId = recipe->ID;
    NetMgr::Instance().SendMsg(MSG_PET_DEGREE_COMPOSITE_REQ, request);
}

void PetDegreeComposeUI::onRwdBtnClicked(std::uint32_t materialId, std::uint32_t needed) {
    if (ItemMgr::Instance().GetItemNumber(materialId) >= needed) {
        return;
    }
    if (!PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(materialId)) {
        return GainApproachUI::Instance().Show(materialId);
    }
    // Has to come before ShowUI, which overwrites curItemId. Going from 10 to 20 to 30 leaves 10,
    // 20 here, and closing shows 20, then 10, and only then hides the window.
    lastItemidList.push_back(curItemId);
    ShowUI(materialId);
}

void PetDegreeComposeUI::OnCloseClick() {
    if (lastItemidList.empty()) {
        return SetVisible(false);
    }
    curItemId = lastItemidList.back();
    lastItemidList.pop_back();
    Redraw();
}

}  // namespace wm
