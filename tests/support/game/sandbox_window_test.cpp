/*
 * Gives window tests their sandbox role and hand-made teams. `EnterWorld` and `Gm` go through the
 * real server and settle it, so the client has its answers when they return. `ReceiveTeam` instead
 * hands the client a team message directly, and the server's own record of the team is not
 * touched.
 */
#include "support/game/sandbox_window_test.h"

#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/wire.h"

namespace wm::test {

void SandboxWindowTest::EnterWorld(const std::function<void(sandbox::Session&)>& arrange) {
    EnterWorldAtGate(server, [&](sandbox::Session& session) {
        // An empty `arrange` leaves the new role as it is.
        if (arrange) {
            arrange(session);
        }
    });
    Settle(server);
}

void SandboxWindowTest::Gm(std::string_view command) {
    server.WithSession([command](sandbox::Session& session) { sandbox::RunGmCommand(session, command); });
    Settle(server);
}

Ref<MSG::MsgPetInfo> SandboxWindowTest::MakeTeamPet(std::uint64_t id, std::uint32_t species,
                                                    std::uint32_t level) {
    const auto pet = sandbox::MakePet(server, species, level);
    // Replaces the id from `MakePet`, so that a test can name the pet by a number it knows.
    pet->petObjId = id;
    return pet;
}

void SandboxWindowTest::AddToTeam(MSG::MsgTeamPetSync& team, std::uint32_t slot,
                                  const Ref<MSG::MsgPetInfo>& pet) {
    team.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
    team.teamPetInfos.back()->posIndex = slot;
    team.teamPetInfos.back()->petInfo = pet;
}

void SandboxWindowTest::ReceiveTeam(const List<Ref<MSG::MsgPetInfo>>& pets) {
    MSG::MsgTeamPetSync team;
    for (const Ref<MSG::MsgPetInfo>& pet : pets) {
        // Slots count from 1: the team is still empty for the first pet, which gets 0 + 1, and the
        // third gets 3.
        AddToTeam(team, static_cast<std::uint32_t>(team.teamPetInfos.Count()) + 1, pet);
    }
    Receive(MSG_PET_TEAM_INFO_SYNC, team);
}

}  // namespace wm::test
