#pragma once

#include <string>

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

/// How the hatchery's pickers order pets and eggs: by level or by star first, or by neither, and then by star
/// and by level, highest first. Both pickers number their sort types so.
enum class ePetPickSort : int { None = 1, Level = 2, Star = 3 };

/// The cell name that puts the pet in that order when the grid sorts its names as text: ten digits, with
/// level and star held to their ranges.
std::string PetPickSortName(const MSG::MsgPetInfo& pet, ePetPickSort sort);

template <class SortType>
std::string PetPickSortName(const MSG::MsgPetInfo& pet, SortType sort) {
    return PetPickSortName(pet, static_cast<ePetPickSort>(sort));
}

}  // namespace wm
