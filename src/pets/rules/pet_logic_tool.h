#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct PetEvolutionConfig;

/// Whether a pet has something to do. With `isShowTip`, the reason of a refusal floats up as a hint, moved by
/// `tipOffset`. Every check is false without a pet.
class PetLogicTool {
public:
    static bool IsPetTeamHaveRedPoint();
    static bool IsPetHaveRedPoint(const Ref<MSG::MsgPetInfo>& pet);

    static bool IsCanLvUp(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip = false, Vec3 tipOffset = {});
    static bool IsCanUpStar(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip = false, Vec3 tipOffset = {});
    static bool IsCanReinforce(const Ref<MSG::MsgPetInfo>& pet);
    static bool IsCanEvolved(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip = false);
    static bool IsCanEvolved(const Ref<MSG::MsgPetInfo>& pet, const Ref<PetEvolutionConfig>& target,
                             bool isShowTip);
    static bool IsCanTrain(const Ref<MSG::MsgPetInfo>& pet);
    static bool IsCanWashIntimacy(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip = false,
                                  Vec3 tipOffset = {});
    static bool IsCanAddEffortValue(const Ref<MSG::MsgPetInfo>& pet);
};

}  // namespace wm
