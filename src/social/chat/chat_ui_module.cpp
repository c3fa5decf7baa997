/*
 * Gives every chat page its show and hide sequence and its way of sending text, and wraps the
 * input line with its button. A click hands the input field to the owning page, which decides what
 * to send and when to clear it. Text then passes the client's checks, gets its base message from
 * ChatTool and leaves through NetMgr.
 */
#include "social/chat/chat_ui_module.h"

#include "activities/welfare/invite_reward_mgr.h"
#include "config/forbidden_text_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/edition.h"
#include "core/time_tool.h"
#include "engine/base/clock.h"
#include "engine/gui/controls/input_field.h"
#include "net/net_mgr.h"
#include "protocol/activity/chat.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_tool.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

bool ContainsOwnInviteCode(const std::string& text) {
    const std::string& code = InviteRewardMgr::Instance().GetPlayerInviteCode();
    // The empty test matters: find returns 0 for an empty string, so without it a player who has
    // no code yet could not send anything.
    return !code.empty() && text.find(code) != std::string::npos;
}

}  // namespace

void IChatUIModule::SetVisible(bool visible) {
    if (visible) {
        // The Pre hooks run while IsVisible still gives the old state.
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
    // The flag is captured by value, so a quick hide and show still runs both later hooks, each
    // for its own call.
    CoDelegator::DelayFrameAction({this, [this, visible] {
                                       if (visible) {
                                           OnAfterOpen();
                                       } else {
                                           OnAfterClose();
                                       }
                                   }});
}

int IChatUIModule::getChatMaxLength() {
    return eCDD_Max_Chat_Length;
}

bool IChatUIModule::CheckIsCanSendTalkMsg(const std::string& text) {
    HintsUI& hints = HintsUI::Instance();
    if (text.empty()) {
        hints.ShowByMsgId("ChatUI_Empty");
        return false;
    }
    if (ForbiddenTextTool::IsContainsForbiddenText(text, false)) {
        hints.ShowByMsgId("ContainsForbiddenText");
        return false;
    }
    if (Edition::IsVest() && ContainsOwnInviteCode(text)) {
        hints.ShowByMsgId("ChatUI_NoPlayerInviteCode");
        return false;
    }
    // The size counts bytes, and a text that just reaches the limit is already refused.
    if (static_cast<int>(text.size()) >= getChatMaxLength()) {
        hints.ShowByMsgId("ChatUI_TooLong");
        return false;
    }
    // After a send at 100.0, a try at 102.0 is refused and one at 102.1 passes. The time belongs
    // to one page, so sending on another page does not delay this one.
    if (Time::Now() - lastSendTime <= kSendSpacing) {
        hints.ShowByMsgId("ChatUI_TooFrequency");
        return false;
    }
    if (const std::uint32_t banLeft = ChatMgr::Instance().GetBanTalkLeftTime(); banLeft != 0) {
        MessageBoxUI::Instance().ShowMsgBoxUI(
            eMessageBoxType::eMBT_Ok,
            MsgCfgTool::GetMsgCfgFormat("ChatUI_BanChat", TimeTool::SecondsToChineseDesc(banLeft)));
        return false;
    }
    return true;
}

bool IChatUIModule::SendTalkMsg(const std::string& text, eChatChannalType channel,
                                std::uint64_t targetPlayerId) {
    if (!CheckIsCanSendTalkMsg(text)) {
        return false;
    }
    const Ref<MSG::MsgTalkSendMsgReq> request =
        ChatTool::CreateMsgBaseTalk(channel, eCTT_Txt, targetPlayerId);
    request->talkContent->talkContent = text;
    NetMgr::Instance().SendMsg(MSG_TALK_SEND_MSG_REQ, request);
    // Stamped only after a send, so a refused text does not lengthen the wait. True means that the
    // request was handed over, not that the server took it.
    lastSendTime = Time::Now();
    return true;
}

ChatSendContainer::ChatSendContainer(Handle<Node> node, Action<Handle<InputField>> onSend)
    : UIView(std::move(node)), onSendButtonAction(std::move(onSend)) {
    chatInput = Bind<InputField>("TalkInput");
    OnClick("SendButton", [this] { onSendButtonAction(chatInput); });
}

void ChatSendContainer::Clear() {
    chatInput->SetValue({});
}

}  // namespace wm
