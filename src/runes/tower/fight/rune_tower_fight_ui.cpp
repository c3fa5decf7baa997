/*
 * Lets the player put together a team for one tower layer. Show resolves the layer's config row,
 * keeps both and hands them to the right container, while the left one is only told to refresh.
 * petIdList is the one record of the team: AddPetPos and RemovePetPos turn a container place into
 * a pet id, change the list, and let OnTeamChanged redraw both sides.
 */
#include "runes/tower/fight/rune_tower_fight_ui.h"

#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/fight/rune_tower_fight_left_container.h"
#include "runes/tower/fight/rune_tower_fight_right_container.h"
#include "runes/tower/rune_tower_config.h"

namespace wm {

WM_WINDOW(RuneTowerFightUI);

void RuneTowerFightUI::Show(Ref<MSG::MsgRuneTowerLayerInfo> layerInfo) {
    if (!CheckLoadResource() || !layerInfo) {
        return;
    }
    runeTowerCfg = RuneTowerConfigMgr::Instance().GetConfig(layerInfo->towerId);
    if (!runeTowerCfg) {
        return;
    }
    SetVisible(true);
    msgTowerLayerInfo = layerInfo;
    leftContainer->Refresh(true);
    rightContainer->Refresh(msgTowerLayerInfo, runeTowerCfg);
}

RuneTowerFightMgr::PetTeam RuneTowerFightUI::GetPetAllContainerPos() const {
    RuneTowerFightMgr::PetTeam team;
    // Ids are stored rather than places, so each call looks up where the pet is now and a pet that
    // has been moved stays in the team.
    for (const std::uint64_t petId : petIdList) {
        if (const Ref<PetContainerPos> pos = PetMgr::Instance().GetPetContainerPosByPetId(petId)) {
            team.push_back({*pos, petId});
        }
    }
    return team;
}

void RuneTowerFightUI::AddPetPos(const PetContainerPos& pos) {
    // Counts the pets that still resolve, not the stored ids: with six ids of which one pet is
    // gone, the count is five and another pet may join.
    if (GetPetAllContainerPos().Count() >= kMaxTeam) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(pos);
    if (!pet || pet->isEgg || petIdList.Contains(pet->petObjId)) {
        return;
    }
    petIdList.push_back(pet->petObjId);
    OnTeamChanged();
}

void RuneTowerFightUI::RemovePetPos(const PetContainerPos& pos) {
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(pos);
    // Remove's result gates the redraw, so a pet that was not in the team changes nothing.
    if (pet && petIdList.Remove(pet->petObjId)) {
        OnTeamChanged();
    }
}

void RuneTowerFightUI::OnInitUICtrl() {
    leftContainer = MakeRef<RuneTowerFightLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<RuneTowerFightRightContainer>(BindNode("RightContainer"));
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void RuneTowerFightUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    leftContainer->OnPreOpen();
    rightContainer->OnPreOpen();
    // The list outlives a closing of the window, so ids whose pets have gone since are dropped on
    // opening.
    petIdList.RemoveAll(
        [](std::uint64_t petId) { return !PetMgr::Instance().GetPetContainerPosByPetId(petId); });
}

void RuneTowerFightUI::OnPreClose() {
    BaseUI::OnPreClose();
    rightContainer->OnPreClose();
}

void RuneTowerFightUI::OnTeamChanged() {
    leftContainer->Refresh(false);
    rightContainer->RefreshPet();
}

}  // namespace wm
