/*
 * Drives the client's NetMgr directly, without windows or modules. Settle trades messages with the
 * sandbox until both are at rest, and EnterWorldAtGate needs it between connecting and using the
 * session. Deliver and SyncServerTime go straight to the client's handlers instead.
 */
#include "support/game/wire.h"

#include "protocol/system/connection.pb.h"
#include "sandbox/features/guides.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/new_role.h"
#include "sandbox/roles/online.h"

namespace wm::test {

void Settle(sandbox::GameServer& server) {
    constexpr std::chrono::seconds kPatience{60};
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!server.IsIdle(NetMgr::Instance().Status())) {
        // The limit is measured in real time, because the frames run here add none to the game's.
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("The client and the sandbox never came to rest");
        }
        Time::BeginFrame(0);
        NetMgr::Instance().Run();
    }
}

// `arrange` must hold a callable, since calling an empty std::function throws
// std::bad_function_call.
void EnterWorldAtGate(sandbox::GameServer& server, const std::function<void(sandbox::Session&)>& arrange) {
    constexpr std::uint64_t kRoleId = 7;
    constexpr std::uint32_t kFirstSpecies = 4;
    NetMgr::Instance().Connect(server.kAddress, server.Port(sandbox::ServerRole::Gate));
    Settle(server);
    server.WithSession([&](sandbox::Session& session) {
        const auto role = MakeRef<sandbox::Role>();
        role->id = kRoleId;
        role->name = "Rowan Reed";
        role->avatar = sandbox::StarterOutfit(role->sex);
        sandbox::SetUpNewRole(session, role);
        sandbox::GiveFirstPet(session, kFirstSpecies);
        // Tests of guides start them themselves.
        sandbox::FinishAllGuides(server, *role);
        // Entry precedes `arrange`, whose changes therefore reach a role that is already in the
        // world.
        sandbox::EnterWorld(session, role);
        arrange(session);
    });
}

void Deliver(MsgTypes type, const Record& record) {
    // The record is encoded into a frame first, so handlers parse it just as they parse one from
    // the socket.
    NetMgr::Instance().Dispatch(Frame(type, EncodeRecord(record)));
}

void SyncServerTime(std::uint32_t seconds) {
    MSG::MsgServerTimeStampSync sync;
    sync.serverTimeSync = seconds;
    Deliver(MSG_SERVER_TIME_STAMP_SYNC, sync);
}

}  // namespace wm::test
