#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetSkillInfo;
}

namespace wm {

struct SkillConfig;

class SkillTool {
public:
    /// Here the slots count from 0.
    using SkillsBySlot = OrderedMap<std::uint32_t, Ref<SkillConfig>>;

    static constexpr std::uint32_t kSlotCount = 4;

    /// What a new pet knows: each skill that it has learned by that level replaces the oldest.
    static SkillsBySlot GetPetCreateSkillList(std::uint32_t petCfgId, std::uint32_t lv);

    static bool IsOnlyAttackSkill(const SkillsBySlot& skills, std::uint32_t index);
    static bool IsHaveSkillId(const SkillsBySlot& skills, const Ref<SkillConfig>& skill);

    /// With all its points; empty for an unknown skill.
    static Ref<MSG::MsgPetSkillInfo> GetMsgPetSkillInfo(std::uint32_t skillId, std::uint32_t index);
};

}  // namespace wm
