/*
 * Shows what exchanging one rune would give and carries it out on request. `Show` stores the rune
 * and its position; `OnPreOpen` then asks the server for a preview with that position.
 * `OnPreviewRes` fills the grid and brings up the convert button, whose click sends the same
 * position again as the real request. `OnExchangeRes` hands the yield to the reward window and
 * hides this one. Replies are listened for only while the window is open.
 */
#include "runes/windows/rune_convert_new_ui.h"

#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/windows/reward_ui.h"
#include "net/net_mgr.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/pets/rune_upgrade.pb.h"
#include "runes/rune_tool.h"
#include "runes/widgets/rune_widget.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 50;

}  // namespace

WM_WINDOW(RuneConvertNewUI);

void RuneConvertNewItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    // The reward widget is built on the cell's own node, so the cell adds no node of its own.
    rewardWidget = MakeRef<RewardItemWidget>(parentGO);
}

void RuneConvertNewItemWidget::Clear() {
    IGridItemValue::Clear();
    rewardWidget->Clear();
}

void RuneConvertNewItemWidget::Refresh(const MSG::MsgItemNumberInfo& item) {
    rewardWidget->ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item.itemId, item.itemNumber));
}

void RuneConvertNewItemWidget::RefreshGold(std::uint32_t amount) {
    // Gold is told apart by its reward type, so the item id stays 0.
    rewardWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, amount));
}

void RuneConvertNewItemWidget::RefreshRune(const Ref<MSG::MsgRuneDataInfo>& rune) {
    rewardWidget->ShowRune(rune);
}

void RuneConvertNewUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    nameLabel = Bind<Label>("RuneContainer/NameLabel");
    runeWidget = MakeRef<RuneWidget>(BindNode("RuneContainer/RuneButton"), nullptr, false);
    itemGrid = MakeRef<UIGridTemplate<std::uint32_t, RuneConvertNewItemWidget>>(
        Bind<Grid>("ConvertItemContainer/NewScrollView/Grid"),
        BindNode("ConvertItemContainer/NewScrollView/DuskItemWidget"));
    // The id of the exchange reply is handed over along with the click handler. The node is kept
    // because the rest of the code only switches the button on and off.
    convertButton =
        UILogicToolMgr::Instance()
            .SetButtonEvent_MsgCallbackResumeNormal(
                parentGO, "ConvertButton", {this, &RuneConvertNewUI::OnExchange}, MSG_RUNE_EXCHANGE_RES)
            ->GetNode();
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void RuneConvertNewUI::Show(const Ref<MSG::MsgRuneDataInfo>& rune, const MSG::MsgRunePosInfo& pos) {
    if (!rune || !CheckLoadResource()) {
        return;
    }
    runeDataInfo = rune;
    // The position is copied, so it stays valid for both requests whatever the caller does with
    // its own. It is set before the window is made visible, as `OnPreOpen` reads it.
    runePosInfo = MakeRef<MSG::MsgRunePosInfo>(pos);
    nameLabel->SetText(RuneTool::GetRuneName(*rune));
    runeWidget->Refresh(rune);
    // The button stays hidden and the grid empty until the preview is in, so nothing can be
    // exchanged on the strength of the previous rune's yield.
    convertButton->SetActive(false);
    itemGrid->RemoveAll();
    SetVisible(true);
}

void RuneConvertNewUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Only a rune is converted: no request goes out without one.
    if (!runePosInfo) {
        SetVisible(false);
        return;
    }
    NetMgr& net = NetMgr::Instance();
    // Both handlers are in place before the request goes out, so its reply finds them.
    net.RegMsgAction(MSG_RUNE_EXCHANGE_PREVIEW_RES, this, &RuneConvertNewUI::OnPreviewRes);
    net.RegMsgAction(MSG_RUNE_EXCHANGE_RES, this, &RuneConvertNewUI::OnExchangeRes);
    MSG::MsgRuneExchangePreviewReq request;
    request.posInfo = runePosInfo;
    net.SendMsg(MSG_RUNE_EXCHANGE_PREVIEW_REQ, request);
}

void RuneConvertNewUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Drops both handlers at once; a reply that comes after closing no longer reaches this window.
    NetMgr::Instance().UnRegMsgActions(this);
}

void RuneConvertNewUI::OnPreviewRes(Ref<MSG::MsgRuneExchangePreviewRes> reply) {
    // Without a yield the grid stays empty and the button hidden, which leaves closing as the one
    // way on.
    if (!reply->exchangedInfo) {
        return;
    }
    const MSG::MsgRuneExchangedInfo& yield = *reply->exchangedInfo;
    itemGrid->RemoveAll();
    std::uint32_t place = 0;
    // Key and name come from the same counter, which moves on with each cell. The changed rune,
    // two items and gold get "0000" to "0003"; the leading zeros keep the names in that order when
    // compared as text, also past nine.
    const auto addCell = [&]() {
        const Ref<RuneConvertNewItemWidget> cell = itemGrid->Add(place, MakeRef<RuneConvertNewItemWidget>());
        cell->SetName(Format("{0:D4}", place++));
        return cell;
    };
    addCell()->RefreshRune(yield.changedRuneData);
    for (const Ref<MSG::MsgItemNumberInfo>& item : yield.getItemInfo) {
        addCell()->Refresh(*item);
    }
    // A yield of no gold gets no cell, rather than one showing 0.
    if (yield.getGold != 0) {
        addCell()->RefreshGold(yield.getGold);
    }
    itemGrid->RePositionNow();
    itemGrid->SpringBeginDefault(kSpringStrength);
    // Comes last, once the player can see what the exchange gives.
    convertButton->SetActive(true);
}

// Sends the position the preview was asked with, so request and preview are about the same rune.
void RuneConvertNewUI::OnExchange() {
    MSG::MsgRuneExchangeReq request;
    request.posInfo = runePosInfo;
    NetMgr::Instance().SendMsg(MSG_RUNE_EXCHANGE_REQ, request);
}

void RuneConvertNewUI::OnExchangeRes(Ref<MSG::MsgRuneExchangeRes> reply) {
    // A reply without a yield shows no reward and leaves the window open.
    if (!reply->exchangedInfo) {
        return;
    }
    const MSG::MsgRuneExchangedInfo& yield = *reply->exchangedInfo;
    RewardList rewards;
    for (const Ref<MSG::MsgItemNumberInfo>& item : yield.getItemInfo) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->itemId, item->itemNumber));
    }
    if (yield.getGold != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, yield.getGold));
    }
    // The changed rune goes along as an argument of its own, since the list holds just items and
    // gold.
    RewardUI::Instance().ShowRewardUI(rewards, yield.changedRuneData, false);
    SetVisible(false);
}

}  // namespace wm
