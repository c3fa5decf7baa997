#pragma once

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

/// Why two pets cannot breed.
enum class ePetHatchError : int {
    ePHTE_UnKnownError = -1,
    ePHTE_None = 0,
    ePHTE_UnDiscoveredEggGroup = 1,
    ePHTE_EggGroupNoSame = 2,
    ePHTE_SexSame = 3,
    ePHTE_TwoMorvex = 4,
};

/// The pairing rule of the hatch NPC. The server decides; this tells the player beforehand.
class PetHatchTool {
public:
    static ePetHatchError GetPetHatchError(const Ref<MSG::MsgPetInfo>& pet,
                                           const Ref<MSG::MsgPetInfo>& oppositePet);
};

}  // namespace wm
