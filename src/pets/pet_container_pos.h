#pragma once

#include <cstdint>
#include <functional>

#include "pets/pet_enums.h"

namespace wm {

/// A pet's place: the team or the storage, and a slot counted from 1.
struct PetContainerPos {
    PetContainerPos() = default;
    PetContainerPos(ePetContainerType container, std::uint32_t index) : ePCT(container), index(index) {}

    bool operator==(const PetContainerPos&) const = default;
    std::uint32_t GetHashCode() const { return static_cast<std::uint32_t>(ePCT) * 31 + index + 22103; }

    ePetContainerType ePCT = ePetContainerType::ePCT_NoneContainer;
    std::uint32_t index = 0;
};

}  // namespace wm
