/*
 * Builds chat requests in two steps: a common base with channel, kind, time and sender, then the
 * one field that the caller's kind of message needs. The two share functions do both steps and
 * send the result through NetMgr, while text messages take only the base from here. A last
 * function works the other way and turns a received message into label text.
 */
#include "social/chat/chat_tool.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "core/time_tool.h"
#include "engine/base/checked.h"
#include "hotupdate/il_object_model.h"
#include "net/net_mgr.h"
#include "pets/pet_tool.h"
#include "protocol/activity/chat.pb.h"
#include "social/chat/chat_mgr.h"
#include "world/players/player_mgr.h"

namespace wm::ChatTool {
namespace {

constexpr std::uint32_t kHeadImageValue = 3;

// The type and method names are strings, so the compiler does not notice when they stop matching
// their targets. The template argument sets the type each value is read as.
Ref<MSG::MsgTalkPlayerInfo> VestSender() {
    auto sender = MakeRef<MSG::MsgTalkPlayerInfo>();
    const ILObjectModel values = ILObjectModel::GetSingleInstance("TRVX.TRVXValueMgr", false);
    const ILObjectModel player = ILObjectModel::GetSingleInstance("TRVX.TRVXPlayerMgr", false);
    sender->headImage = values.GetMethodReturn<std::uint32_t>("GetValuenumber", kHeadImageValue, 0U);
    sender->lv = values.GetMethodReturn<std::uint32_t>("GetLv");
    sender->playerId = player.GetMethodReturn<std::uint64_t>("GetDBID");
    sender->playerName = player.GetMethodReturn<std::string>("GetPlayerName");
    return sender;
}

Ref<MSG::MsgTalkPlayerInfo> OwnSender() {
    const PlayerMgr& player = PlayerMgr::Instance();
    auto sender = MakeRef<MSG::MsgTalkPlayerInfo>();
    sender->playerId = player.GetDBID();
    sender->headImage = player.GetHeadImage();
    sender->lv = static_cast<std::uint32_t>(player.GetLevel());
    sender->playerName = player.GetRoleName();
    return sender;
}

}  // namespace

Ref<MSG::MsgTalkSendMsgReq> CreateMsgBaseTalk(eChatChannalType channel, eChatTalkType talkType,
                                              std::uint64_t targetPlayerId) {
    auto request = MakeRef<MSG::MsgTalkSendMsgReq>();
    auto talk = MakeRef<MSG::MsgTalkContent>();
    talk->type = channel;
    talk->chatTalkType = talkType;
    talk->time = Truncate<std::uint32_t>(TimeTool::GetCurrentTime());
    talk->srcPlayerInfo = Edition::IsVest() ? VestSender() : OwnSender();
    // On other channels the argument is dropped: a target of 42 passed with eCCT_ThisServer never
    // reaches the message.
    if (channel == eCCT_Whipser) {
        talk->targetPlayerId = targetPlayerId;
    }
    // The request refers to the same content object, so callers can still fill in the body through
    // request->talkContent.
    request->talkContent = talk;
    return request;
}

void SharePetInfo(const Ref<MSG::MsgPetInfo>& pet) {
    if (!pet) {
        return;
    }
    const Ref<MSG::MsgTalkSendMsgReq> request = CreateMsgBaseTalk(eCCT_ThisServer, eCTT_Pet, 0);
    request->talkContent->msgPetInfo = pet;
    NetMgr::Instance().SendMsg(MSG_TALK_SEND_MSG_REQ, request);
}

void ShareItemId(std::uint32_t itemId) {
    // An unknown id ends here without a hint, before a request is built.
    if (!ItemConfigMgr::Instance().GetConfig(itemId)) {
        return;
    }
    const Ref<MSG::MsgTalkSendMsgReq> request = CreateMsgBaseTalk(eCCT_ThisServer, eCTT_Item, 0);
    request->talkContent->itemId = itemId;
    NetMgr::Instance().SendMsg(MSG_TALK_SEND_MSG_REQ, request);
}

std::string HandleChatLabel(const MSG::MsgTalkContent& talk) {
    // Without a pet the text goes out unchanged. With one, the template gets the text as its first
    // argument and the pet's name as its second.
    if (!talk.msgPetInfo) {
        return talk.talkContent;
    }
    return Format(MsgCfgTool::GetMessage("ChatTool_2"), talk.talkContent,
                  PetTool::GetPetName(talk.msgPetInfo, false));
}

}  // namespace wm::ChatTool
