/*
 * Steps shared by the HUD's buttons: a test for a team pet, and two ways to open a window by name,
 * native or scripted.
 */
#include "ui/hud/hud_actions.h"

#include "hotupdate/il_object_model.h"
#include "pets/pet_mgr.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/framework/ui_mgr.h"

namespace wm::HudActions {

bool HasTeamPet() {
    return !PetMgr::Instance().GetTeamAllPetInfo().empty();
}

// Shows a tip on failure, so it suits a tap rather than a repeated check.
bool CheckHasTeamPet() {
    if (!HasTeamPet()) {
        SystemTipsUI::Instance().ShowByFormatMsgId("StartGameNoGetFirstPet");
        return false;
    }
    return true;
}

void OpenWindow(const std::string& className) {
    if (const Handle<BaseUI> window = UIMgr::Instance().GetNativeUI(className)) {
        window->SetVisible(true);
    }
}

void OpenScriptWindow(std::string_view name) {
    ILObjectModel::GetSingleInstance(name).Invoke("Show");
}

}  // namespace wm::HudActions
