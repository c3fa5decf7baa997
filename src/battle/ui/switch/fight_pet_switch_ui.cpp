/*
 * Presents one pet with its attributes and sends the command to switch to it. Show keeps the pet,
 * fills the attribute container and lays the window out around the number of skills, at the height
 * of the position it was given. Switch later acts on the kept pet.
 */
#include "battle/ui/switch/fight_pet_switch_ui.h"

#include "battle/fight_send_command_tool.h"
#include "battle/room/pet_info.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_attr_container.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "pets/tables/pet_config.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kSkillHeight = 75;
constexpr float kPanelDrop = 300;
constexpr float kBareHeight = 485;
constexpr float kButtonDrop = 180;

void SetHeight(Handle<Node> node, float y) {
    Vec3 position = node->LocalPosition();
    position.y = y;
    node->SetLocalPosition(position);
}

}  // namespace

WM_WINDOW(FightPetSwitchUI);

void FightPetSwitchUI::Show(Vec3 position, Ref<PetInfo> pet) {
    if (!CheckLoadResource() || !pet) {
        return;
    }
    petInfo = std::move(pet);
    FightPetAttrContainer attributes(BindNode("Container/FightPetAttrContainer"));
    attributes.Refresh(petInfo);
    // The skill count is read after the refresh, so that the layout fits this pet.
    FitTo(attributes.GetSkillCount(), position.y);
    SetVisible(true);
}

void FightPetSwitchUI::OnInitUICtrl() {
    switchButton = UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "Container/SwitchButton", {this, [this] { Switch(); }}, MSG_FIGHT_COMMAND_RESULT_SYNC);
    CloseOnClick("Container/CancelButton");
    CloseOnClick("Container/BgContainer/BlurButton");
}

void FightPetSwitchUI::FitTo(int skillCount, float entryHeight) {
    const float skills = kSkillHeight * skillCount;
    // Each skill raises the container by 75, makes the background 75 taller and moves both buttons
    // 75 down. With 4 skills the container sits at entryHeight + 300 - 300, the background is 785
    // high and the buttons are at -480.
    SetHeight(BindNode("Container"), entryHeight + skills - kPanelDrop);
    const Handle<Sprite> background = Bind<Sprite>("Container/BgContainer/BgSprite");
    background->SetSize({background->Size().x, skills + kBareHeight});
    SetHeight(switchButton->GetNode(), -skills - kButtonDrop);
    SetHeight(BindNode("Container/CancelButton"), -skills - kButtonDrop);
}

void FightPetSwitchUI::Switch() {
    if (!petInfo) {
        return;
    }
    // A fainted pet only produces a message with its name, and the window stays open.
    if (petInfo->IsDeath()) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_PetDeathCantSwitch", petInfo->GetPetCfg()->Name);
        return;
    }
    FightSendCommandTool::ChangePetCommand(1, petInfo->GetBagIndex());
    SetVisible(false);
}

}  // namespace wm
