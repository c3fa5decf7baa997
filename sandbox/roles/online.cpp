/*
 * Ties sessions and roles together in both directions: a session knows its role, and the server
 * knows the session of each role that has entered. Entering with a role that is already in the
 * world first closes the earlier session and runs its leaving to the end.
 */
#include "sandbox/roles/online.h"

#include "protocol/world/walk.pb.h"
#include "sandbox/roles/role_store.h"

namespace wm::sandbox {
namespace {

struct Playing {
    Ref<Role> role;
};

/// By role id. A closed session stays here until its hooks have run, so that leaving always precedes
/// entering.
struct Entered {
    OrderedMap<std::uint64_t, Ref<Session>> sessions;
};

// A replaced session can come here twice, from `EnterWorld` and from its `Closed` hook; the second
// time it has no role and nothing happens.
void LeaveWorld(Session& session) {
    const Ref<Role> role = FindRole(session);
    if (!role) {
        return;
    }
    session.Server().State<Entered>().sessions.Remove(role->id);
    Raise(SessionEvent::LeaveWorld, session);
    // Cleared after the hooks, which may still ask for the role, and saved after them to include
    // their changes.
    session.State<Playing>().role = nullptr;
    RoleStore::Of(session.Server()).Save();
}

WM_SANDBOX_HOOK(Closed, LeaveWorld);

}  // namespace

Role& RoleOf(Session& session) {
    const Ref<Role> role = FindRole(session);
    if (!role) {
        throw Error("The client has not entered the world");
    }
    return *role;
}

Ref<Role> FindRole(Session& session) {
    return session.State<Playing>().role;
}

List<Ref<Session>> OnlineSessions(GameServer& server) {
    return server.State<Entered>().sessions.Values().FindAll(
        [](const Ref<Session>& session) { return session->IsOpen(); });
}

Ref<Session> FindOnline(GameServer& server, std::uint64_t roleId) {
    const Ref<Session> session = server.State<Entered>().sessions.Get(roleId);
    return session && session->IsOpen() ? session : nullptr;
}

void SetUpNewRole(Session& session, const Ref<Role>& role) {
    session.State<Playing>().role = role;
    Raise(SessionEvent::RoleCreated, session);
    RoleStore::Of(session.Server()).Save();
}

void EnterWorld(Session& session, const Ref<Role>& role) {
    auto& entered = session.Server().State<Entered>().sessions;
    if (const Ref<Session> earlier = entered.Get(role->id)) {
        earlier->Close();
        // Has to finish before the new session is entered under the same id, or the removal would
        // take out the new entry.
        LeaveWorld(*earlier);
    }
    session.State<Playing>().role = role;
    entered.Set(role->id, session.Server().FindSession(session.Id()));
    Raise(SessionEvent::BeforeEnterWorld, session);
    session.Send(MSG_PLAYER_ENTERWORLD, MSG::PlayerEnterWorld());
    Raise(SessionEvent::EnterWorld, session);
}

}  // namespace wm::sandbox
