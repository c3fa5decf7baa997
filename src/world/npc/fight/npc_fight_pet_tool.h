#pragma once

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct NpcPetFightInfoConfig;

/// Builds the full record of an NPC's pet, so that its line-up can be shown and its power computed.
class NpcFightPetTool {
public:
    /// Null for no slot; the bare record for an unknown species.
    static Ref<MSG::MsgPetInfo> CreateMsgPetInfo(const NpcPetFightInfoConfig* slot);
};

}  // namespace wm
