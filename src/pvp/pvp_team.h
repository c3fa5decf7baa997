#pragma once

#include <cstdint>

#include "engine/base/list.h"

namespace wm::PvpTeam {

/// Swaps two pets of a team, each found by its last place; false, changing nothing, when either is missing or
/// both are one.
bool SwapPets(List<std::uint64_t>& team, std::uint64_t petId1, std::uint64_t petId2);

}  // namespace wm::PvpTeam
