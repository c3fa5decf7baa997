/*
 * Plays a whole client over a real socket, without any game behind it. The constructor connects
 * and then makes the role directly in the server's session. From there Pump carries bytes from the
 * socket through the frame assembler into the list of received frames and lets Answer reply to the
 * battle's steps. Settle repeats Pump until both sides are at rest, and OnServer ends with the
 * same settling, so a test sees what its step caused.
 */
#include "support/game/second_player.h"

#include "battle/fight_enums.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "protocol/system/player.pb.h"
#include "sandbox/features/guides.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/new_role.h"
#include "sandbox/roles/online.h"

namespace wm::test {
namespace {

// The count is written through a reference to this call's own local, so it relies on Run returning
// only after the step has run.
std::size_t SessionCount(sandbox::GameServer& server) {
    std::size_t count = 0;
    server.Run([&] { count = server.Sessions().size(); });
    return count;
}

// The skill's slot travels in param1, while the acting and the target position are both 1 whatever
// the battle looks like.
MSG::FightUseCommand SkillCommand(std::uint32_t slot) {
    MSG::FightUseCommand use;
    use.command = MakeRef<MSG::FightCommand>();
    use.command->fightPosIndex = 1;
    use.command->commandType = static_cast<std::uint32_t>(eFightCommandType::eFCT_Battle);
    use.command->targetFightPosIndex = 1;
    use.command->param1 = slot;
    return use;
}

}  // namespace

SecondPlayer::SecondPlayer(sandbox::GameServer& server, const std::string& name, std::uint32_t firstSpecies)
    : server(server) {
    // Taken before Connect, because a count taken afterwards might already include this
    // connection, and the wait below would then never see it change.
    const std::size_t before = SessionCount(server);
    socket.Connect(sandbox::GameServer::kAddress, server.Port(sandbox::ServerRole::Gate));
    // The server may take the connection before this side has seen it finish, and a send before then is lost.
    while (SessionCount(server) == before || !socket.IsConnected()) {
        socket.PollConnect();
    }
    server.WithSession([&](sandbox::Session& session) {
        MSG::MsgSetRoleNameReq creation;
        creation.rolename = name;
        creation.role = static_cast<std::uint32_t>(ePlayerRoleType::ePST_RoleFemale);
        const Ref<sandbox::Role> role = sandbox::AddRole(server, creation);
        sandbox::SetUpNewRole(session, role);
        sandbox::GiveFirstPet(session, firstSpecies);
        sandbox::FinishAllGuides(server, *role);
        // Entering comes last, so the role steps into the world with its pet given and its guides
        // finished.
        sandbox::EnterWorld(session, role);
        id = role->id;
    });
}

bool SecondPlayer::Pump() {
    socket.PollConnect();
    socket.Run();
    while (const auto chunk = socket.GetReceiveData()) {
        stream.Append(*chunk);
    }
    // Chunks need not match frames: one may hold several, or only a part that waits in the
    // assembler for the rest.
    while (const auto frame = stream.Take()) {
        received.push_back(*frame);
        Answer(*frame);
    }
    // Gives the answers just queued a chance to leave before the server is asked whether anything
    // is still under way.
    socket.Run();
    return !server.IsIdle(socket.Status());
}

void SecondPlayer::Settle() {
    while (Pump()) {
    }
}

void SecondPlayer::OnServer(const std::function<void(sandbox::Session&)>& step) {
    // The role is looked up anew by id and dereferenced at once, so it must still be online.
    server.Run([&] { step(*sandbox::FindOnline(server, id)); });
    Settle();
}

void SecondPlayer::Send(MsgTypes type, const Record& record) {
    socket.Send(Frame(type, EncodeRecord(record)).Bytes());
}

void SecondPlayer::Answer(const Frame& frame) {
    switch (frame.Type()) {
        case MSG_FIGHT_BEGIN: {
            const auto begin = ProtocolTools::ParseFrom<MSG::FightBegin>(frame);
            const Ref<MSG::FightPet> lead =
                begin->fightPets.Find([this](const auto& pet) { return pet->ownPlayerId == id; });
            // Without a pet of its own or without skills, the slot stays as it was: 1 at first,
            // later the one from the battle before.
            if (lead && !lead->skillInfo.empty()) {
                skillSlot = lead->skillInfo.front()->skillIndex;
            }
            Send(MSG_FIGHT_ENTER_SCENE_REQ, MSG::FightEnterSceneReq());
            break;
        }
        case MSG_FIGHT_SWITCH_STATE_SYNC: {
            const auto sync = ProtocolTools::ParseFrom<MSG::FightSwitchStateSync>(frame);
            // Other room states are only kept, since a command answers nothing but the selection
            // step.
            if (sync->roomState == static_cast<std::uint32_t>(eFightRoomState::eFRS_SelectCommand)) {
                Send(MSG_FIGHT_USE_COMMAND, SkillCommand(skillSlot));
            }
            break;
        }
        case MSG_FIGHT_COMMAND_RESULT_SYNC:
            Send(MSG_FIGHT_COMMAND_PERFORMANCE_FINISHED, MSG::FightCommandPerformanceFinishReq());
            break;
        default:
            break;
    }
}

}  // namespace wm::test
