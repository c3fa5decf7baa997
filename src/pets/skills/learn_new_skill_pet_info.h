#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPetLearnSkillInfo;
}  // namespace MSG

namespace wm {

/// The skills that one pet has just reached.
struct LearnNewSkillPetInfo {
    Ref<MSG::MsgPetInfo> petInfo;
    List<Ref<MSG::MsgPetLearnSkillInfo>> petSkillInfoList;
};

}  // namespace wm
