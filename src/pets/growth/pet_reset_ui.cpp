/*
 * Shows what the server says a pet reset returns and costs, and asks twice before resetting. Show
 * keeps the preview in petResetInfoRes and fills the grid from it. OnConfirm hides the window and
 * opens a message box with Reset as its action, which compares the diamonds with the cost and
 * passes the pet's position to PetMgr. Both read the kept preview, so it has to outlast the hiding
 * of the window.
 */
#include "pets/growth/pet_reset_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/reset.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/small_rule_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kResetRule = 14;
constexpr Vec3 kScrollStart{5, -140, 0};
constexpr float kSpringStrength = 50;

ePetContainerType ContainerOf(const MSG::MsgPetPosInfo& position) {
    return static_cast<ePetContainerType>(position.container);
}

}  // namespace

void PetResetGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(node);
    rewardItemWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
}

void PetResetGridItem::Clear() {
    rewardItemWidget->Clear();
}

void PetResetGridItem::Refresh(const Ref<RewardItem>& reward) {
    rewardItemWidget->ShowRewardItem(reward);
}

void PetResetGridItem::RefreshRuneItem(const Ref<MSG::MsgRuneDataInfo>& rune) {
    rewardItemWidget->ShowRune(rune);
}

WM_WINDOW(PetResetUI);

void PetResetUI::Show(const Ref<MSG::MsgPetResetInfoRes>& preview) {
    petResetInfoRes = preview;
    // itemGrid is made in OnInitUICtrl, so CheckLoadResource has to succeed before the grid is
    // touched.
    if (!preview || !preview->petPosInfo || !CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    itemGrid->RemoveAll();
    // One index runs through all three kinds of return, so no two share a cell: two items, gold
    // and a rune take 0, 1, 2 and 3. Without gold no cell is spent on it and the rune takes 2.
    std::uint32_t index = 0;
    for (const Ref<MSG::MsgPetResetItemInfo>& item : preview->itemInfo) {
        CellAt(index++)->Refresh(
            MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->itemId, item->itemNumber));
    }
    if (preview->getGold != 0) {
        CellAt(index++)->Refresh(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, preview->getGold));
    }
    for (const Ref<MSG::MsgRuneDataInfo>& rune : preview->runeData) {
        CellAt(index++)->RefreshRuneItem(rune);
    }
    itemGrid->SpringBegin(kScrollStart, kSpringStrength);
    itemGrid->RePositionNow();
    costDiamondLabel->SetText(std::to_string(preview->costDiamond));
}

void PetResetUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    itemGrid = MakeRef<UIGridTemplate<std::uint32_t, PetResetGridItem>>(
        Bind<Grid>("TopContainer/Scroll View/Grid"), BindNode("TopContainer/ItemWidget"));
    costDiamondLabel = Bind<Label>("ExpenditureLabel");
    OnClick("ConfirmButton", [this] { OnConfirm(); });
    OnClick("RuleButton", [] { SmallRuleUI::Instance().ShowUIByValue(kResetRule); });
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("CloseButton");
}

// Cells are named by their place, so that the grid keeps the server's order.
Ref<PetResetGridItem> PetResetUI::CellAt(std::uint32_t index) {
    const Ref<PetResetGridItem> cell = itemGrid->GetOrAdd(index);
    // The padding makes text order match number order: "00002" sorts before "00010", whereas a
    // plain "10" would sort before "2".
    cell->SetName(Format("{0:D5}", index));
    return cell;
}

void PetResetUI::OnConfirm() {
    SetVisible(false);
    if (!petResetInfoRes) {
        return;
    }
    const MSG::MsgPetPosInfo& position = *petResetInfoRes->petPosInfo;
    // Looked up at the click, for the pet's name and because its place may have emptied since the
    // preview; in that case no question is asked.
    const Ref<MSG::MsgPetInfo> pet =
        PetMgr::Instance().GetPetPosInfo(ContainerOf(position), position.posIndex);
    if (!pet) {
        return;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo,
        MsgCfgTool::GetMsgCfgFormat("PetResetUI_0", petResetInfoRes->costDiamond, PetTool::GetPetName(pet)),
        {this, &PetResetUI::Reset});
}

void PetResetUI::Reset() {
    if (!petResetInfoRes) {
        return;
    }
    // The balance is read only now, after the question, so diamonds spent in the meantime count. A
    // balance equal to the cost is enough.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) <
        petResetInfoRes->costDiamond) {
        return HintsUI::Instance().ShowByMsgId("LackDiamond");
    }
    const MSG::MsgPetPosInfo& position = *petResetInfoRes->petPosInfo;
    PetMgr::Instance().ResetPet(ContainerOf(position), position.posIndex);
}

}  // namespace wm
