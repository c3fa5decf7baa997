#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

enum class ePetNumberType : int {
    ePNT_None = 0,
    ePNT_PetLv = 1,
    ePNT_PetDegree = 2,
    ePNT_PetStar = 3,
    ePNT_PetTrain = 4,
    ePNT_PetIntimacy = 5,
};

/// Counts the player's pets that have grown at least so far. Eggs never count.
class PetNumberTool {
public:
    static std::uint32_t GetPetNumber(ePetNumberType type, std::uint32_t condition);
    static bool isInCondition(const Ref<MSG::MsgPetInfo>& pet, ePetNumberType type, std::uint32_t condition);
};

}  // namespace wm
