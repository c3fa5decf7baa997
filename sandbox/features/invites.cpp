/*
 * Links roles through invite codes and pays the inviter for what the invitees reach. The link is
 * stored on the invitee, as the inviter's id, so the list of invitees is gathered from all roles
 * whenever it is needed. OnBeInvited makes the link and hands out the newcomer's items; OnClaim
 * measures a reward row against the current invitees and records the row as taken. Both finish a
 * successful request with SendInvites, which also runs on entering the world.
 */
#include "sandbox/features/invites.h"

#include "activities/welfare/invite_reward_config.h"
#include "protocol/activity/invite_reward.pb.h"
#include "sandbox/features/welfare_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/tables.h"

// Each role has a code of six characters made from its id. A role may enter another's code once; the inviter
// then counts it among its invitees, with its level, and claims the rewards that those reach.
namespace wm::sandbox {
namespace {

// There are 32 letters, without I, O, 0 and 1, so each place of a code holds five bits. Codes are
// worked out afresh each time, so a change here or to kSpread changes the codes of existing roles.
constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kCodeLength = 6;
constexpr std::uint64_t kSpread = 2654435761U;

struct Invites {
    static constexpr char kSection[] = "invites";
    // The id of the role whose code was entered; 0 while there is none, which is what OnBeInvited
    // tests.
    std::uint64_t inviter = 0;
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(Invites, inviter, taken);

List<Ref<MSG::MsgInvitePlayerInfo>> InviteesOf(Session& session, const Role& inviter) {
    List<Ref<MSG::MsgInvitePlayerInfo>> invitees;
    for (const Ref<Role>& role : RoleStore::Of(session.Server()).All()) {
        if (role->Section<Invites>().inviter == inviter.id) {
            const auto info = MakeRef<MSG::MsgInvitePlayerInfo>();
            info->userId = role->id;
            info->level = role->level;
            invitees.push_back(info);
        }
    }
    return invitees;
}

// How many invitees count towards the row. For a level row with Param 20, invitees at levels 12,
// 20 and 25 give 2, which OnClaim refuses if PlayerNumber is 3.
int Reached(const InviteRewardConfig& row, const List<Ref<MSG::MsgInvitePlayerInfo>>& invitees) {
    switch (row.Type) {
        case eInviteRewardType::eIRT_Number:
            return invitees.Count();
        case eInviteRewardType::eIRT_Level:
            return invitees.FindAll([&](const auto& info) { return info->level >= row.Param; }).Count();
        case eInviteRewardType::eIRT_PayDiamond:
            return invitees.FindAll([&](const auto& info) { return info->payDiamond >= row.Param; }).Count();
    }
    // Any other type returns its own target, so OnClaim takes it as reached.
    return static_cast<int>(row.PlayerNumber);
}

void SendInvites(Session& session) {
    Role& role = RoleOf(session);
    const Invites& invites = role.Section<Invites>();
    MSG::MsgInviteRewardInfoSync sync;
    sync.getRwdId = invites.taken;
    sync.beInviter = invites.inviter;
    sync.playerInviteCode = InviteCodeOf(role);
    session.Send(MSG_INVITE_REWARD_INFO_SYNC, sync);
    MSG::MsgInviteRewardPlayerInfoRes list;
    list.playerInfos = InviteesOf(session, role);
    session.Send(MSG_INVITE_REWARD_PLAYER_INFO_RES, list);
}

// A code that is no one's, the role's own, or a second one, is refused without a reply.
void OnBeInvited(Session& session, const MSG::MsgInviteRewardBeInvitedReq& request) {
    Role& role = RoleOf(session);
    Invites& invites = role.Section<Invites>();
    const List<Ref<Role>>& roles = RoleStore::Of(session.Server()).All();
    const Ref<Role> inviter =
        roles.Find([&](const Ref<Role>& other) { return InviteCodeOf(*other) == request.inviteCode; });
    if (invites.inviter != 0 || !inviter || inviter->id == role.id) {
        return;
    }
    // Set before the gifts, which depend on the table: without row 1 the link still stands and the
    // reply is still sent.
    invites.inviter = inviter->id;
    const auto row =
        Table<EnterInviteRewardConfig>(session.Server(), "reward/enterinviterreward").GetConfig(1, false);
    if (row) {
        for (int place = 0; place < row->ItemId.Count() && place < row->ItemNumber.Count(); ++place) {
            RewardConfigMgr items;
            items.ItemId = {row->ItemId[place]};
            items.ItemNumber = {row->ItemNumber[place]};
            GiveRewardBlock(session, items);
        }
    }
    session.Send(MSG_INVITE_REWARD_BEINVITED_RES, MSG::MsgInviteRewardBeInvitedRes());
    SendInvites(session);
}

void OnClaim(Session& session, const MSG::MsgInviteRewardGetRewardReq& request) {
    Role& role = RoleOf(session);
    Invites& invites = role.Section<Invites>();
    const auto row =
        Table<InviteRewardConfig>(session.Server(), "reward/invitereward").GetConfig(request.cfgId, false);
    if (row && !invites.taken.Contains(row->ID) &&
        static_cast<std::uint32_t>(Reached(*row, InviteesOf(session, role))) >= row->PlayerNumber) {
        // Recorded by row id, which makes the Contains test above refuse a second claim.
        invites.taken.push_back(row->ID);
        GiveRewardBlock(session, row->rwdCfgMgr);
        MSG::MsgInviteRewardGetRewardRes reply;
        reply.cfgId = row->ID;
        session.Send(MSG_INVITE_REWARD_GET_REWARD_RES, reply);
    }
    // Sent after a refused claim too, so the client gets the current state either way.
    SendInvites(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendInvites);
WM_SANDBOX_HANDLER(MSG_INVITE_REWARD_BEINVITED_REQ, OnBeInvited);
WM_SANDBOX_HANDLER(MSG_INVITE_REWARD_GET_REWARD_REQ, OnClaim);

}  // namespace

// Writes the low 30 bits of the product, five at a time from the lowest. kSpread is odd, so two
// ids share a code only when they differ by a multiple of 2^30. Id 1 gives TP8QDR: 2654435761 % 32
// is 17, the letter T, and the quotient supplies the next place.
std::string InviteCodeOf(const Role& role) {
    std::uint64_t number = role.id * kSpread;
    std::string code;
    for (int place = 0; place < kCodeLength; ++place) {
        code.push_back(kCodeLetters[number % kCodeLetters.size()]);
        number /= kCodeLetters.size();
    }
    return code;
}

}  // namespace wm::sandbox
