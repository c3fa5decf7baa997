/*
 * Runs the lottery's line board: line rewards to claim, a grid of numbers, and two buttons that
 * reset the rewards or move the numbers at a cost in diamonds. The widgets are created with the
 * controls and filled from LotteryMgr before opening and when one of its three events fires while
 * the window is open. Clicks do not change the board locally; they lead to a request, and the
 * display follows when the manager announces new data. Lines and cells count from 0 in the code
 * but from 1 in the node names.
 */
#include "activities/lottery/lottery_line_ui.h"

#include "activities/lottery/lottery_line_reward_config.h"
#include "activities/lottery/lottery_mgr.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "net/net_mgr.h"
#include "protocol/activity/lottery.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

const Vec3 kWindowPlace{0, -50, 0};

// Shows the hint itself, so callers just return on true. Owning exactly the cost is enough: 50
// diamonds against a cost of 50 gives false.
bool IsDiamondShort(std::uint32_t cost) {
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) >= cost) {
        return false;
    }
    HintsUI::Instance().ShowByMsgId("LackDiamond");
    return true;
}

// The request is built and sent inside the message box's callback, so the call itself sends
// nothing. The cost only fills in the question's text and is not put into the message.
template <class Request>
void AskThenSend(std::string_view question, std::uint32_t cost, MsgTypes type) {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat(question, cost),
                                          [type] { NetMgr::Instance().SendMsg(type, Request()); });
}

}  // namespace

LotteryLineRewardWidget::LotteryLineRewardWidget(Handle<Node> node, std::uint32_t line)
    : UIView(std::move(node)), unIndex(line) {
    // The reward widget sits on this view's own node, so a click on the reward is the click that
    // claims the line.
    rewardWidget = MakeRef<RewardItemWidget>(parentGO);
    rewardWidget->SetBtnClick({this, [this] { OnClaimClick(); }});
    markSprite = Bind<Sprite>("MarkSprite");
}

// A reward row that is missing or empty leaves the line blank.
void LotteryLineRewardWidget::ShowRewardItem(const Ref<MSG::MsgLotteryRewardInfo>& info) {
    const Ref<LotteryLineRewardConfig> row = LotteryLineRewardConfigMgr::Instance().GetConfig(info->cfgId);
    if (!row) {
        return;
    }
    // Kept for OnClaimClick, which ignores a line that is already claimed.
    isGet = info->isGetRwd;
    const auto rewards = row->rwdCfgMgr.GetRewardItemList();
    // A claimed line shows the mark in place of its reward. Of a row with several rewards only the
    // first is shown.
    if (isGet || rewards.empty()) {
        rewardWidget->Clear();
    } else {
        rewardWidget->ShowRewardItem(rewards.front());
    }
    markSprite->GetNode()->SetActive(isGet);
}

void LotteryLineRewardWidget::OnClaimClick() {
    if (isGet) {
        return;
    }
    // Tested before sending, so an incomplete line gets its hint without a round trip to the
    // server.
    if (!LotteryMgr::Instance().IsLineComplete(unIndex)) {
        HintsUI::Instance().ShowByMsgId("LotteryLineUI_NoLineCantGetReward");
        return;
    }
    // isGet is left as it is here; the line looks unclaimed until ShowRewardItem receives an
    // updated info.
    MSG::MsgLotteryGetRewardReq request;
    request.rwdIndex = unIndex;
    NetMgr::Instance().SendMsg(MSG_LOTTERY_GET_REWARD_REQ, request);
}

LotteryLineNumberWidget::LotteryLineNumberWidget(Handle<Node> node, std::uint32_t cell)
    : UIView(std::move(node)), unIndex(cell) {
    haveSprite = Bind<Sprite>("HaveSprite");
    numberLabel = Bind<Label>("NumberLabel");
}

// The number is written whether or not it has been drawn; the sprite alone tells the two apart.
void LotteryLineNumberWidget::SetNumber(bool drawn, std::uint32_t number) {
    isHave = drawn;
    unNumber = number;
    haveSprite->GetNode()->SetActive(drawn);
    numberLabel->SetText(std::to_string(number));
}

WM_WINDOW(LotteryLineUI);

void LotteryLineUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    resetCostLabel = Bind<Label>("ResetButton/CostDiamonWidget/NumberLabel");
    movingCostLabel = Bind<Label>("MovingButton/CostDiamonWidget/NumberLabel");
    // Emptied first, so that a repeated setup keeps no widgets bound to earlier nodes.
    lineRwdWidgetDict.clear();
    for (std::uint32_t line = 0; line < eLC_RwdCnt; ++line) {
        lineRwdWidgetDict.Set(
            line, MakeRef<LotteryLineRewardWidget>(
                      BindNode(Format("RightContainer/RwdContainer/RwdItemWidget{0}", line + 1)), line));
    }
    lineNumberWidgetDict.clear();
    for (std::uint32_t cell = 0; cell < eLC_NumberCnt; ++cell) {
        lineNumberWidgetDict.Set(
            cell, MakeRef<LotteryLineNumberWidget>(
                      BindNode(Format("RightContainer/NumberContainer/NumberWidget{0}", cell + 1)), cell));
    }
    CloseOnClick("CloseButton");
    OnClick("ResetButton", [this] { OnResetClick(); });
    OnClick("MovingButton", [this] { OnMovingClick(); });
}

void LotteryLineUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    LotteryMgr& lottery = LotteryMgr::Instance();
    // These three subscriptions are paired with the removals in OnPreClose. Without them a closed
    // window would go on refreshing, and each reopening would add another set.
    lottery.OnInfoUpdateAction.Add(this, [this] {
        RefreshLines();
        RefreshNumbers();
    });
    // A reset concerns only the rewards and a move only the numbers, so each event refreshes its
    // own half of the board.
    lottery.OnResetRewardAction.Add(this, &LotteryLineUI::RefreshLines);
    lottery.OnMoveingNumberAction.Add(this, &LotteryLineUI::RefreshNumbers);
    resetCostLabel->SetText(std::to_string(ConstValueTool::GetUInValue("Lottery_Reset_LineReward")));
    movingCostLabel->SetText(std::to_string(ConstValueTool::GetUInValue("Lottery_MoveNumber_LineReward")));
    RefreshLines();
    RefreshNumbers();
    parentGO->SetLocalPosition(kWindowPlace);
}

void LotteryLineUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    // Repeats the placement from OnPreOpen, so the window stands at kWindowPlace even if opening
    // it has moved it.
    parentGO->SetLocalPosition(kWindowPlace);
}

void LotteryLineUI::OnPreClose() {
    TBaseUI::OnPreClose();
    LotteryMgr& lottery = LotteryMgr::Instance();
    lottery.OnInfoUpdateAction.RemoveAll(this);
    lottery.OnResetRewardAction.RemoveAll(this);
    lottery.OnMoveingNumberAction.RemoveAll(this);
}

// Indexes beyond the board are the server's mistake and are passed over.
void LotteryLineUI::RefreshLines() {
    for (const auto& [line, info] : LotteryMgr::Instance().GetLotteryRewardInfoDict()) {
        if (const Ref<LotteryLineRewardWidget> widget = lineRwdWidgetDict.Get(line)) {
            widget->ShowRewardItem(info);
        }
    }
}

void LotteryLineUI::RefreshNumbers() {
    // Nothing is blanked beforehand, so a cell that the dictionary lacks keeps what it showed
    // last.
    for (const auto& [cell, info] : LotteryMgr::Instance().GetLotteryNumberInfoDict()) {
        if (const Ref<LotteryLineNumberWidget> widget = lineNumberWidgetDict.Get(cell)) {
            widget->SetNumber(info->isGet, info->number);
        }
    }
}

void LotteryLineUI::OnResetClick() {
    const std::uint32_t cost = ConstValueTool::GetUInValue("Lottery_Reset_LineReward");
    // Comes before the question, so a player who cannot pay is not asked to confirm.
    if (IsDiamondShort(cost)) {
        return;
    }
    AskThenSend<MSG::MsgLotteryResetRewardReq>("LotteryLineUI_ConfirmReset", cost,
                                               MSG_LOTTERY_RESET_REWARD_REQ);
}

void LotteryLineUI::OnMovingClick() {
    int drawn = 0;
    for (const auto& [cell, info] : LotteryMgr::Instance().GetLotteryNumberInfoDict()) {
        drawn += info->isGet ? 1 : 0;
    }
    // Exactly kMostDrawnToMove drawn numbers still pass. This test precedes the one for diamonds,
    // so a player who fails both sees only this hint.
    if (drawn > kMostDrawnToMove) {
        HintsUI::Instance().ShowByFormatMsgId("LotteryLineUI_MoveOverNumber", kMostDrawnToMove);
        return;
    }
    const std::uint32_t cost = ConstValueTool::GetUInValue("Lottery_MoveNumber_LineReward");
    if (IsDiamondShort(cost)) {
        return;
    }
    AskThenSend<MSG::MsgLotteryMovingNumberReq>("LotteryLineUI_ConfirmMoveNumber", cost,
                                                MSG_LOTTERY_MOVING_NUMBER_REQ);
}

}  // namespace wm
