// Friends: the role's lists are kept with it. Wanderers accept a request a moment later and give power at
// once; two roles of the sandbox apply to and accept each other. Two wanderers apply to each new role;
// `befriend NAME` makes friends at once and `block NAME` puts a player on the blacklist.
#include "protocol/activity/friend.pb.h"
#include "protocol/system/value.pb.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/social_players.h"
#include "sandbox/features/stamina.h"
#include "sandbox/features/values.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kFriend = 0;
constexpr std::uint32_t kBlackList = 1;
// Tested with >= before adding: at 49 friends one more is let in, at 50 the request or answer is
// refused.
constexpr int kMaxFriends = 50;
constexpr int kSuggestions = 10;
constexpr std::uint32_t kGiftPower = 5;
constexpr std::uint32_t kGiftsPerDay = 10;
// The key under which the count of taken gifts is sent, not a limit; it only happens to equal
// kGiftsPerDay.
constexpr std::uint32_t kGiftCountValue = 10;
constexpr double kWandererThinks = 1.0;
constexpr std::uint64_t kFirstApplicants[] = {900000002, 900000003};

// Sent to the client as they are, also in fields named errorCode, so success is 1 and not 0.
enum Result : std::uint32_t {
    kOk = 1,
    kListExisted = 3,
    kMyListFull = 6,
    kTargetListFull = 7,
    kNoPlayer = 8
};

// The lists hold player ids, seen from the role that owns them: applicants have asked this role,
// and giftsFrom have given it power. An id stays in giftsFrom after its gift is collected; its
// presence in taken is what marks the gift as used.
struct FriendLists {
    static constexpr char kSection[] = "friends";
    List<std::uint64_t> friends;
    List<std::uint64_t> blacklist;
    List<std::uint64_t> applicants;
    List<std::uint64_t> gaveTo;
    List<std::uint64_t> giftsFrom;
    List<std::uint64_t> taken;
};
WM_SANDBOX_SAVED(FriendLists, friends, blacklist, applicants, gaveTo, giftsFrom, taken);

// Works from a role alone, so the lists of a player who is offline can be read and changed too.
FriendLists& ListsOf(Role& role) {
    return role.Section<FriendLists>();
}

FriendLists& ListsOf(Session& session) {
    return ListsOf(RoleOf(session));
}

void Erase(List<std::uint64_t>& list, std::uint64_t id) {
    list.RemoveAll([id](std::uint64_t each) { return each == id; });
}

// Keeps a list free of duplicates, so that its Count() is the number of different players when it
// is held against a limit.
void Insert(List<std::uint64_t>& list, std::uint64_t id) {
    if (!list.Contains(id)) {
        list.push_back(id);
    }
}

// The three power flags come from `lists`, which must belong to the player who will receive the
// record, while `player` is the one described. TellFriends, for example, passes the friend's lists
// together with the role that comes or goes.
Ref<MSG::MsgFriendInfo> Record(const FriendLists& lists, const SocialPlayer& player, std::uint32_t type) {
    auto info = MakeRef<MSG::MsgFriendInfo>();
    info->friendId = player.id;
    info->type = type;
    info->name = player.name;
    info->isOnline = player.isOnline;
    info->offlineTime = player.offlineTime;
    info->lv = player.lv;
    info->headImage = player.headImage;
    info->haveSendPower = lists.gaveTo.Contains(player.id);
    info->isCanGetPower = lists.giftsFrom.Contains(player.id);
    info->isGetPower = lists.taken.Contains(player.id);
    return info;
}

// Ids that no longer lead to a player are left out; the message goes out even when nothing remains
// in it.
void PushRecords(Session& session, const List<std::uint64_t>& ids, std::uint32_t type) {
    const FriendLists& lists = ListsOf(session);
    MSG::MsgFriendInfoSync sync;
    for (const std::uint64_t id : ids) {
        if (const auto player = FindSocialPlayer(session.Server(), id)) {
            sync.friendInfos.push_back(Record(lists, *player, type));
        }
    }
    session.Send(MSG_FRIEND_INFO_SYNC, sync);
}

void PushApplicants(Session& session, const List<std::uint64_t>& ids) {
    MSG::MsgFriendNotifyNewFriendSync sync;
    for (const std::uint64_t id : ids) {
        if (const auto player = FindSocialPlayer(session.Server(), id)) {
            sync.friendBaseInfo.push_back(BaseInfoOf(*player));
        }
    }
    session.Send(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, sync);
}

void PushGiftCount(Session& session) {
    SendValue(session, kGiftCountValue, ListsOf(session).taken.Count());
}

// Sends the whole state at world entry. Later changes travel as single records, so anything
// changed while the role was offline reaches its client here.
void SendFriendState(Session& session) {
    const FriendLists& lists = ListsOf(session);
    PushRecords(session, lists.friends, kFriend);
    PushRecords(session, lists.blacklist, kBlackList);
    PushApplicants(session, lists.applicants);
    PushGiftCount(session);
}

// Only fills the list; the client hears of these applicants when SendFriendState runs at world
// entry.
void FirstApplicants(Session& session) {
    for (const std::uint64_t id : kFirstApplicants) {
        Insert(ListsOf(session).applicants, id);
    }
}

/// Both sides are friends from now on; a wanderer gives power on the spot.
void BeFriends(Session& session, const SocialPlayer& other) {
    FriendLists& mine = ListsOf(session);
    // Has to be asked before the Insert below, after which the answer would always be yes. Making
    // the same friend twice therefore counts once for the opening week.
    if (!mine.friends.Contains(other.id)) {
        CountOpeningWeek(session, eOpenServAtyType::eOSAT_FriendAdd);
    }
    Insert(mine.friends, other.id);
    Erase(mine.applicants, other.id);
    // A player without a role is a wanderer, which has no lists to update; its gift is put
    // straight into this role's giftsFrom.
    if (!other.role) {
        Insert(mine.giftsFrom, other.id);
    } else {
        FriendLists& theirs = ListsOf(*other.role);
        Insert(theirs.friends, RoleOf(session).id);
        // Both sides drop the application, as the two may have applied to each other before one of
        // them accepted.
        Erase(theirs.applicants, RoleOf(session).id);
        // The other role's lists are already changed at this point; only the message and the
        // opening week's count need it to be online.
        if (const Ref<Session> peer = FindOnline(session.Server(), other.id)) {
            CountOpeningWeek(*peer, eOpenServAtyType::eOSAT_FriendAdd);
            PushRecords(*peer, {RoleOf(session).id}, kFriend);
        }
    }
    PushRecords(session, {other.id}, kFriend);
}

// The first check that fails decides the result. Asking for oneself counts as no player, and a
// full list of one's own is reported before a full list of the other side.
std::uint32_t Ask(Session& session, const std::string& name) {
    const auto player = FindSocialPlayerByName(session.Server(), name);
    if (!player || player->id == RoleOf(session).id) {
        return kNoPlayer;
    }
    FriendLists& mine = ListsOf(session);
    if (mine.friends.Contains(player->id)) {
        return kListExisted;
    }
    if (mine.friends.Count() >= kMaxFriends) {
        return kMyListFull;
    }
    if (!player->role) {
        // The player is copied into the callback because the local `player` is gone when it runs a
        // second later. The kOk below thus reaches the client before the friendship exists.
        session.After(kWandererThinks, [who = *player](Session& later) { BeFriends(later, who); });
        return kOk;
    }
    FriendLists& theirs = ListsOf(*player->role);
    if (theirs.friends.Count() >= kMaxFriends) {
        return kTargetListFull;
    }
    // Asking again leaves a single application in the list, though a peer who is online is
    // notified each time.
    Insert(theirs.applicants, RoleOf(session).id);
    if (const Ref<Session> peer = FindOnline(session.Server(), player->id)) {
        PushApplicants(*peer, {RoleOf(session).id});
    }
    return kOk;
}

// Each entry gets its own result and is sent back beside it, so one failed name does not stop the
// others.
void OnRequest(Session& session, const MSG::MsgFriendRequestReq& request) {
    MSG::MsgFriendRequestRes reply;
    for (const Ref<MSG::MsgFriendRequestBaseInfo>& entry : request.requestInfo) {
        auto result = MakeRef<MSG::MsgFriendRequsetRetInfo>();
        result->requestInfo = entry;
        result->result = Ask(session, entry->requestName);
        reply.retInfo.push_back(result);
    }
    session.Send(MSG_FRIEND_REQUEST_RES, reply);
}

std::uint32_t Answer(Session& session, const MSG::MsgFriendResponseInfo& answer) {
    FriendLists& mine = ListsOf(session);
    // Only a player who has applied can be accepted or turned down; any other id gets kNoPlayer
    // and changes nothing.
    if (!mine.applicants.Contains(answer.playerId)) {
        return kNoPlayer;
    }
    if (!answer.isAccepted) {
        Erase(mine.applicants, answer.playerId);
        return kOk;
    }
    // The application stays in the list on this path, so it can still be accepted once a friend
    // has been removed to make room.
    if (mine.friends.Count() >= kMaxFriends) {
        return kMyListFull;
    }
    const auto other = FindSocialPlayer(session.Server(), answer.playerId);
    if (!other) {
        return kNoPlayer;
    }
    BeFriends(session, *other);
    return kOk;
}

void OnResponse(Session& session, const MSG::MsgFriendResponseReq& request) {
    MSG::MsgFriendResponseRes reply;
    for (const Ref<MSG::MsgFriendResponseInfo>& answer : request.friendResponseInfo) {
        auto result = MakeRef<MSG::MsgFriendResponseRetInfo>();
        result->friendResponseInfo = answer;
        result->errorCode = Answer(session, *answer);
        reply.retInfo.push_back(result);
    }
    session.Send(MSG_FRIEND_RESPONSE_RES, reply);
}

/// The other side of a tie with another role of the sandbox: `change` its lists, then `tell` it at once when
/// it is online. A wanderer keeps no lists.
template <class Change, class Tell>
void OnOtherSide(Session& session, std::uint64_t id, Change change, Tell tell) {
    const std::optional<SocialPlayer> other = FindSocialPlayer(session.Server(), id);
    if (!other || !other->role) {
        return;
    }
    const std::uint64_t self = RoleOf(session).id;
    // The change comes before the telling because PushRecords builds its record from these lists.
    // In the other order a friend who is given power would be shown a record without it.
    change(ListsOf(*other->role), self);
    if (const Ref<Session> peer = FindOnline(session.Server(), id)) {
        tell(*peer, self);
    }
}

/// A role that is given power has it to take, at once when online and at its next login otherwise.
void OfferPower(Session& session, std::uint64_t id) {
    OnOtherSide(
        session, id, [](FriendLists& theirs, std::uint64_t self) { Insert(theirs.giftsFrom, self); },
        [](Session& peer, std::uint64_t self) { PushRecords(peer, {self}, kFriend); });
}

void OnSendPower(Session& session, const MSG::MsgFriendSendPowerReq& request) {
    FriendLists& mine = ListsOf(session);
    MSG::MsgFriendSendPowerRes reply;
    for (const std::uint64_t id : request.friendId) {
        // gaveTo is filled inside the loop, so an id named twice in one request passes only the
        // first time. Ids that fail are missing from the reply, which lists just the gifts that
        // went through.
        if (mine.friends.Contains(id) && !mine.gaveTo.Contains(id)) {
            mine.gaveTo.push_back(id);
            reply.friendId.push_back(id);
            OfferPower(session, id);
        }
    }
    session.Send(MSG_FRIEND_SEND_POWER_RES, reply);
    // Counts once for a request, however many friends it served: power sent to three friends
    // together is one step of the daily task, and a request that served nobody is none.
    if (!reply.friendId.empty()) {
        CountDailyTask(session, DailyTaskType::eDTT_SendFriendPower);
    }
}

void OnGetPower(Session& session, const MSG::MsgFriendGetPowerReq& request) {
    FriendLists& mine = ListsOf(session);
    MSG::MsgFriendGetPowerRes reply;
    for (const std::uint64_t id : request.friendId) {
        // An id has to be offered, not yet taken and within the limit. With 8 gifts taken and five
        // more offered ids in the request, the first two pass and bring the count to 10, and the
        // other three remain in giftsFrom untaken.
        const bool offered = mine.giftsFrom.Contains(id) && !mine.taken.Contains(id);
        if (offered && static_cast<std::uint32_t>(mine.taken.Count()) < kGiftsPerDay) {
            mine.taken.push_back(id);
            reply.friendId.push_back(id);
        }
    }
    // Paid by the ids that passed, not by those requested: two accepted gifts give 2 * 5 = 10
    // power.
    GiveStamina(session, Stamina::Power, kGiftPower * reply.friendId.Count());
    PushGiftCount(session);
    session.Send(MSG_FRIEND_GET_POWER_RES, reply);
}

// Tells a client that `id` has left one of its lists, with style naming the list. It also goes to
// a peer who asked for nothing, when the other side ends the friendship.
void SendLeft(Session& session, std::uint64_t id, std::uint32_t list) {
    MSG::MsgFriendDeleteRes left;
    left.friendId = id;
    left.style = list;
    session.Send(MSG_FRIEND_DELETE_RES, left);
}

/// A friendship has two sides: the other role loses this one too, and sees it at once when online.
void EndFriendship(Session& session, std::uint64_t id) {
    Erase(ListsOf(session).friends, id);
    SendLeft(session, id, kFriend);
    OnOtherSide(
        session, id, [](FriendLists& theirs, std::uint64_t self) { Erase(theirs.friends, self); },
        [](Session& peer, std::uint64_t self) { SendLeft(peer, self, kFriend); });
}

/// A friend leaves the friend list for the blacklist, a stranger goes straight there.
void MoveToBlacklist(Session& session, std::uint64_t id) {
    FriendLists& mine = ListsOf(session);
    // A friendship is ended on both sides before the id is blacklisted, so the other role loses
    // this one from its friends as well.
    if (mine.friends.Contains(id)) {
        EndFriendship(session, id);
    }
    Insert(mine.blacklist, id);
    PushRecords(session, {id}, kBlackList);
}

// Style 1 comes both from the blacklist's remove button and from a player card's block: the lists say which.
void OnDelete(Session& session, const MSG::MsgFriendDeleteReq& request) {
    FriendLists& mine = ListsOf(session);
    // With style 1, an id already on the blacklist is removed from it and an existing player who
    // is not on it is added. An id that is neither falls through to the removal, where Erase finds
    // nothing and the reply is still sent.
    if (request.style == kBlackList && !mine.blacklist.Contains(request.friendId) &&
        FindSocialPlayer(session.Server(), request.friendId)) {
        MoveToBlacklist(session, request.friendId);
        return;
    }
    if (request.style == kBlackList) {
        Erase(mine.blacklist, request.friendId);
        SendLeft(session, request.friendId, kBlackList);
    } else {
        EndFriendship(session, request.friendId);
    }
}

void OnSuggest(Session& session, const MSG::MsgFriendSearchPlayerListReq&) {
    const FriendLists& mine = ListsOf(session);
    MSG::MsgFriendSearchPlayerListRes reply;
    for (const SocialPlayer& player : AllSocialPlayers(session.Server())) {
        const bool known = mine.friends.Contains(player.id) || player.id == RoleOf(session).id;
        // Takes the first ten players who are neither friends nor the role itself, in the order of
        // AllSocialPlayers; the loop then runs on without adding more.
        if (!known && reply.playerList.Count() < kSuggestions) {
            reply.playerList.push_back(BaseInfoOf(player));
        }
    }
    session.Send(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, reply);
}

void OnSearchOne(Session& session, const MSG::MsgFriendSearchOnePlayerReq& request) {
    MSG::MsgFriendSearchOnePlayerRes reply;
    const auto player = FindSocialPlayerByName(session.Server(), request.playerName);
    reply.errorCode = player ? kOk : kNoPlayer;
    if (player) {
        reply.playerInfo = BaseInfoOf(*player);
    }
    session.Send(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, reply);
}

void Block(Session& session, const GmArguments& arguments) {
    if (const auto player = FindSocialPlayerByName(session.Server(), arguments.Word(0))) {
        MoveToBlacklist(session, player->id);
    }
}

// Skips Ask and Answer, so it needs no application and does not look at kMaxFriends.
void Befriend(Session& session, const GmArguments& arguments) {
    if (const auto player = FindSocialPlayerByName(session.Server(), arguments.Word(0))) {
        BeFriends(session, *player);
    }
}

/// The friends in the world see the role come and go at once.
void TellFriends(Session& session, bool isOnline) {
    std::optional<SocialPlayer> self = FindSocialPlayer(session.Server(), RoleOf(session).id);
    const Ref<Session> current = FindOnline(session.Server(), RoleOf(session).id);
    // When another session already stands for the same role, the one that leaves stays silent;
    // otherwise friends would see the role go offline while it is still playing.
    if (!self || (!isOnline && current && current.Get() != &session)) {
        return;
    }
    // `self` is a copy, given the state that is being announced whatever the lookup returned.
    self->isOnline = isOnline;
    if (!isOnline) {
        self->offlineTime = session.Server().Now();
    }
    for (const Ref<Session>& other : OnlineSessions(session.Server())) {
        // The friends are found through the lists of the others, so a role is told only if it has
        // this one as a friend itself.
        if (other.Get() == &session || !ListsOf(*other).friends.Contains(self->id)) {
            continue;
        }
        MSG::MsgFriendInfoSync sync;
        sync.friendInfos.push_back(Record(ListsOf(*other), *self, kFriend));
        other->Send(MSG_FRIEND_INFO_SYNC, sync);
    }
}

void TellFriendsOnline(Session& session) {
    TellFriends(session, true);
}

void TellFriendsOffline(Session& session) {
    TellFriends(session, false);
}

WM_SANDBOX_HOOK(RoleCreated, FirstApplicants);
WM_SANDBOX_HOOK(EnterWorld, TellFriendsOnline);
WM_SANDBOX_HOOK(LeaveWorld, TellFriendsOffline);
WM_SANDBOX_HOOK(EnterWorld, SendFriendState);
WM_SANDBOX_HANDLER(MSG_FRIEND_REQUEST_REQ, OnRequest);
WM_SANDBOX_HANDLER(MSG_FRIEND_RESPONSE_REQ, OnResponse);
WM_SANDBOX_HANDLER(MSG_FRIEND_SEND_POWER_REQ, OnSendPower);
WM_SANDBOX_HANDLER(MSG_FRIEND_GET_POWER_REQ, OnGetPower);
WM_SANDBOX_HANDLER(MSG_FRIEND_DELETE_REQ, OnDelete);
WM_SANDBOX_HANDLER(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, OnSuggest);
WM_SANDBOX_HANDLER(MSG_FRIEND_SEARCH_ONE_PLAYER_REQ, OnSearchOne);
WM_SANDBOX_GM(block, Block);
WM_SANDBOX_GM(befriend, Befriend);

}  // namespace
}  // namespace wm::sandbox
