#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

/// Which skills a pet knows and may learn.
class PetSkillTool {
public:
    /// Whether any skill machine teaches it.
    static bool IsHaveSkillItem(std::uint32_t skillId);
    static bool IsHaveSkill(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t skillId);

    /// The first of its skills that it may not have, or 0.
    static std::uint32_t GetInvalidSkill(const Ref<MSG::MsgPetInfo>& pet);

    /// Whether any form of the species' evolution chain can learn it.
    static bool CheckIsPetCanLearnSkill(std::uint32_t petCfgId, std::uint32_t skillId);
    static bool CheckIsPetCanLearnSkillNoCheckEvolution(std::uint32_t petCfgId, std::uint32_t skillId);
};

}  // namespace wm
