#include "social/chat/chat_pages.h"

#include "config/const_value_config.h"
#include "core/edition.h"
#include "engine/gui/controls/input_field.h"
#include "hotupdate/il_object_model.h"
#include "protocol/activity/broadcast.pb.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/world/player_info.pb.h"
#include "social/broadcast/brocast_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_rows.h"
#include "social/chat/private_chat_container.h"
#include "social/friends/friend_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr float kSystemSpring = 50;

}  // namespace

bool IsJoinConsortia() {
    return ILObjectModel::GetSingleInstance("ConsortiaCommonModule").GetMethodReturn<bool>("IsJoinConsortia");
}

bool IsBelowChannelLevel(const std::string& levelRow, const std::string& hintKey) {
    if (Edition::IsVest()) {
        return false;
    }
    // A table without the row sets no gate.
    const Ref<ConstValueConfig> row = ConstValueConfigMgr::Instance().GetConfig(levelRow, false);
    const std::uint32_t level = row ? row->GetUIntValue() : 0;
    if (static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel()) >= level) {
        return false;
    }
    HintsUI::Instance().ShowByFormatMsgId(hintKey, level);
    return true;
}

ChatCommonUIModule::ChatCommonUIModule(Handle<Node> node, eChatChannalType channel)
    : IChatUIModule(std::move(node)), chatChannelType(channel) {
    chatItemContianer = MakeRef<ChatItemContainer>(BindNode("ScrollView"));
}

// A line may come twice under one id, so the rows that stay are told by marking each once: when every row is
// marked, none is stale, and most refreshes find that without a set of the ids.
void ChatCommonUIModule::ShowMessages(const List<Ref<MSG::MsgTalkContent>>& talks) {
    ChatItemContainer::ChatTable& table = chatItemContianer->GetChatTable();
    ++showing;
    int kept = 0;
    bool rowsChanged = false;
    List<Ref<MSG::MsgTalkContent>> newTalks;
    for (const Ref<MSG::MsgTalkContent>& talk : talks) {
        const Ref<ChatCommonItemWidget> row = table.GetValue(talk->chatId);
        if (!row) {
            newTalks.push_back(talk);
            continue;
        }
        kept += row->MarkShown(showing) ? 1 : 0;
        rowsChanged = row->Refresh(talk) || rowsChanged;
    }
    if (kept != table.GetCount()) {
        List<std::string> ids;
        for (const Ref<MSG::MsgTalkContent>& talk : talks) {
            ids.push_back(talk->chatId);
        }
        table.DeleteNoInList(ids);
    }
    const bool bare = newTalks.Count() > ChatItemContainer::kMostWholeAdds;
    for (const Ref<MSG::MsgTalkContent>& talk : newTalks) {
        // The second of two new lines under one id finds the row the first made.
        if (const Ref<ChatCommonItemWidget> row = table.GetValue(talk->chatId)) {
            row->Refresh(talk);
        } else {
            chatItemContianer->Add(talk, bare);
        }
    }
    chatItemContianer->Refresh(rowsChanged, !opening);
}

void ChatCommonUIModule::Refresh() {
    ShowMessages(ChatMgr::Instance().GetTalkContent(chatChannelType));
}

// The frame after this one the page goes back to its start and glides to its end from there; a glide to the
// end begun now would start in that frame too and be stopped before it moved, after measuring every row.
void ChatCommonUIModule::OnPreOpen() {
    IChatUIModule::OnPreOpen();
    opening = true;
    Refresh();
    opening = false;
}

void ChatCommonUIModule::OnAfterOpen() {
    IChatUIModule::OnAfterOpen();
    chatItemContianer->OpenAtEnd();
}

void ChatCommonUIModule::RemoveMsgId(const std::string& chatId) {
    chatItemContianer->GetChatTable().Remove(chatId);
    chatItemContianer->Refresh(false);
}

void ChatCommonUIModule::MeasureRows() {
    chatItemContianer->MeasureRows();
}

ChatServerUIModule::ChatServerUIModule(Handle<Node> node)
    : ChatCommonUIModule(std::move(node), eCCT_ThisServer) {
    chatSendContainer = MakeRef<ChatSendContainer>(
        BindNode("SendContainer"),
        Action<Handle<InputField>>{this, &ChatServerUIModule::onSendButtonClicked});
}

void ChatServerUIModule::OnPreClose() {
    ChatCommonUIModule::OnPreClose();
    chatSendContainer->Clear();
}

void ChatServerUIModule::onSendButtonClicked(Handle<InputField> input) {
    if (IsBelowChannelLevel("ChatThisServerChannelLevel", "ChatUI_ThisServerChannelLevel")) {
        return;
    }
    if (SendTalkMsg(input->Value(), eCCT_ThisServer, 0)) {
        input->SetValue({});
    }
}

ChatConsortiaUIModule::ChatConsortiaUIModule(Handle<Node> node)
    : ChatCommonUIModule(std::move(node), eCCT_Consortia) {
    chatSendContainer = MakeRef<ChatSendContainer>(
        BindNode("SendContainer"),
        Action<Handle<InputField>>{this, &ChatConsortiaUIModule::onSendButtonClicked});
}

void ChatConsortiaUIModule::OnPreClose() {
    ChatCommonUIModule::OnPreClose();
    chatSendContainer->Clear();
}

void ChatConsortiaUIModule::onSendButtonClicked(Handle<InputField> input) {
    if (!IsJoinConsortia()) {
        HintsUI::Instance().ShowByMsgId("ChatUI_ConsortiaLimit");
        return;
    }
    if (SendTalkMsg(input->Value(), eCCT_Consortia, 0)) {
        input->SetValue({});
    }
}

ChatWhipserUIModule::ChatWhipserUIModule(Handle<Node> node)
    : ChatCommonUIModule(std::move(node), eCCT_Whipser) {
    chatSendContainer = MakeRef<ChatSendContainer>(
        BindNode("SendContainer"),
        Action<Handle<InputField>>{this, &ChatWhipserUIModule::onSendButtonClicked});
    privateChatContainer = MakeRef<PrivateChatContainer>(BindNode("PrivateChatContainer"),
                                                         Action<>{this, &ChatWhipserUIModule::Refresh});
}

void ChatWhipserUIModule::Refresh() {
    ShowMessages(ChatMgr::Instance().GetWisperTalkContent(privateChatContainer->GetUserId()));
}

void ChatWhipserUIModule::OnPreOpen() {
    ChatCommonUIModule::OnPreOpen();
    privateChatContainer->SetVisible(true);
}

std::uint64_t ChatWhipserUIModule::GetCurrentWisperUserId() const {
    return IsVisible() ? privateChatContainer->GetUserId() : 0;
}

void ChatWhipserUIModule::ChatWithPlayer(const MSG::MsgProxyPlayerInfoRes& player) {
    ChatWithPlayer(player.playerId);
}

void ChatWhipserUIModule::ChatWithPlayer(std::uint64_t playerId) {
    privateChatContainer->ShowLeastTab();
    privateChatContainer->GetLeastModule().CheckUserId(playerId);
    Refresh();
}

void ChatWhipserUIModule::onSendButtonClicked(Handle<InputField> input) {
    const std::uint64_t partner = privateChatContainer->GetUserId();
    if (partner == 0) {
        HintsUI::Instance().ShowByMsgId("ChatUI_NoSelectWhipserPlayer");
        return;
    }
    if (!FriendMgr::Instance().IsHaveFriend(eFT_Friend, partner)) {
        HintsUI::Instance().ShowByMsgId("ChatUI_FriendCanWisper");
        return;
    }
    if (SendTalkMsg(input->Value(), eCCT_Whipser, partner)) {
        input->SetValue({});
    }
}

ChatSystemUIModule::ChatSystemUIModule(Handle<Node> node) : IChatUIModule(std::move(node)) {
    systemWidgetTable = MakeRef<UITableTemplate<std::string, ChatSystemItemWidget>>(
        Bind<Table>("ScrollView/Table"), BindNode("ScrollView/ChatWidget"));
}

void ChatSystemUIModule::OnPreOpen() {
    IChatUIModule::OnPreOpen();
    Refresh();
    BrocastMgr::Instance().OnBrocastInfoUpdateAction.Add(this, &ChatSystemUIModule::Refresh);
}

void ChatSystemUIModule::OnPreClose() {
    IChatUIModule::OnPreClose();
    BrocastMgr::Instance().OnBrocastInfoUpdateAction.Remove(this, &ChatSystemUIModule::Refresh);
}

void ChatSystemUIModule::Refresh() {
    const BrocastMgr::BrocastList broadcasts = BrocastMgr::Instance().GetBrocastInfoList();
    // Rows are keyed by text: broadcasts that say the same share one row.
    List<std::string> texts;
    for (const Ref<MSG::MsgBrocastInfo>& info : broadcasts) {
        texts.push_back(info->brocastInfo);
    }
    systemWidgetTable->DeleteNoInList(texts);
    for (const Ref<MSG::MsgBrocastInfo>& info : broadcasts) {
        systemWidgetTable->GetOrAdd(info->brocastInfo)->Refresh(info->brocastInfo, info->timeStamp, true);
    }
    systemWidgetTable->RePositionNow();
    systemWidgetTable->SpringBeginDefault(kSystemSpring);
}

}  // namespace wm
