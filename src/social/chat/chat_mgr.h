#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgFriendInfo;
struct MsgProxyPlayerInfoRes;
struct MsgTalkContent;
struct MsgTalkPlayerInfo;
struct MsgTalkInfoSync;
struct MsgTalkMsgSync;
struct MsgTalkDeleteSync;
struct MsgTalkLeastUserRes;
struct MsgTalkClearLeastUserRes;
struct MsgTalkErrorSync;
}  // namespace MSG

namespace wm {

/// The channel of a message; 0 stands for the broadcasts in the mini chat.
enum eChatChannalType : std::uint32_t {
    eCCT_None = 0,
    eCCT_Whipser = 1,
    eCCT_Arena = 2,
    eCCT_Team = 3,
    eCCT_Consortia = 4,
    eCCT_ThisServer = 5,
    eCCT_CrossServer = 6,
};

enum eChatTalkType : std::uint32_t {
    eCTT_Txt = 1,
    eCTT_Pet = 2,
    eCTT_Item = 3,
};

enum eChatErrorType : std::uint32_t {
    eCET_None = 0,
    eCET_OfflineOrNoExist = 1,
    eCET_OfflineNoTeam = 2,
    eCET_OfflineNoGuid = 3,
};

enum eChatConstDef : std::uint32_t {
    /// Messages kept per channel and per whisper partner.
    eCCD_Max_Channel_History = 50,

    /// A text must be shorter than this many UTF-8 bytes.
    eCDD_Max_Chat_Length = 510,
};

enum eChatModuleConst : std::uint32_t {
    /// The server's count of recent contacts; the client keeps every one it is told of.
    eCMC_LeastChatMaxCnt = 20,
};

/// The chat as the server last pushed it: the public channels, the whispers by partner, the recent contacts,
/// the world channel's send count and the end of a ban. The client never stores its own sent message.
class ChatMgr : public Singleton<ChatMgr>, public IGameModule {
public:
    using TalkList = List<Ref<MSG::MsgTalkContent>>;

    void Init() override;
    void Release() override;

    void LeastUserReq();
    void ClearLeastUserReq();

    /// The live list of a public channel; a new empty one for any other channel.
    const TalkList& GetTalkContent(std::uint32_t channel) const;
    const TalkList& GetWisperTalkContent(std::uint64_t partnerId) const;
    const OrderedMap<std::uint64_t, TalkList>& GetAllWhisperTalkContent() const { return wisperTalkDict; }
    std::uint32_t GetWorldTalkCnt() const { return worlkTalkCnt; }
    const List<Ref<MSG::MsgTalkPlayerInfo>>& GetPlayerLeastUser() const { return leastPlayerList; }
    std::uint32_t GetBanTalkLeftTime() const;

    /// Adds the player to the recent contacts unless he is there.
    void ChatWithPlayer(const MSG::MsgProxyPlayerInfoRes& player);
    void ChatWithPlayer(const MSG::MsgFriendInfo& friendInfo);

    Event<> OnTalkInfoAction;

    /// The channels of the sync, in the order they first occur.
    Event<const List<std::uint32_t>&> OnTalkMsgSyncAction;

    /// The partner of the last whisper that the sync stored.
    Event<std::uint64_t> OnTalkWisperAction;
    Event<const std::string&> OnTalkMsgDeleteAction;
    Event<> OnPlayerLeastUserAction;
    Event<std::uint32_t> OnTalkErrorAction;

private:
    void OnTalkInfoSync(Ref<MSG::MsgTalkInfoSync> sync);
    void OnTalkMsgSync(Ref<MSG::MsgTalkMsgSync> sync);
    void OnTalkDeleteSync(Ref<MSG::MsgTalkDeleteSync> sync);
    void OnLeastUserRes(Ref<MSG::MsgTalkLeastUserRes> reply);
    void OnClearLeastUserRes(Ref<MSG::MsgTalkClearLeastUserRes> reply);
    void OnTalkErrorSync(Ref<MSG::MsgTalkErrorSync> sync);
    void OnDisConnecAction();

    /// The partner of the player's whisper, or null when the player is on neither side.
    Ref<MSG::MsgTalkPlayerInfo> WhisperPartner(const MSG::MsgTalkContent& talk) const;
    void StoreWhisper(const Ref<MSG::MsgTalkContent>& talk, const Ref<MSG::MsgTalkPlayerInfo>& partner);

    /// True when the contact is new.
    bool AddLeastUser(const Ref<MSG::MsgTalkPlayerInfo>& player);

    OrderedMap<std::uint32_t, TalkList> contentDict;
    std::uint32_t worlkTalkCnt = 0;
    std::uint32_t banCanTalkTime = 0;
    OrderedMap<std::uint64_t, TalkList> wisperTalkDict;
    List<Ref<MSG::MsgTalkPlayerInfo>> leastPlayerList;
};

}  // namespace wm
