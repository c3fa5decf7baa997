// A skill scroll teaches its skill (Param1) to a pet of the team: into the slot of the skill it replaces
// (param3), or into a free slot when param3 is 0.

#include "engine/base/checked.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kTeam = 1;
constexpr int kSkillSlots = 4;

bool TeachFromScroll(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
                     MSG::MsgItemUseResult& result) {
    const auto pet = request.param1 == kTeam ? PetInPlace(session, kTeam, request.param2) : nullptr;
    const auto skillId = Truncate<std::uint32_t>(item.Param1);
    if (!pet || pet->isEgg ||
        pet->skillInfo.Any([&](const auto& known) { return known->skillId == skillId; })) {
        return false;
    }
    std::uint32_t slot = static_cast<std::uint32_t>(pet->skillInfo.Count()) + 1;
    if (request.param3 != 0) {
        const auto replaced =
            pet->skillInfo.Find([&](const auto& known) { return known->skillId == request.param3; });
        if (!replaced) {
            return false;
        }
        slot = replaced->skillIndex;
    } else if (pet->skillInfo.Count() >= kSkillSlots) {
        return false;
    }
    TeachSkill(session.Server(), *pet, slot, skillId);
    SendPet(session, pet->petObjId);
    result.petLeanSkillInfo = MakeRef<MSG::MsgPetLearnSkillInfo>();
    result.petLeanSkillInfo->skillId = skillId;
    return true;
}

}  // namespace

WM_SANDBOX_ITEM_USE(eIT_TM, TeachFromScroll);

}  // namespace wm::sandbox
