/*
 * Carries a challenge from invitation to battle or refusal. OnInvite enters it in a book shared by
 * the whole server, under an id that both sides then use. It leaves the book when the inviter
 * cancels, when the invitee answers, or when the timer for a wanderer runs out; an id that is no
 * longer there is closed. A player's answer leads to StartDuel, a wanderer's to Fight.
 */
#include "battle/fight_enums.h"
#include "protocol/battle/invite_pvp.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"

// Duels by invitation. A wanderer turns the first challenge of each visit down and takes the next, a little
// later, and fights with his team; two players online answer each other, and an accepted
// challenge puts both into one battle.
namespace wm::sandbox {
namespace {

constexpr double kWandererThinks = 2;
// The numbers repeat because each reply has its own set: the first two belong to the invitation,
// the other two to cancelling and accepting.
constexpr std::uint32_t kErrorNobody = 1;
constexpr std::uint32_t kErrorInviteeBusy = 2;
constexpr std::uint32_t kErrorClosed = 1;
constexpr std::uint32_t kErrorInBattle = 2;

// Both sides are kept by role id, not by session, so each step looks up again who is online.
struct Duel {
    std::uint64_t inviter = 0;
    std::uint64_t invitee = 0;
};

// Held in the server's state, as the invitee's session must find what the inviter's session
// entered.
struct DuelBook {
    std::uint32_t lastId = 0;
    OrderedMap<std::uint32_t, Duel> open;
};

/// Per session: the wanderers who have turned this player down once.
struct Refusals {
    List<std::uint64_t> wanderers;
};

DuelBook& BookOf(Session& session) {
    return session.Server().State<DuelBook>();
}

/// A wanderer fights with the team his card shows, and his bout, like a duel between players, leaves no
/// wound.
bool Fight(Session& session, std::uint64_t wandererId) {
    List<std::uint64_t> team;
    for (const Ref<MSG::MsgPetInfo>& pet : TeamOf(session)) {
        team.push_back(pet->petObjId);
    }
    LineUp rivals;
    for (const Ref<MSG::MsgPetInfo>& pet : WandererTeam(session.Server(), wandererId)) {
        rivals.push_back(BattleCopy(*pet));
    }
    // False if no battle began; WandererAnswers turns that into a refusal.
    return StartTeamBattle(session, eFightRoomType::eFRT_FieldPvp, BoutTeam(session, team), rivals, {});
}

void Refuse(Session& session, std::uint32_t pvpId, const MSG::ProxyPlayerObject& wanderer) {
    MSG::MsgInvitePvpRefuseNotify refusal;
    refusal.pvpId = pvpId;
    refusal.refusePlayerName = wanderer.name;
    refusal.refusePlayerId = wanderer.dbid;
    session.Send(MSG_INVITEPVP_REFUSE_NOTIFY, refusal);
}

// The challenger hears a refusal whenever no bout begins, so that no challenge is left waiting.
void WandererAnswers(Session& session, std::uint32_t pvpId, std::uint64_t wandererId) {
    const Ref<MSG::ProxyPlayerObject> wanderer = FindWanderer(session.Server(), wandererId);
    // Remove tells whether the challenge was still open. If it was cancelled while the wanderer
    // was thinking, there is nothing left to answer and no message goes out.
    if (!BookOf(session).open.Remove(pvpId) || !wanderer) {
        return;
    }
    List<std::uint64_t>& refusedOnce = session.State<Refusals>().wanderers;
    // The first challenge is noted and refused; the next finds the id in the list and goes on to
    // Fight. The list is per wanderer, so another one refuses once as well.
    const bool isFirstAsking = !refusedOnce.Contains(wandererId);
    if (isFirstAsking) {
        refusedOnce.push_back(wandererId);
    }
    if (isFirstAsking || !Fight(session, wandererId)) {
        Refuse(session, pvpId, *wanderer);
    }
}

void OnInvite(Session& session, const MSG::MsgInvitePvpInviteReq& request) {
    MSG::MsgInvitePvpInviteRes reply;
    const Ref<Session> other = FindOnline(session.Server(), request.userId);
    const bool wanderer = static_cast<bool>(FindWanderer(session.Server(), request.userId));
    // The second part catches a player who challenges himself. For a wanderer who is not online,
    // other is null while the player's own session is found, so the two differ and the challenge
    // goes on.
    if ((!other && !wanderer) || other == FindOnline(session.Server(), RoleOf(session).id)) {
        reply.errorCode = kErrorNobody;
        session.Send(MSG_INVITEPVP_INVITE_RES, reply);
        return;
    }
    if (other && IsInBattle(*other)) {
        reply.errorCode = kErrorInviteeBusy;
        session.Send(MSG_INVITEPVP_INVITE_RES, reply);
        return;
    }
    DuelBook& book = BookOf(session);
    // Raised before use, so the first id is 1.
    const std::uint32_t pvpId = ++book.lastId;
    // Entered before anyone is told, so the answer finds the challenge in the book.
    book.open.Set(pvpId, Duel{RoleOf(session).id, request.userId});
    reply.userId = request.userId;
    reply.pvpId = pvpId;
    session.Send(MSG_INVITEPVP_INVITE_RES, reply);
    if (other) {
        MSG::MsgInvitePvpNotify notice;
        notice.pvpId = pvpId;
        notice.invitePlayerName = RoleOf(session).name;
        notice.invitePlayerId = RoleOf(session).id;
        other->Send(MSG_INVITEPVP_INVITE_NOTIFY, notice);
        return;
    }
    const std::uint64_t wandererId = request.userId;
    // The ids are captured by value, since the request is gone by the time the timer fires. The
    // callback uses the session it is handed, not the one of this call.
    session.After(kWandererThinks,
                  [pvpId, wandererId](Session& later) { WandererAnswers(later, pvpId, wandererId); });
}

void OnCancel(Session& session, const MSG::MsgInviteCancelReq& request) {
    DuelBook& book = BookOf(session);
    MSG::MsgInviteCancelRes reply;
    reply.pvpId = request.pvpId;
    const Duel* duel = book.open.Find(request.pvpId);
    // Only the inviter may cancel; for anyone else the challenge is reported as closed and stays
    // in the book.
    if (!duel || duel->inviter != RoleOf(session).id) {
        reply.errorCode = kErrorClosed;
        session.Send(MSG_INVITEPVP_CANCEL_RES, reply);
        return;
    }
    // A wanderer has no session to tell. His timer still fires, but finds the id removed and does
    // nothing.
    if (const Ref<Session> other = FindOnline(session.Server(), duel->invitee)) {
        MSG::MsgInviteCancelSync sync;
        sync.pvpId = request.pvpId;
        other->Send(MSG_INVITEPVP_CANCEL_SYNC, sync);
    }
    // Comes after the lookup above, because duel points into the book and must not be read once
    // its entry is gone.
    book.open.Remove(request.pvpId);
    session.Send(MSG_INVITEPVP_CANCEL_RES, reply);
}

void OnAccept(Session& session, const MSG::MsgInvitePvpAcceptReq& request) {
    DuelBook& book = BookOf(session);
    MSG::MsgInvitePvpAcceptRes reply;
    reply.pvpId = request.pvpId;
    reply.isRefused = request.isRefused;
    const Duel* duel = book.open.Find(request.pvpId);
    const Ref<Session> inviter = duel ? FindOnline(session.Server(), duel->inviter) : nullptr;
    // The answer counts only from the invitee himself and while the inviter is online, as both a
    // refusal and a battle need his session.
    if (!duel || duel->invitee != RoleOf(session).id || !inviter) {
        reply.errorCode = kErrorClosed;
        session.Send(MSG_INVITEPVP_ACCEPT_RES, reply);
        return;
    }
    // A refusal goes through even during a battle. An acceptance does not, and the challenge stays
    // open, so it can be accepted once both are free.
    if (!request.isRefused && (IsInBattle(session) || IsInBattle(*inviter))) {
        reply.errorCode = kErrorInBattle;
        session.Send(MSG_INVITEPVP_ACCEPT_RES, reply);
        return;
    }
    // Removed before the battle or the refusal, so a second answer with the same id finds it
    // closed.
    book.open.Remove(request.pvpId);
    session.Send(MSG_INVITEPVP_ACCEPT_RES, reply);
    if (request.isRefused) {
        MSG::MsgInvitePvpRefuseNotify refusal;
        refusal.pvpId = request.pvpId;
        refusal.refusePlayerName = RoleOf(session).name;
        refusal.refusePlayerId = RoleOf(session).id;
        inviter->Send(MSG_INVITEPVP_REFUSE_NOTIFY, refusal);
        return;
    }
    // The inviter goes first and the player who accepted second, whichever of them sent this
    // request.
    StartDuel(*inviter, session);
}

WM_SANDBOX_HANDLER(MSG_INVITEPVP_INVITE_REQ, OnInvite);
WM_SANDBOX_HANDLER(MSG_INVITEPVP_CANCEL_REQ, OnCancel);
WM_SANDBOX_HANDLER(MSG_INVITEPVP_ACCEPT_REQ, OnAccept);

}  // namespace
}  // namespace wm::sandbox
