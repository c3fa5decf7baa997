/*
 * Ties the pet list and the formation view to one shared info and redraws both together. ShowUI
 * stores the info before it makes the window visible, because OnPreOpen reads it. While open, the
 * window listens to the server-kept teams and redraws in place when one of them changes; closing
 * ends the listening.
 */
#include "battle/team/common_formation_ui.h"

#include "battle/team/common_all_pet_container.h"
#include "battle/team/common_formation_containers.h"
#include "battle/team/common_pet_team_mgr.h"

namespace wm {

WM_WINDOW(CommonFormationUI);

void CommonFormationUI::ShowUI(Ref<CommonFormationInfo> info) {
    formationInfo = std::move(info);
    SetVisible(true);
}

void CommonFormationUI::Refresh(bool reposition) {
    leftContainer->Refresh(reposition);
    rightContainer->Refresh(*formationInfo);
}

void CommonFormationUI::OnInitUICtrl() {
    leftContainer = MakeRef<CommonAllPetContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<CommonFormationRightContainer>(BindNode("RightContainer"));
    CloseOnClick("BgContainer/CloseButton");
}

void CommonFormationUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Opened before any team was handed over: there is nothing to edit.
    if (!formationInfo) {
        SetVisible(false);
        return;
    }
    // The filter is reset first, since Refresh lists the pets through it.
    leftContainer->OnPreOpen();
    Refresh(true);
    formationInfo->RegisterFocusAction();
    // The kind of the changed team is ignored, so an update of another team redraws too.
    CommonPetTeamMgr::Instance().OnPetTeamInfoAction.Add(this,
                                                         [this](eCommonPetTeamType) { Refresh(false); });
}

void CommonFormationUI::OnPreClose() {
    BaseUI::OnPreClose();
    CommonPetTeamMgr::Instance().OnPetTeamInfoAction.RemoveAll(this);
    // Still empty if OnPreOpen found nothing to edit.
    if (formationInfo) {
        formationInfo->UnRegisterFocusAction();
    }
}

}  // namespace wm
