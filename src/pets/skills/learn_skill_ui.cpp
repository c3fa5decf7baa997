/*
 * Shows a pet's known skills beside a new one and reports which line the player gives up for it.
 * Show stores the pet, the new skill and two callbacks, fills the lines and opens the window a
 * frame later. A press on a line goes through LearnSkillWidget, which asks for confirmation if the
 * line holds a skill, to Choose; giving up ends there too. Choose calls the selection callback
 * first and then, after a short delay, the finishing one. While the window is open, item and team
 * updates reload the pet's lines.
 */
#include "pets/skills/learn_skill_ui.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "items/use/item_add_pet_exp_ui.h"
#include "net/net_mgr.h"
#include "pets/info/pet_skill_info_module.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

Ref<SkillConfig> SkillOf(std::uint32_t skillId) {
    // Id 0 stands for an empty line, so it is answered without a table lookup.
    return skillId == 0 ? nullptr : SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId), false);
}

}  // namespace

LearnSkillWidget::LearnSkillWidget(Handle<Node> node, std::uint32_t unIndex,
                                   Ref<PetSkillInfoWidget> infoWidget, SelectAction onSelectSkillAction)
    : UIView(node), unIndex(unIndex), onSelectSkillAction(std::move(onSelectSkillAction)) {
    // The node is moved away here after UIView has had its copy, so the code below goes through
    // parentGO instead.
    display = MakeRef<PetSkillWidget>(std::move(node), std::move(infoWidget));
    bgSprite = Bind<Sprite>("BgSprite");
    // A request button: the line rests after every press until the server has answered a choice.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, {}, {this, &LearnSkillWidget::OnPressed}, MSG_PET_TEAM_SELECT_NEW_SKILL_RES);
}

void LearnSkillWidget::Refresh(const SkillConfig& row, std::uint32_t curPP, std::uint32_t maxPP) {
    display->Refresh(row, curPP, maxPP);
    SetAttributeType(row.Type);
}

void LearnSkillWidget::Refresh(const Ref<MSG::MsgPetSkillInfo>& skill) {
    display->Refresh(skill);
    // The skill record is looked up by id here because the background needs the attribute type
    // from the table row.
    if (const Ref<SkillConfig> row = SkillOf(skill->skillId)) {
        SetAttributeType(row->Type);
    }
}

void LearnSkillWidget::Clear() {
    display->Clear();
}

void LearnSkillWidget::SetAttributeType(ePetAttributeType type) {
    display->SetAttributeType(type);
    bgSprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas("FightAttrAtlas"));
    // The sprite's name ends in the type's number, so type 3 gives "Petdy3"; the atlas must have a
    // sprite for each type shown.
    bgSprite->SetSpriteName(Format("Petdy{0}", static_cast<int>(type)));
}

std::uint32_t LearnSkillWidget::GetSkillId() const {
    return display->GetSkillId();
}

void LearnSkillWidget::OnPressed() {
    // The new skill's own line is built with a null action and stops here.
    if (!onSelectSkillAction) {
        return;
    }
    const std::uint32_t skillId = GetSkillId();
    // An empty line loses nothing, so it is chosen without a question.
    if (skillId == 0) {
        return Select(0);
    }
    const Ref<SkillConfig> row = SkillOf(skillId);
    if (!row) {
        return;
    }
    // The id is kept by value, so the answer concerns the skill named in the question even if the
    // line is refilled meanwhile.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("LearnSkillUI_ForgetSkill", row->Name),
                                          {this, [this, skillId] { Select(skillId); }});
}

void LearnSkillWidget::Select(std::uint32_t skillId) {
    // A copy is called, so the function outlives the call whatever happens to this widget during
    // it.
    const SelectAction select = onSelectSkillAction;
    select(unIndex, skillId);
}

WM_WINDOW(LearnSkillUI);

bool LearnSkillUI::Show(std::uint64_t petObjId, const Ref<MSG::MsgPetLearnSkillInfo>& learnSkillInfo,
                        Action<> onHandleFinished, SelectAction onSelectSkill) {
    // This overload accepts team pets alone and looks the record up afresh; the other takes the
    // caller's record as it is.
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfoByPetId(petObjId);
    if (!pet || !learnSkillInfo || !SkillOf(learnSkillInfo->skillId)) {
        return false;
    }
    return Show(pet, learnSkillInfo->skillId, std::move(onHandleFinished), std::move(onSelectSkill));
}

bool LearnSkillUI::Show(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t skillId, Action<> onHandleFinished,
                        SelectAction onSelectSkill) {
    // The labels and lines are written before the window opens, so its resource has to be loaded
    // first.
    if (!CheckLoadResource() || !pet) {
        return false;
    }
    onHandleFinishedAction = std::move(onHandleFinished);
    onSelectSkillAction = std::move(onSelectSkill);
    petInfo = pet;
    newSkillId = skillId;
    const Ref<SkillConfig> skill = SkillOf(skillId);
    if (!skill || !PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false)) {
        return false;
    }
    petLabel->SetText(PetTool::GetPetName(pet));
    descLabel->SetText(MsgCfgTool::GetMsgCfgFormat("LearnSkillUI_LearnSkill", skill->Name));
    newSkillWidget->Clear();
    // A new skill has not been used yet, so its full PP serves as both the current and the
    // greatest value.
    newSkillWidget->Refresh(*skill, static_cast<std::uint32_t>(skill->PP),
                            static_cast<std::uint32_t>(skill->PP));
    RefreshKnownSkills();
    // True is returned before the window is open, as opening waits for the next frame.
    CoDelegator::DelayFrameAction({this, [this] { MainSceneOpenUIMgr::Instance().OpenUI(this); }});
    return true;
}

void LearnSkillUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petLabel = Bind<Label>("PetLabel");
    descLabel = Bind<Label>("DescLabel");
    skillInfoWidget = MakeRef<PetSkillInfoWidget>(BindNode("SkillInfoContainer"));
    skillInfoWidget->SetVisible(false);
    newSkillWidget = MakeRef<LearnSkillWidget>(BindNode("LeanSkillWidget"), 0, skillInfoWidget, nullptr);
    for (std::uint32_t line = 1; line <= kSkillCount; ++line) {
        skillWidgets.push_back(
            MakeRef<LearnSkillWidget>(BindNode(Format("SkillWidget{0}", line)), line, skillInfoWidget,
                                      LearnSkillWidget::SelectAction{this, &LearnSkillUI::Choose}));
    }
    OnClick("GiveButton", [this] { GiveUp(); });
}

void LearnSkillUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ItemAddPetExpUI::Instance().SetVisible(false);
    // Paired with the removals in OnPreClose; without them each opening would add another handler.
    ItemMgr::Instance().OnItemSyncAction.Add(this, &LearnSkillUI::ReloadPet);
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &LearnSkillUI::ReloadPet);
}

void LearnSkillUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveAll(this);
}

void LearnSkillUI::RefreshKnownSkills() {
    for (int line = 0; line < skillWidgets.Count(); ++line) {
        skillWidgets[line]->Clear();
        if (petInfo->skillInfo.HasIndex(line)) {
            skillWidgets[line]->Refresh(petInfo->skillInfo[line]);
        }
    }
}

void LearnSkillUI::ReloadPet() {
    if (!petInfo) {
        return;
    }
    PetMgr& pets = PetMgr::Instance();
    // The team is searched first, then the wider lookup, so a pet that left the team is still
    // found. If both fail, the last record stays in use.
    Ref<MSG::MsgPetInfo> pet = pets.GetTeamPetInfoByPetId(petInfo->petObjId);
    if (!pet) {
        pet = pets.GetPetInfoByPetId(petInfo->petObjId);
    }
    if (pet) {
        petInfo = pet;
        RefreshKnownSkills();
    }
}

// A second choice in the same prompt sends again, but the prompt finishes once.
void LearnSkillUI::Choose(std::uint32_t index, std::uint32_t replacedSkillId) {
    if (petInfo && onSelectSkillAction) {
        const SelectAction select = onSelectSkillAction;
        select(petInfo->petObjId, index, newSkillId, replacedSkillId);
    }
    if (onHandleFinishedAction) {
        // Moving the callback out before the delay starts means a second press finds none, and a
        // new Show in the meantime can store its own.
        const Action<> finished = std::move(onHandleFinishedAction);
        onHandleFinishedAction = nullptr;
        CoDelegator::DelaySecondsAction(kFinishDelaySeconds, finished);
    }
}

// A missing row leaves the name empty but still lets the player give up, so the prompt can end.
void LearnSkillUI::GiveUp() {
    const Ref<SkillConfig> skill = SkillOf(newSkillId);
    const std::string name = skill ? skill->Name : std::string();
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("LearnSkillUI_GiveUpNewSkill", name),
                                          {this, [this] { Choose(0, 0); }});
}

}  // namespace wm
