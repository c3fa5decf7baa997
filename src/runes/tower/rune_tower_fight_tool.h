#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct RuneTowerNpcConfig;

/// How strong a layer's keepers are.
class RuneTowerFightTool {
public:
    /// The strongest keeper's power, and some to spare.
    static std::uint32_t GetRecommendFightPower(const List<Ref<RuneTowerNpcConfig>>& npcs);
    static std::uint32_t GetNpcFightPower(std::uint32_t npcId);
    /// Null for a row that is missing.
    static Ref<MSG::MsgPetInfo> GetMsgPetInfo(std::uint32_t npcPetId);
};

}  // namespace wm
