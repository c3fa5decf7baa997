// A new role owns no pet: it is asked to choose one of the three starters, once it is in the world.

#include "protocol/pets/pet_collection.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kStarters[] = {1, 4, 7};

bool IsStarter(std::uint32_t species) {
    return std::ranges::find(kStarters, species) != std::end(kStarters);
}

void AskForStarter(Session& session) {
    if (!HasAnyPet(session)) {
        session.Send(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, MSG::MsgPetTeamNeedSelectPetSync());
    }
}

// A role that has a pet already, or names another species, is not answered, as the client expects.
void OnSelectStarter(Session& session, const MSG::MsgPetTeamSelectStartPetReq& request) {
    if (HasAnyPet(session) || !IsStarter(request.petCfgId)) {
        throw Error(Format("No starter {0} for this role", request.petCfgId));
    }
    GiveFirstPet(session, request.petCfgId);
    SendAllPets(session);
    MSG::MsgPetTeamSelectStartPetRes reply;
    reply.petCfgId = request.petCfgId;
    session.Send(MSG_PET_TEAM_SELECT_START_PET_RES, reply);
}

WM_SANDBOX_HOOK(EnterWorld, AskForStarter);
WM_SANDBOX_HANDLER(MSG_PET_TEAM_SELECT_START_PET_REQ, OnSelectStarter);

}  // namespace
}  // namespace wm::sandbox
