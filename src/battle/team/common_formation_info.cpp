/*
 * Decides what a tap on a pet or on the confirm button does to the edited team. The members come
 * from the opener's callbacks or from CommonPetTeamMgr, and changes leave by the same two ways. No
 * member list is stored here, so a change shows once its source has changed and the window
 * redraws.
 */
#include "battle/team/common_formation_info.h"

#include "battle/team/common_pet_team_mgr.h"
#include "engine/base/log.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

List<CommonFormationInfo::Pet> CommonFormationInfo::GetPetList() const {
    if (formationStyle == eFormationStyle::NormalPvp) {
        return getPvpFormationPetList();
    }
    if (formationStyle == eFormationStyle::ContainReserve) {
        // Fighters come first, then the reserve. The getters of this style and of NormalPvp have
        // no fallback, unlike onGetTeamPetList below.
        List<Pet> pets = getEmbattlePetList();
        pets.Append(getPreparePetList());
        return pets;
    }
    return onGetTeamPetList ? onGetTeamPetList() : CommonPetTeamMgr::Instance().GetPetList(teamType);
}

bool CommonFormationInfo::Contains(const Pet& pet) const {
    // Matches by id, so two objects for the same pet count as one; empty places are passed over.
    return GetPetList().Any([&](const Pet& member) { return member && member->petObjId == pet->petObjId; });
}

void CommonFormationInfo::AddPet(const Pet& pet) const {
    if (!pet || Contains(pet)) {
        RemovePet(pet);
        return;
    }
    // With the default limitCount of 0 an addition is refused even to an empty team.
    if (GetPetList().Count() >= limitCount) {
        HintsUI::Instance().ShowString(MsgCfgTool::GetMessage("CommonFormationInfo_0") +
                                       std::to_string(limitCount) +
                                       MsgCfgTool::GetMessage("CommonFormationInfo_1"));
        return;
    }
    // Asked last, as the opener's check may send a request of its own and should not do so for a
    // pet already turned down.
    if (customAddLimit && !customAddLimit(pet)) {
        return;
    }
    if (onAdd) {
        onAdd(pet);
    } else {
        CommonPetTeamMgr::Instance().AddPetReq(teamType, pet->petObjId);
    }
}

void CommonFormationInfo::RemovePet(const Pet& pet) const {
    if (!pet) {
        Log::Debug("Pet is null");
        return;
    }
    if (!Contains(pet) || (customRemoveLimit && !customRemoveLimit(pet))) {
        return;
    }
    if (onRemove) {
        onRemove(pet);
    } else {
        CommonPetTeamMgr::Instance().RemovePetReq(teamType, pet->petObjId);
    }
}

void CommonFormationInfo::OnConfirmClick() const {
    if (GetPetList().empty()) {
        HintsUI::Instance().ShowByMsgId("CommonFormationInfo_2");
    } else {
        onConfirmClickAction();
    }
}

}  // namespace wm
