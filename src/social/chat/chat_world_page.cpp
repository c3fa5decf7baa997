/*
 * Runs the world channel's page, where a number of sends are free, later ones cost diamonds, and a
 * wait follows each send. ChatMgr's count of sends drives the labels through OnTalkInfo, and a
 * tick each second swaps the send button for a countdown. Both sources are followed only between
 * OnPreOpen and OnPreClose.
 */
#include "config/const_value_config.h"
#include "core/edition.h"
#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/controls/input_field.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_pages.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

std::uint32_t FreeSends() {
    return ConstValueTool::GetUInValue("ChatWorldChannelFreeCnt");
}

std::uint32_t DiamondCost() {
    return ConstValueTool::GetUInValue("ChatWorldChannelCostDiamond");
}

bool IsFreeSendLeft() {
    // Strictly less: with 5 free sends, counts 0 to 4 leave one over and a count of 5 does not.
    return ChatMgr::Instance().GetWorldTalkCnt() < FreeSends();
}

}  // namespace

ChatWorldUIModule::ChatWorldUIModule(Handle<Node> node)
    : ChatCommonUIModule(std::move(node), eCCT_CrossServer) {
    chatSendContainer = MakeRef<ChatSendContainer>(
        BindNode("SendContainer"), Action<Handle<InputField>>{this, &ChatWorldUIModule::onSendButtonClicked});
    costDiamondLabel = Bind<Label>("LimitContainer/DiamondContainer/ConsumptionLabel/NumberLabel");
    leftSecondLabel = Bind<Label>("SendContainer/LimitButton/NewLabel");
    freeNumberLabel = Bind<Label>("LimitContainer/NumberContainer/FreeLabel/NumberLabel");
    limitButton = BindNode("SendContainer/LimitButton");
    sendButton = BindNode("SendContainer/SendButton");
    numberContainerWidget = BindNode("LimitContainer/NumberContainer");
    diamondContainerWidget = BindNode("LimitContainer/DiamondContainer");
}

void ChatWorldUIModule::OnPreOpen() {
    ChatCommonUIModule::OnPreOpen();
    ChatMgr::Instance().OnTalkInfoAction.Add(this, &ChatWorldUIModule::OnTalkInfo);
    TimeMgr::Instance().RegisterTimeModule(this);
    // Fills the labels at once, as the count may have changed while the page was hidden and not
    // subscribed.
    OnTalkInfo();
}

void ChatWorldUIModule::OnPreClose() {
    ChatCommonUIModule::OnPreClose();
    ChatMgr::Instance().OnTalkInfoAction.Remove(this, &ChatWorldUIModule::OnTalkInfo);
    // Runs on every hide, tab changes included, so an unsent draft does not survive leaving the
    // page.
    chatSendContainer->Clear();
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ChatWorldUIModule::OnTalkInfo() {
    const std::uint32_t free = FreeSends();
    const std::uint32_t sent = ChatMgr::Instance().GetWorldTalkCnt();
    costDiamondLabel->SetText(Format("{0}", DiamondCost()));
    // Both numbers are unsigned, so a plain subtraction would wrap once more was sent than is
    // free. With 5 free and 7 sent the label reads (0/5).
    freeNumberLabel->SetText(Format("({0}/{1})", sent < free ? free - sent : 0, free));
    numberContainerWidget->SetActive(IsFreeSendLeft());
    diamondContainerWidget->SetActive(!IsFreeSendLeft());
    // Called by hand so that the buttons are right immediately and not only at the next tick.
    OnTimeEvent(eTimeEventType::eTET_Second);
}

int ChatWorldUIModule::GetLeftSeconds() {
    // Read once and then kept; only a value of zero or less is looked up again.
    if (needWaitingSeconds <= 0) {
        needWaitingSeconds = ConstValueTool::GetFloatValue("ChatWorldChannelWaitSeconds");
    }
    const double left = needWaitingSeconds - (Time::Now() - lastTime);
    // Rounds down, and the last fraction of a second counts as over: with a wait of 10, 3.4
    // seconds gone give 6, and 9.2 gone give 0.
    return left >= 1 ? Truncate<int>(left) : 0;
}

void ChatWorldUIModule::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    const int left = GetLeftSeconds();
    // Exactly one of the two buttons shows, since GetLeftSeconds never goes below 0.
    limitButton->SetActive(left > 0);
    sendButton->SetActive(left == 0);
    if (left > 0) {
        leftSecondLabel->SetText(Format("{0}s", left));
    }
}

void ChatWorldUIModule::onSendButtonClicked(Handle<InputField> input) {
    const std::string text = input->Value();
    if (!Edition::IsVest()) {
        if (IsBelowChannelLevel("ChatWorldChannelLevel", "ChatUI_WorldChannelLevel")) {
            return;
        }
        if (!CheckIsCanSendTalkMsg(text)) {
            return;
        }
        // The balance is only compared here, nothing is deducted. At a cost of 10, holding 10 is
        // enough and 9 is not. The refusals in this block leave the typed text in the field.
        if (!IsFreeSendLeft() &&
            CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < DiamondCost()) {
            HintsUI::Instance().ShowByMsgId("LackDiamond");
            return;
        }
    }
    // Set before OnTalkInfo below, which reads it through GetLeftSeconds and so starts the
    // countdown with this click.
    lastTime = Time::Now();
    SendTalkMsg(text, eCCT_CrossServer, 0);
    input->SetValue({});
    OnTalkInfo();
}

}  // namespace wm
