// The chat: the world and server channels reach every role in the world, the world one with its level gate,
// free sends and then diamonds. Whispers go to friends; a wanderer answers a moment later, and wanderers
// chat on the world channel now and then. `chatban SECONDS` bans the role, `chatter` has a wanderer talk.
#include <string>

#include "items/currency/currency_type.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/social_players.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

// Channel numbers as they stand in a message's type field. OnSend drops any other number without
// an answer.
constexpr std::uint32_t kWhisper = 1;
constexpr std::uint32_t kServer = 5;
constexpr std::uint32_t kWorld = 6;
constexpr std::uint32_t kOffline = 1;
constexpr int kHistory = 50;
constexpr double kReplyDelay = 1.5;
constexpr double kChatterEvery = 90;
constexpr std::uint32_t kWorldLevel = 5;
constexpr std::uint32_t kServerLevel = 3;
constexpr std::uint32_t kFreeSends = 3;
constexpr std::uint32_t kSendCost = 5;

constexpr const char* kReplies[] = {
    "Hello! I'm just off to the river.",
    "Ha, the same happened to me yesterday.",
    "Sure! Meet me by the fountain.",
};

constexpr const char* kChatter[] = {
    "Has anyone seen a blue-tailed darter near the ferry?",
    "Trading a sunpetal seed for two river pearls.",
    "The berry bushes by the mill are ripe again!",
};

// Saved with the role. bannedUntil is a point in server time, and contacts run from the oldest
// whisper partner to the latest.
struct ChatState {
    static constexpr char kSection[] = "chat";
    std::uint32_t worldSends = 0;
    std::uint32_t bannedUntil = 0;
    List<std::uint64_t> contacts;
};
WM_SANDBOX_SAVED(ChatState, worldSends, bannedUntil, contacts);

// Shared by all sessions. The counters make replies and chatter take turns across the whole
// server, and world keeps the latest messages for roles that enter later.
struct ChatServer {
    std::uint64_t lastId = 0;
    List<Ref<MSG::MsgTalkContent>> world;
    int nextReply = 0;
    int nextChatter = 0;
    bool chattering = false;
};

ChatState& StateOf(Session& session) {
    return RoleOf(session).Section<ChatState>();
}

ChatServer& ServerChat(GameServer& server) {
    return server.State<ChatServer>();
}

void SendInfo(Session& session) {
    MSG::MsgTalkInfoSync info;
    info.worldTalkCnt = StateOf(session).worldSends;
    info.banCanTalkTime = StateOf(session).bannedUntil;
    session.Send(MSG_TALK_INFO_SYNC, info);
}

void Deliver(Session& session, const Ref<MSG::MsgTalkContent>& talk) {
    MSG::MsgTalkMsgSync sync;
    sync.msgContents = {talk};
    session.Send(MSG_TALK_MSG_SYNC, sync);
}

// Gives the message its server-wide ID and time, overwriting whatever the sender put there. Every
// message passes through here before it is delivered.
Ref<MSG::MsgTalkContent> Stamp(GameServer& server, MSG::MsgTalkContent talk) {
    talk.chatId = "c" + std::to_string(++ServerChat(server).lastId);
    talk.time = server.Now();
    return MakeRef<MSG::MsgTalkContent>(std::move(talk));
}

void ToEveryone(GameServer& server, const Ref<MSG::MsgTalkContent>& talk) {
    // Only the world channel is remembered; server messages reach those online now and are then
    // gone.
    if (talk->type == kWorld) {
        List<Ref<MSG::MsgTalkContent>>& world = ServerChat(server).world;
        world.push_back(talk);
        while (world.Count() > kHistory) {
            world.RemoveAt(0);
        }
    }
    // The loop is also how senders see their own message, as OnSend sends no separate echo.
    for (const Ref<Session>& online : OnlineSessions(server)) {
        Deliver(*online, talk);
    }
}

// Tests the level first and pays last, so a refused message costs nothing and is not counted.
bool PayForWorld(Session& session) {
    ChatState& state = StateOf(session);
    if (RoleOf(session).level < kWorldLevel) {
        return false;
    }
    // Counts of 0, 1 and 2 are free, so the fourth message is the first to cost diamonds.
    // TakeCurrency is not even tried while free sends remain.
    if (state.worldSends >= kFreeSends && !TakeCurrency(session, eCurrencyType::eCT_Diamond, kSendCost)) {
        return false;
    }
    ++state.worldSends;
    SendInfo(session);
    return true;
}

void AnswerLater(Session& session, const SocialPlayer& wanderer) {
    // Captures the wanderer by copy, because the caller's player is a local that is gone by the
    // time the timer fires.
    session.After(kReplyDelay, [wanderer](Session& later) {
        ChatServer& chat = ServerChat(later.Server());
        MSG::MsgTalkContent reply;
        reply.type = kWhisper;
        reply.chatTalkType = 1;
        reply.srcPlayerInfo = TalkInfoOf(wanderer);
        reply.targetPlayerId = RoleOf(later).id;
        reply.targetPlayerInfo = TalkInfoOf(SelfOf(later));
        reply.talkContent = kReplies[chat.nextReply++ % std::size(kReplies)];
        Deliver(later, Stamp(later.Server(), reply));
    });
}

void Whisper(Session& session, MSG::MsgTalkContent talk) {
    const auto partner = FindSocialPlayer(session.Server(), talk.targetPlayerId);
    // A partner with a role is a real player who must be online; a wanderer has no role, so a null
    // peer is normal for one.
    const Ref<Session> peer = partner && partner->role ? FindOnline(session.Server(), partner->id) : nullptr;
    // An unknown ID and an offline role get the same error, before any ID is used up or contact
    // recorded.
    if (!partner || (partner->role && !peer)) {
        MSG::MsgTalkErrorSync error;
        error.error = kOffline;
        session.Send(MSG_TALK_ERROR_SYNC, error);
        return;
    }
    talk.targetPlayerInfo = TalkInfoOf(*partner);
    const Ref<MSG::MsgTalkContent> stamped = Stamp(session.Server(), std::move(talk));
    // Removing before adding moves a known partner to the end and keeps each ID in the list once.
    StateOf(session).contacts.RemoveAll([&](std::uint64_t id) { return id == partner->id; });
    StateOf(session).contacts.push_back(partner->id);
    Deliver(session, stamped);
    if (peer) {
        Deliver(*peer, stamped);
    } else {
        AnswerLater(session, *partner);
    }
}

void OnSend(Session& session, const MSG::MsgTalkSendMsgReq& request) {
    // Both an empty message and a banned sender are dropped without an answer. The ban is over as
    // soon as the server time reaches bannedUntil.
    if (!request.talkContent || StateOf(session).bannedUntil > session.Server().Now()) {
        return;
    }
    MSG::MsgTalkContent talk = *request.talkContent;
    // The sender is who the session is, whatever the message says.
    talk.srcPlayerInfo = TalkInfoOf(SelfOf(session));
    if (talk.type == kWhisper) {
        Whisper(session, std::move(talk));
    } else if ((talk.type == kServer && RoleOf(session).level >= kServerLevel) ||
               (talk.type == kWorld && PayForWorld(session))) {
        ToEveryone(session.Server(), Stamp(session.Server(), std::move(talk)));
    }
}

void OnContacts(Session& session, const MSG::MsgTalkLeastUserReq&) {
    MSG::MsgTalkLeastUserRes reply;
    for (const std::uint64_t id : StateOf(session).contacts) {
        // Contacts that can no longer be found are left out of the reply but stay in the saved
        // list.
        if (const auto player = FindSocialPlayer(session.Server(), id)) {
            reply.talkSync.push_back(TalkInfoOf(*player));
        }
    }
    session.Send(MSG_TALK_LEAST_USER_RES, reply);
}

void OnClearContacts(Session& session, const MSG::MsgTalkClearLeastUserReq&) {
    StateOf(session).contacts.clear();
    session.Send(MSG_TALK_CLEAR_LEAST_USER_RES, MSG::MsgTalkClearLeastUserRes());
}

// Speaker and line advance together, each wrapping at its own length: index 4 gives the second of
// the three lines. It needs at least one wanderer, and each must be known to FindSocialPlayer,
// whose result is used directly.
void Chatter(GameServer& server) {
    const List<Ref<MSG::ProxyPlayerObject>> wanderers = AllWandererObjects(server);
    ChatServer& chat = ServerChat(server);
    const int index = chat.nextChatter++;
    MSG::MsgTalkContent talk;
    talk.type = kWorld;
    talk.chatTalkType = 1;
    talk.srcPlayerInfo = TalkInfoOf(*FindSocialPlayer(server, wanderers[index % wanderers.Count()]->dbid));
    talk.talkContent = kChatter[index % std::size(kChatter)];
    ToEveryone(server, Stamp(server, std::move(talk)));
}

// Uses up a turn of the shared counter but leaves the running timer as it is.
void ChatterNow(Session& session, const GmArguments&) {
    Chatter(session.Server());
}

// Sets itself again after each message, so it must be started once only; SendChatState sees to
// that.
void KeepChattering(GameServer& server) {
    server.After(kChatterEvery, [&server] {
        Chatter(server);
        KeepChattering(server);
    });
}

void Ban(Session& session, const GmArguments& arguments) {
    // Counts from now and replaces any earlier ban, so 0 seconds lifts one.
    StateOf(session).bannedUntil = session.Server().Now() + arguments.Number(0);
    SendInfo(session);
}

void SendChatState(Session& session) {
    SendInfo(session);
    MSG::MsgTalkMsgSync history;
    // Sends the kept world messages in a single sync, oldest first, before the chatter is started.
    history.msgContents = ServerChat(session.Server()).world;
    session.Send(MSG_TALK_MSG_SYNC, history);
    ChatServer& chat = ServerChat(session.Server());
    if (!chat.chattering) {
        chat.chattering = true;
        KeepChattering(session.Server());
    }
}

WM_SANDBOX_HOOK(EnterWorld, SendChatState);
WM_SANDBOX_HANDLER(MSG_TALK_SEND_MSG_REQ, OnSend);
WM_SANDBOX_HANDLER(MSG_TALK_LEAST_USER_REQ, OnContacts);
WM_SANDBOX_HANDLER(MSG_TALK_CLEAR_LEAST_USER_REQ, OnClearContacts);
WM_SANDBOX_GM(chatban, Ban);
WM_SANDBOX_GM(chatter, ChatterNow);

}  // namespace
}  // namespace wm::sandbox
