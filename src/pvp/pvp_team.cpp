#include "pvp/pvp_team.h"

#include <utility>

namespace wm::PvpTeam {
namespace {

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
    if (first < 0 || second < 0 || first == second) {
        return false;
    }
    std::swap(team[first], team[second]);
    return true;
}

}  // namespace wm::PvpTeam
