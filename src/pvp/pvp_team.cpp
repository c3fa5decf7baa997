/*
 * Swaps pets within a team of ids and turns such a team into the pets' data, where an id of 0 ends
 * the team.
 */
#include "pvp/pvp_team.h"

#include <utility>

#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm::PvpTeam {
namespace {

// Searches from the end; -1 when the id is absent or the team is empty.
int LastIndexOf(const List<std::uint64_t>& team, std::uint64_t petId) {
    int index = team.Count() - 1;
    while (index >= 0 && team[index] != petId) {
        --index;
    }
    return index;
}

}  // namespace

bool SwapPets(List<std::uint64_t>& team, std::uint64_t petId1, std::uint64_t petId2) {
    const int first = LastIndexOf(team, petId1);
    const int second = LastIndexOf(team, petId2);
    // Equal places mean that the same id was given twice.
    if (first < 0 || second < 0 || first == second) {
        return false;
    }
    std::swap(team[first], team[second]);
    return true;
}

List<Ref<MSG::MsgPetInfo>> PetsOf(const List<std::uint64_t>& team) {
    List<Ref<MSG::MsgPetInfo>> pets;
    for (const std::uint64_t petId : team) {
        if (petId == 0) {
            break;
        }
        if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfoByPetId(petId)) {
            pets.push_back(pet);
        }
    }
    return pets;
}

}  // namespace wm::PvpTeam
