// The gate checks the access token, and leads the account's role into the world or has one made first.
#include "protocol/system/gate.pb.h"
#include "protocol/system/player.pb.h"
#include "sandbox/roles/access_tokens.h"
#include "sandbox/roles/new_role.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"

namespace wm::sandbox {
namespace {

constexpr int kRefused = 1;

struct Admission {
    /// 0 until a token has been accepted.
    std::uint64_t accountId = 0;
    // Part of the key together with accountId: the same account can have a different role on
    // another server.
    std::uint32_t serverId = 0;
};

// Null when the account has no role on this server yet; OnCreateRole relies on this to allow a new
// one.
Ref<Role> RoleOfAccount(Session& session) {
    const Admission& admission = session.State<Admission>();
    return RoleStore::Of(session.Server()).FindByAccount(admission.accountId, admission.serverId);
}

template <class Reply, class Request>
void Admit(Session& session, const Request& request, MsgTypes replyType) {
    // A connection can be admitted once: after that accountId is no longer 0 and a further verify
    // or reconnect is refused. The token is looked at only when the first two tests have passed.
    const bool isAccepted = session.Role() == ServerRole::Gate && session.State<Admission>().accountId == 0 &&
                            IsAccessTokenValid(session.Server(), request.accountId, request.accesstoken);
    Reply reply;
    reply.errorCode = isAccepted ? 0 : kRefused;
    // The verdict is sent before EnterWorld, so the client has it ahead of the messages that
    // entering brings.
    session.Send(replyType, reply);
    if (!isAccepted) {
        return;
    }
    // Must be stored before RoleOfAccount, which reads the account and server from here.
    session.State<Admission>() = {request.accountId, request.serverId};
    if (const Ref<Role> role = RoleOfAccount(session)) {
        EnterWorld(session, role);
    } else {
        // The client is asked for a name, and OnCreateRole continues from its answer.
        session.Send(MSG_PLAYER_SETROLENAME_SYNC, MSG::MsgPlayerRoleNameSync());
    }
}

void OnVerify(Session& session, const MSG::ClienttoGateServerVerifyReq& request) {
    Admit<MSG::ClienttoGateServerVerifyRes>(session, request, MSG_CLIENT_TO_GATESERVER_VERIFY_RES);
}

void OnReconnect(Session& session, const MSG::MsgClientToGateServerReconnectReq& request) {
    Admit<MSG::MsgClientToGateServerReconnectRes>(session, request, MSG_CLIENT_TO_GATESERVER_RECONNECT_RES);
}

void Answer(Session& session, NameCheck result) {
    MSG::MsgSetRoleNameRes reply;
    reply.errorCode = static_cast<int>(result);
    session.Send(MSG_PLAYER_SETROLENAME_RES, reply);
}

void OnCreateRole(Session& session, const MSG::MsgSetRoleNameReq& request) {
    const Admission& admission = session.State<Admission>();
    // A connection that was not admitted, or whose account already has a role, gets Failed without
    // its name being checked.
    const bool mayCreate = admission.accountId != 0 && !RoleOfAccount(session);
    const NameCheck check = mayCreate ? CheckRoleName(session.Server(), request.rolename) : NameCheck::Failed;
    if (check != NameCheck::Free) {
        Answer(session, check);
        return;
    }
    const Ref<Role> role = AddRole(session.Server(), request);
    if (!role) {
        Answer(session, NameCheck::Failed);
        return;
    }
    // Ties the role to the account before it enters; without these two values FindByAccount would
    // not find it at the next login.
    role->accountId = admission.accountId;
    role->serverId = admission.serverId;
    Answer(session, NameCheck::Free);
    SetUpNewRole(session, role);
    EnterWorld(session, role);
}

WM_SANDBOX_HANDLER(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, OnVerify);
WM_SANDBOX_HANDLER(MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, OnReconnect);
WM_SANDBOX_HANDLER(MSG_PLAYER_SETROLENAME_REQ, OnCreateRole);

}  // namespace
}  // namespace wm::sandbox
