/*
 * A window that exchanges one item for another by a synthesis row and compares what is held of the
 * new item with what is needed. `Show` stores the row and the need, and `Refresh` draws everything
 * from them and from the bag. It runs again when the count changes, when items are synced and when
 * a synthesis is reported. `OnConvert` checks the exchange and passes it to `ItemMgr`, whose
 * report comes back to `OnSynthesisItemAction`.
 */
#include "items/craft/fragment_switch_ui.h"

#include <algorithm>

#include "config/item_config.h"
#include "engine/gui/label.h"
#include "items/craft/exchange_pane.h"
#include "items/craft/item_exchange_config.h"
#include "items/item_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

WM_WINDOW(FragmentSwitchUI);

void FragmentSwitchUI::Show(Ref<ItemSynthesisConfig> row, std::uint32_t need) {
    if (!row || !CheckLoadResource()) {
        return;
    }
    // Never empty from here on, which `Refresh` and `OnConvert` rely on: they follow it unchecked.
    // It is set before the window is made visible, so the first picture is already this row's.
    synthesisConfig = std::move(row);
    needToSwitchCount = need;
    Refresh();
    SetVisible(true);
}

void FragmentSwitchUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    exchange =
        MakeRef<ExchangePane>(BindNode("LeftContainer"), [this] { Refresh(); }, [this] { OnConvert(); });
    leftItemName = Bind<Label>("LeftContainer/TopContainer/ItemNameLabel1");
    rightItemName = Bind<Label>("LeftContainer/TopContainer/ItemNameLabel2");
    needItemWidget =
        MakeRef<RewardItemWidget>(BindNode("LeftContainer/DownContainer/NeedBody/RwdItemWidget"));
    fragmentNeedLabel = Bind<Label>("LeftContainer/DownContainer/NeedBody/ExpendLabel");
    CloseOnClick("BgContainer/BackBgSperite/CloseButton");
}

void FragmentSwitchUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ItemMgr::Instance().OnSynthesisItemAction.Add(this, &FragmentSwitchUI::OnSynthesisItemAction);
    // Each handler added here is removed in `OnPreClose`; a new one needs its pair there, or it
    // would go on being called for a closed window.
    ItemMgr::Instance().OnItemSyncAction.Add(this, &FragmentSwitchUI::Refresh);
}

void FragmentSwitchUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ItemMgr::Instance().OnSynthesisItemAction.RemoveAll(this);
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

void FragmentSwitchUI::Refresh() {
    const ItemSynthesisConfig& row = *synthesisConfig;
    // First, because `ShowItems` and `ShownNumber` use the count that it settles. With a ratio of
    // 5 to 2, 17 held and a count of 3, the sides show 15 and 6.
    exchange->Recount(row);
    const auto newCount = static_cast<std::uint32_t>(std::max(row.ConvertRatio.second, 0));
    exchange->ShowItems(
        row, MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row.NewItemId, exchange->ShownNumber(newCount)));
    leftItemName->SetText(ItemConfigMgr::GetItemName(row.OldItemId));
    rightItemName->SetText(ItemConfigMgr::GetItemName(row.NewItemId));

    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(row.NewItemId);
    needItemWidget->ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row.NewItemId, needToSwitchCount));
    // Holding exactly the need counts as enough: 10 of 10 takes "FragmentSwitchUI_3", 9 of 10
    // takes "FragmentSwitchUI_4".
    fragmentNeedLabel->SetText(MsgCfgTool::GetMsgCfgFormat(
        held < needToSwitchCount ? "FragmentSwitchUI_4" : "FragmentSwitchUI_3", held, needToSwitchCount));
}

void FragmentSwitchUI::OnConvert() {
    const ItemSynthesisConfig& row = *synthesisConfig;
    const ItemMgr& bag = ItemMgr::Instance();
    // The count is 0 when the last `Recount` found too few for a single exchange. The next test
    // reads the bag again, as it may have changed since, and multiplies in 64 bits so that a large
    // count cannot wrap and pass.
    if (exchange->Count() < 1) {
        HintsUI::Instance().ShowByMsgId("FragmentSwitchUI_0");
    } else if (bag.GetItemNumber(row.OldItemId) < std::int64_t{exchange->Count()} * row.ConvertRatio.first) {
        HintsUI::Instance().ShowByMsgId("PetLogicTool_5");
    } else if (!bag.IsContain(row.NewItemId)) {
        HintsUI::Instance().ShowString(MsgCfgTool::GetMsgByMsgId("FragmentSwitchUI_2") +
                                       ItemConfigMgr::GetItemName(row.NewItemId));
    } else {
        bag.SynthesisItemReq(row.ID, exchange->Count());
    }
}

void FragmentSwitchUI::OnSynthesisItemAction(std::uint32_t cfgId, std::uint32_t number) {
    // Looked up by the reported id, so the hint names the item of that synthesis, whichever row
    // the window shows.
    const Ref<ItemSynthesisConfig> row = ItemSynthesisConfigMgr::Instance().GetConfig(cfgId);
    if (!row) {
        return;
    }
    HintsUI::Instance().ShowString(Format("{0}{1} * {2}{3}", MsgCfgTool::GetMsgByMsgId("FragmentSwitchUI_5"),
                                          row->NewItemName, number,
                                          MsgCfgTool::GetMsgByMsgId("FragmentSwitchUI_6")));
    // Before `Refresh`, so that the next exchange starts from 1 and not from the count just used;
    // `Recount` still lowers it to 0 if the bag allows none.
    exchange->ResetCount();
    Refresh();
}

}  // namespace wm
