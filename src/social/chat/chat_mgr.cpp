/*
 * Keeps the chat state that the server pushes and tells the views of changes through events.
 * Messages of public channels go to one list per channel, whispers to one list per partner, and
 * both are cut to the history limit. A stored whisper also enters its partner into the recent
 * contacts, as do the server's reply and the ChatWithPlayer calls. Views read the lists through
 * the getters by reference, so what they see changes with the next sync. A disconnect empties
 * everything.
 */
#include "social/chat/chat_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/world/player_info.pb.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// Init makes a list for each of these and nothing removes it, so the loops below may use At. A
// channel added here gets storage, trimming and deletion together. Whispers are absent because
// they are kept by partner.
constexpr std::uint32_t kStoredChannels[] = {eCCT_Arena, eCCT_Team, eCCT_Consortia, eCCT_ThisServer,
                                             eCCT_CrossServer};

// Lets the getters return a reference even when a channel or partner has no list.
const ChatMgr::TalkList kNoTalk;

void TrimToHistory(ChatMgr::TalkList& list) {
    // The oldest messages are at the front: a list of 53 loses its first three.
    while (list.Count() > static_cast<int>(eCCD_Max_Channel_History)) {
        list.RemoveAt(0);
    }
}

Ref<MSG::MsgTalkPlayerInfo> Contact(std::uint64_t playerId, std::string name, std::uint32_t headImage,
                                    std::uint32_t lv) {
    auto player = MakeRef<MSG::MsgTalkPlayerInfo>();
    player->playerId = playerId;
    player->playerName = std::move(name);
    player->headImage = headImage;
    player->lv = lv;
    return player;
}

}  // namespace

WM_GAME_MODULE(ChatMgr);

void ChatMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_TALK_INFO_SYNC, this, &ChatMgr::OnTalkInfoSync);
    net.RegMsgAction(MSG_TALK_MSG_SYNC, this, &ChatMgr::OnTalkMsgSync);
    net.RegMsgAction(MSG_TALK_DELETE_SYNC, this, &ChatMgr::OnTalkDeleteSync);
    net.RegMsgAction(MSG_TALK_LEAST_USER_RES, this, &ChatMgr::OnLeastUserRes);
    net.RegMsgAction(MSG_TALK_CLEAR_LEAST_USER_RES, this, &ChatMgr::OnClearLeastUserRes);
    net.RegMsgAction(MSG_TALK_ERROR_SYNC, this, &ChatMgr::OnTalkErrorSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ChatMgr::OnDisConnecAction);
    for (const std::uint32_t channel : kStoredChannels) {
        contentDict.Set(channel, {});
    }
}

void ChatMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.Remove(this, &ChatMgr::OnDisConnecAction);
}

void ChatMgr::LeastUserReq() {
    NetMgr::Instance().SendMsg(MSG_TALK_LEAST_USER_REQ, MSG::MsgTalkLeastUserReq());
}

void ChatMgr::ClearLeastUserReq() {
    NetMgr::Instance().SendMsg(MSG_TALK_CLEAR_LEAST_USER_REQ, MSG::MsgTalkClearLeastUserReq());
}

const ChatMgr::TalkList& ChatMgr::GetTalkContent(std::uint32_t channel) const {
    const TalkList* list = contentDict.Find(channel);
    return list ? *list : kNoTalk;
}

const ChatMgr::TalkList& ChatMgr::GetWisperTalkContent(std::uint64_t partnerId) const {
    const TalkList* list = wisperTalkDict.Find(partnerId);
    return list ? *list : kNoTalk;
}

std::uint32_t ChatMgr::GetBanTalkLeftTime() const {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // The times are unsigned, so an end already past would wrap to a huge number if subtracted. An
    // end of 1000 gives 60 at 940 and 0 from 1000 on.
    if (banCanTalkTime == 0 || banCanTalkTime <= now) {
        return 0;
    }
    return banCanTalkTime - now;
}

void ChatMgr::ChatWithPlayer(const MSG::MsgProxyPlayerInfoRes& player) {
    // The event goes out only if the list has grown; choosing a known contact again changes
    // nothing.
    if (AddLeastUser(Contact(player.playerId, player.name, player.headImage, player.lv))) {
        OnPlayerLeastUserAction();
    }
}

void ChatMgr::ChatWithPlayer(const MSG::MsgFriendInfo& friendInfo) {
    if (AddLeastUser(Contact(friendInfo.friendId, friendInfo.name, friendInfo.headImage, friendInfo.lv))) {
        OnPlayerLeastUserAction();
    }
}

bool ChatMgr::AddLeastUser(const Ref<MSG::MsgTalkPlayerInfo>& player) {
    const std::uint64_t id = player->playerId;
    // Only the id is compared. A known contact keeps the name, picture and level with which it was
    // first added.
    if (leastPlayerList.Any(
            [id](const Ref<MSG::MsgTalkPlayerInfo>& known) { return known->playerId == id; })) {
        return false;
    }
    leastPlayerList.push_back(player);
    return true;
}

void ChatMgr::OnTalkInfoSync(Ref<MSG::MsgTalkInfoSync> sync) {
    worlkTalkCnt = sync->worldTalkCnt;
    banCanTalkTime = sync->banCanTalkTime;
    OnTalkInfoAction();
}

Ref<MSG::MsgTalkPlayerInfo> ChatMgr::WhisperPartner(const MSG::MsgTalkContent& talk) const {
    const std::uint64_t self = PlayerMgr::Instance().GetDBID();
    Ref<MSG::MsgTalkPlayerInfo> partner;
    // The partner is the other side: for player 7, a whisper from 9 to 7 gives the sender's info,
    // and one from 7 to 9 the target's. The second test wins if both hold. The result is also null
    // if the message lacks that side's info.
    if (talk.targetPlayerId == self) {
        partner = talk.srcPlayerInfo;
    }
    if (talk.srcPlayerInfo && talk.srcPlayerInfo->playerId == self) {
        partner = talk.targetPlayerInfo;
    }
    return partner;
}

void ChatMgr::StoreWhisper(const Ref<MSG::MsgTalkContent>& talk, const Ref<MSG::MsgTalkPlayerInfo>& partner) {
    // The first whisper with a partner creates the list here.
    TalkList& list = wisperTalkDict[partner->playerId];
    list.push_back(talk);
    // Whisper lists are trimmed at each message, since the loop at the end of OnTalkMsgSync covers
    // the public channels alone.
    TrimToHistory(list);
    if (AddLeastUser(partner)) {
        OnPlayerLeastUserAction();
    }
}

void ChatMgr::OnTalkMsgSync(Ref<MSG::MsgTalkMsgSync> sync) {
    List<std::uint32_t> channels;
    // 0 means that no whisper of this sync was stored, and then no whisper event follows.
    std::uint64_t lastPartner = 0;
    for (const Ref<MSG::MsgTalkContent>& talk : sync->msgContents) {
        // The type is noted before it is known whether the message can be stored. Types 5, 1, 5
        // give the list 5, 1.
        if (!channels.Contains(talk->type)) {
            channels.push_back(talk->type);
        }
        if (talk->type == eCCT_Whipser) {
            const Ref<MSG::MsgTalkPlayerInfo> partner = WhisperPartner(*talk);
            if (partner) {
                StoreWhisper(talk, partner);
                lastPartner = partner->playerId;
            }
            continue;
        }
        // A channel without a store is skipped; the rest of the sync still counts.
        if (TalkList* list = contentDict.Find(talk->type)) {
            list->push_back(talk);
        }
    }
    // One trim after the whole sync is enough; until then a list may be longer than the limit. A
    // new whisper partner raises the contacts event inside the loop above, so before this trim.
    for (const std::uint32_t channel : kStoredChannels) {
        TrimToHistory(contentDict.At(channel));
    }
    OnTalkMsgSyncAction(channels);
    if (lastPartner != 0) {
        OnTalkWisperAction(lastPartner);
    }
}

void ChatMgr::OnTalkDeleteSync(Ref<MSG::MsgTalkDeleteSync> sync) {
    // Whispers are not searched. The search ends at the first match, and the event below goes out
    // even without one.
    for (const std::uint32_t channel : kStoredChannels) {
        TalkList& list = contentDict.At(channel);
        const int at = list.FindIndex(
            [&](const Ref<MSG::MsgTalkContent>& talk) { return talk->chatId == sync->chatId; });
        if (at >= 0) {
            list.RemoveAt(at);
            break;
        }
    }
    OnTalkMsgDeleteAction(sync->chatId);
}

void ChatMgr::OnLeastUserRes(Ref<MSG::MsgTalkLeastUserRes> reply) {
    // Asked at every opening of the chat; a known contact stays listed once.
    for (const Ref<MSG::MsgTalkPlayerInfo>& player : reply->talkSync) {
        // The reply is merged into the list, so contacts added on the client stay.
        AddLeastUser(player);
    }
    OnPlayerLeastUserAction();
}

void ChatMgr::OnClearLeastUserRes(Ref<MSG::MsgTalkClearLeastUserRes> /*reply*/) {
    leastPlayerList.clear();
    OnPlayerLeastUserAction();
}

void ChatMgr::OnTalkErrorSync(Ref<MSG::MsgTalkErrorSync> sync) {
    OnTalkErrorAction(sync->error);
}

void ChatMgr::OnDisConnecAction() {
    for (const std::uint32_t channel : kStoredChannels) {
        // The lists are emptied but their entries stay, because later syncs reach them through At.
        contentDict.At(channel).clear();
    }
    wisperTalkDict.clear();
    leastPlayerList.clear();
    worlkTalkCnt = 0;
    banCanTalkTime = 0;
    // No event: the views keep their lines until their next update.
}

}  // namespace wm
