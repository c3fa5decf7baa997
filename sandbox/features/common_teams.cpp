/*
 * Keeps one saved pet team for each battle mode and answers the client's requests to add, remove
 * or swap pets in it. A role is sent the teams of all modes on entering the world; after that,
 * each request gets a reply about its own change. The handlers reach a team through CommonTeam,
 * which returns a reference into the role's saved section, so what they change there is the saved
 * team itself.
 */
#include <algorithm>

#include "battle/team/common_pet_team_type.h"
#include "protocol/pets/common_team.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"

// Every mode's team starts empty, and takes up to six pets that are no eggs.
namespace wm::sandbox {
namespace {

constexpr auto kKindCount = static_cast<std::uint32_t>(eCommonPetTeamType::eCPTC_Cnt);
constexpr int kTeamLimit = 6;

struct CommonTeams {
    static constexpr char kSection[] = "commonTeams";
    OrderedMap<std::uint32_t, List<std::uint64_t>> teams;
};
WM_SANDBOX_SAVED(CommonTeams, teams);

// Without the pets that the role has parted with.
List<std::uint64_t>& CommonTeam(Session& session, std::uint32_t kind) {
    List<std::uint64_t>& team = RoleOf(session).Section<CommonTeams>().teams[kind];
    // The filtered list is written back, so a pet that is gone leaves the saved team too and frees
    // its slot before a limit is checked: six pets of which one is gone count as five.
    team = team.FindAll([&](std::uint64_t petId) { return HasPet(session, petId); });
    return team;
}

void SendCommonTeams(Session& session) {
    MSG::MsgCommonPetTeamInfoSync sync;
    for (std::uint32_t kind = 0; kind < kKindCount; ++kind) {
        const auto info = MakeRef<MSG::MsgCommonPetTeamInfo>();
        info->petTeamType = kind;
        info->petTeamIds = CommonTeam(session, kind);
        sync.petTeamInfo.push_back(info);
    }
    session.Send(MSG_COMMONPETTEAM_INFO_SYNC, sync);
}

void OnAddToTeam(Session& session, const MSG::MsgCommonPetTeamAddpetToTeamReq& request) {
    List<std::uint64_t>& team = CommonTeam(session, request.petTeamType);
    MSG::MsgCommonPetTeamAddpetToTeamRes reply;
    reply.petTeamType = request.petTeamType;
    // A full team, a pet that is already in it and an egg are all refused in the same way: the
    // reply goes out without petId being filled in.
    if (team.Count() < kTeamLimit && !team.Contains(request.petId) && !PetOf(session, request.petId)->isEgg) {
        team.push_back(request.petId);
        reply.petId = request.petId;
    }
    session.Send(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES, reply);
}

void OnRemoveFromTeam(Session& session, const MSG::MsgCommonPetTeamRemovePetFromTeamReq& request) {
    MSG::MsgCommonPetTeamRemovePetFromTeamRes reply;
    reply.petTeamType = request.petTeamType;
    // Remove tells whether the pet was there, so a request for one that is not in the team is
    // answered with 0.
    reply.petId = CommonTeam(session, request.petTeamType).Remove(request.petId) ? request.petId : 0;
    session.Send(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_RES, reply);
}

void OnSwitchInTeam(Session& session, const MSG::MsgCommonPetTeamSwitchPetTeamPetReq& request) {
    List<std::uint64_t>& team = CommonTeam(session, request.petTeamType);
    MSG::MsgCommonPetTeamSwitchPetTeamPetRes reply;
    reply.petTeamType = request.petTeamType;
    // Both pets must be found, since swapping through an end iterator is undefined. The same id
    // given twice swaps a pet with itself and changes nothing.
    if (team.Contains(request.petId1) && team.Contains(request.petId2)) {
        std::iter_swap(std::ranges::find(team, request.petId1), std::ranges::find(team, request.petId2));
        reply.petId1 = request.petId1;
        reply.petId2 = request.petId2;
    }
    session.Send(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_RES, reply);
}

WM_SANDBOX_HOOK(EnterWorld, SendCommonTeams);
WM_SANDBOX_HANDLER(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ, OnAddToTeam);
WM_SANDBOX_HANDLER(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ, OnRemoveFromTeam);
WM_SANDBOX_HANDLER(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_REQ, OnSwitchInTeam);

}  // namespace
}  // namespace wm::sandbox
