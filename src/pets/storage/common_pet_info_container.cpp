/*
 * Passes one storage position on to three child views and swaps the upper two for a tip when the
 * pet there is an egg. `SetVisable` opens or closes the children, and `Refresh` fills them from
 * the position it remembers.
 */
#include "pets/storage/common_pet_info_container.h"

#include "pets/pet_mgr.h"
#include "pets/storage/common_pet_info_down_container.h"
#include "pets/storage/common_pet_info_parts.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

CommonPetInfoContainer::CommonPetInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    if (!parentGO) {
        return;
    }
    topContainer = MakeRef<CommonPetInfoTopContainer>(BindNode("TopContainer"));
    middleContainer = MakeRef<CommonPetInfoMiddleContainer>(BindNode("MiddleContainer"));
    downContainer = MakeRef<CommonPetInfoDownContainer>(BindNode("DownContainer"));
    eggTipContainer = BindNode("EggTipContainer");
}

void CommonPetInfoContainer::SetVisable(bool visible) {
    if (!parentGO) {
        return;
    }
    // The node must be active before the `Refresh` below, which does nothing but remember the
    // position while the node is inactive.
    parentGO->SetActive(visible);
    if (!visible) {
        middleContainer->OnPreClose();
        downContainer->OnPreClose();
        topContainer->OnPreClose();
        return;
    }
    middleContainer->OnPreOpen();
    downContainer->OnPreOpen();
    topContainer->OnPreOpen();
    Refresh(lastPCT, lastIndex);
}

void CommonPetInfoContainer::Refresh(ePetContainerType container, std::uint32_t slot) {
    lastPCT = container;
    lastIndex = slot;
    if (!parentGO || !parentGO->ActiveSelf()) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfo(container, slot);
    if (!pet) {
        return;
    }
    const bool isEgg = pet->isEgg;
    topContainer->SetVisible(!isEgg);
    middleContainer->SetVisible(!isEgg);
    eggTipContainer->SetActive(isEgg);
    topContainer->Refresh(container, slot);
    middleContainer->Refresh(container, slot);
    // The lower part is filled but not hidden for an egg, so its buttons stay available.
    downContainer->Refresh(container, slot);
}

void CommonPetInfoContainer::onTeamInfoUpdate() {
    if (downContainer) {
        downContainer->onTeamInfoUpdate();
    }
}

}  // namespace wm
