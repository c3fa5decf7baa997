/*
 * Lets the player pick a sex and move on to the clothes. The buttons only pass the choice to
 * SelectRoleMgr; the marks follow its event, so touching a model in the scene updates them as
 * well.
 */
#include "login/role/select_role_sex_ui_module.h"

#include "login/role/select_role_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

void OnNext() {
    if (SelectRoleMgr::Instance().GetRoleType() == ePlayerRoleType::ePST_None) {
        HintsUI::Instance().ShowByMsgId("SelectRoleUI_SelectOneRole");
    } else {
        SelectRoleMgr::Instance().SwitchStage(eSelectRoleStage::eSRS_Avatar);
    }
}

}  // namespace

SelectRoleSexUIModule::SelectRoleSexUIModule(Handle<Node> node)
    : UIView(node),
      leftSelectedSprite(BindNode("LeftButton/SelectedSprite")),
      rightSelectedSprite(BindNode("RightButton/SelectedSprite")) {
    OnClick("LeftButton", [] { SelectRoleMgr::Instance().SelectRoleType(true); });
    OnClick("RightButton", [] { SelectRoleMgr::Instance().SelectRoleType(false); });
    OnClick("NextButton", OnNext);
    SelectRoleMgr::Instance().OnSelectRoleAction.Add(this, [this](ePlayerRoleType) { RefreshMarks(); });
}

void SelectRoleSexUIModule::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (visible) {
        // The manager resets its choice without raising the event, so the marks are read afresh at
        // each showing.
        RefreshMarks();
    }
}

void SelectRoleSexUIModule::RefreshMarks() {
    // With ePST_None neither mark is lit.
    const ePlayerRoleType role = SelectRoleMgr::Instance().GetRoleType();
    leftSelectedSprite->SetActive(role == ePlayerRoleType::ePST_RoleMale);
    rightSelectedSprite->SetActive(role == ePlayerRoleType::ePST_RoleFemale);
}

}  // namespace wm
