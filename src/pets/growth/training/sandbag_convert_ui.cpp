/*
 * Exchanges a held training item for a chosen target item and shows the diamond price. Picking a
 * target drops the source and the count, and picking a source sets the count to 1. Each such
 * change redraws through refreshFromToItem and then refreshCountContainer; the order matters,
 * because the first loads the source config from which the second works out the price. While the
 * window is open it also follows the item changes that PetTrainMgr reports, and fits the count to
 * what is still held.
 */
#include "pets/growth/training/sandbag_convert_ui.h"

#include <algorithm>

#include "config/const_value_config.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "pets/growth/training/pet_train_mgr.h"
#include "pets/growth/training/sandbag_item_select_ui.h"
#include "pets/growth/training/sandbag_item_widget.h"
#include "pets/tables/pet_train_item_config.h"
#include "protocol/pets/train.pb.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// The price for one source item, looked up by a key made from the rank's number: rank 3 reads
// "PetTrain_ItemSwitch_Rank3_CostDiamond".
std::uint32_t FeeOf(const ItemConfig& item) {
    return ConstValueTool::GetUInValue(
        Format("PetTrain_ItemSwitch_Rank{0}_CostDiamond", static_cast<int>(item.Rank)));
}

void ShowOk(std::string_view key) {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMsgByMsgId(key));
}

}  // namespace

WM_WINDOW(SandbagConvertUI);

void SandbagConvertUI::Show(ePetRank rank, const List<std::uint32_t>& itemIds, Action<> onClose) {
    // The first id becomes the selected target, so an empty list opens nothing, and onClose is
    // then neither stored nor run.
    if (itemIds.empty() || !CheckLoadResource()) {
        return;
    }
    petRank = rank;
    SetVisible(true);
    onCloseAction = std::move(onClose);
    // The cells are reused between openings, so those past the end of the list must be cleared:
    // three ids fill the first three cells and empty the last two. Ids after the fifth are not
    // shown.
    for (int index = 0; index < kTargetCount; ++index) {
        if (itemIds.HasIndex(index)) {
            sandbagItemWidgets[index]->Refresh(itemIds[index]);
        } else {
            sandbagItemWidgets[index]->Clear();
        }
    }
    // Without this reset, selectSandbag would return early when the first target equals the one
    // left from the last opening, and the old source and count would stay.
    toItemId = 0;
    selectSandbag(itemIds.front());
}

void SandbagConvertUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    fromItemWidget = MakeRef<RewardItemWidget>(BindNode("LeftContainer/TopContainer/RwdItemWidget1"));
    // Empty or not, the source icon opens the picker.
    OnClick("LeftContainer/TopContainer/RwdItemWidget1", [this] { OpenPicker(); });
    fromItemNameLabel = Bind<Label>("LeftContainer/TopContainer/ItemNameLabel1");
    toItemWidget = MakeRef<RewardItemWidget>(BindNode("LeftContainer/TopContainer/RwdItemWidget2"));
    toItemNameLabel = Bind<Label>("LeftContainer/TopContainer/ItemNameLabel2");
    for (int number = 1; number <= kTargetCount; ++number) {
        const auto cell = MakeRef<SandbagItemWidget>();
        cell->Init(BindNode(Format("CenterContainer/RwdItemWidget{0}", number)));
        cell->SetOnItemClick({this, &SandbagConvertUI::selectSandbag});
        sandbagItemWidgets.push_back(cell);
    }
    countLabel = Bind<Label>("LeftContainer/DownContainer/NumLabel");
    diamondLabel = Bind<Label>("LeftContainer/DownContainer/ExpendLabel");
    OnClick("LeftContainer/DownContainer/MinusButton", [this] { ChangeCount(-1); });
    OnClick("LeftContainer/DownContainer/AddButton", [this] { ChangeCount(1); });
    OnClick("LeftContainer/DownContainer/MaxButton", [this] { SetMaxCount(); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "LeftContainer/DownContainer/ConverButton", {this, &SandbagConvertUI::OnConvert},
        MSG_PETTRAIN_ITEMCHANGE_RES);
    CloseOnClick("BgContainer/BackBgSprite/CloseButton");
    CloseOnClick("BgContainer/BgSprite");
}

void SandbagConvertUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Added on opening and removed under the same owner in OnPreClose, so a closed window does not
    // react.
    PetTrainMgr::Instance().OnTrainItemChangeAction.Add(this, [this](const auto&) { onItemChange(); });
}

void SandbagConvertUI::OnPreClose() {
    TBaseUI::OnPreClose();
    PetTrainMgr::Instance().OnTrainItemChangeAction.RemoveAll(this);
}

void SandbagConvertUI::OnAfterClose() {
    TBaseUI::OnAfterClose();
    if (onCloseAction) {
        onCloseAction();
    }
}

void SandbagConvertUI::selectSandbag(std::uint32_t id) {
    // A second click on the current target keeps the source and count already chosen.
    if (id == toItemId) {
        return;
    }
    count = 0;
    fromItemId = 0;
    toItemId = id;
    // Must be set before the redraw, which reads the target's name from it; OpenPicker also takes
    // the rank from it.
    toCfg = ItemConfigMgr::Instance().GetConfig(id);
    refreshFromToItem();
    refreshCountContainer();
    for (const Ref<SandbagItemWidget>& cell : sandbagItemWidgets) {
        // Cleared cells carry id 0, and the first test keeps them unmarked.
        cell->SetSelect(cell->GetItemId() != 0 && cell->GetItemId() == id);
    }
}

void SandbagConvertUI::OpenPicker() {
    if (!toCfg) {
        return;
    }
    // The items of the target's rank, of every elemental type of the pet's rank.
    const List<std::uint32_t> sameRank =
        PetTrainItemConfigTool::GetItemIds(petRank, static_cast<int>(toCfg->Rank));
    SandbagItemSelectUI::Instance().Show(
        {this, [this, sameRank](std::uint32_t id) { return id != toItemId && sameRank.Contains(id); }},
        {this, [this](std::uint32_t id) {
             fromItemId = id;
             count = 1;
             refreshFromToItem();
             refreshCountContainer();
         }});
}

std::uint32_t SandbagConvertUI::Held() const {
    return ItemMgr::Instance().GetItemNumber(fromItemId);
}

// Keeps the count between 1 and the number held. With 7 held, a step up from 7 wants 8 and stays
// at 7; a step down from 1 wants 0 and stays at 1. Without a source the count is 0.
void SandbagConvertUI::ChangeCount(int step) {
    const int wanted = count + step;
    const int held = static_cast<int>(Held());
    count = fromItemId == 0 ? 0 : (wanted < 1 ? 1 : std::min(wanted, held));
    refreshFromToItem();
    refreshCountContainer();
}

void SandbagConvertUI::SetMaxCount() {
    count = fromItemId == 0 ? 0 : static_cast<int>(Held());
    refreshFromToItem();
    refreshCountContainer();
}

void SandbagConvertUI::refreshFromToItem() {
    // Looked up afresh on every redraw, so a source id of 0 also clears the config, and
    // refreshCountContainer then shows no price.
    fromCfg = fromItemId == 0 ? nullptr : ItemConfigMgr::Instance().GetConfig(fromItemId);
    if (fromCfg) {
        fromItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, fromItemId, 1));
        fromItemWidget->SetNumberString(Format("X{0}", count));
        fromItemNameLabel->SetText(fromCfg->Name);
    } else {
        fromItemWidget->Clear();
        fromItemNameLabel->SetText(MsgCfgTool::GetMessage("SandbagConvertUI_1"));
    }
    if (toCfg) {
        toItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, toItemId, 1));
        // Both sides show the same count, as the exchange is one for one.
        toItemWidget->SetNumberString(Format("X{0}", count));
        toItemNameLabel->SetText(toCfg->Name);
    }
}

void SandbagConvertUI::refreshCountContainer() {
    // Stays 0 without a source. Otherwise it is count times the fee, so 4 items at a fee of 10
    // cost 40; OnConvert compares the balance with this stored value.
    costDiamond = 0;
    if (fromCfg) {
        countLabel->SetText(Format("{0}/{1}", count, Held()));
        costDiamond = static_cast<std::uint32_t>(count) * FeeOf(*fromCfg);
    } else {
        countLabel->SetText("0/0");
    }
    diamondLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ItemSynthesisLeftContainer_0", costDiamond));
}

void SandbagConvertUI::OnConvert() {
    // Tested before the price, because with no source the price is 0 and the diamond test would
    // pass. A balance equal to the price is enough.
    if (count == 0) {
        ShowOk("SandbagConvertUI_0");
    } else if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < costDiamond) {
        ShowOk("LackDiamond");
    } else {
        PetTrainMgr::Instance().ConvertSandbag(fromItemId, toItemId, static_cast<std::uint32_t>(count));
    }
}

// The held number is read again instead of being taken from the event. When the source is used up
// it is dropped, while the target stays selected. Otherwise the count is fitted: 5 chosen with 3
// left becomes 3. The zero case must be split off first, since std::clamp needs an upper bound no
// lower than 1.
void SandbagConvertUI::onItemChange() {
    const std::uint32_t held = Held();
    if (held == 0) {
        fromItemId = 0;
        count = 0;
    } else {
        count = std::clamp(count, 1, static_cast<int>(held));
    }
    refreshFromToItem();
    refreshCountContainer();
}

}  // namespace wm
