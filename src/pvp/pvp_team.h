#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm::PvpTeam {

/// Swaps two pets of a team, each found by its last place; false, changing nothing, when either is missing or
/// both are one.
bool SwapPets(List<std::uint64_t>& team, std::uint64_t petId1, std::uint64_t petId2);

/// The team's pets in order, up to the first id of 0, without those that the player no longer has.
List<Ref<MSG::MsgPetInfo>> PetsOf(const List<std::uint64_t>& team);

}  // namespace wm::PvpTeam
