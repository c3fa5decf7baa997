#include "battle/ui/fight_select_skill_container.h"

#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_choice_rules.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_press_tips.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/pet_tool.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

constexpr int kSlotCount = 4;

constexpr std::pair<ePetSkillEffect, const char*> kEffectSprites[] = {
    {ePetSkillEffect::ePSE_GoodEffect, "EffectContainer/EffectUpSprite"},
    {ePetSkillEffect::ePSE_EffectNoGood, "EffectContainer/EffectDownSprite"},
    {ePetSkillEffect::ePSE_NoEffect, "EffectContainer/NoEffectSprite"},
};

Ref<SkillConfig> RowOf(const Ref<MSG::FightPetSkill>& skill) {
    return skill ? SkillConfigMgr::Instance().GetConfig(static_cast<int>(skill->skillId)) : nullptr;
}

Ref<MSG::FightPetSkill> LastResort() {
    const auto skill = MakeRef<MSG::FightPetSkill>();
    skill->skillIndex = 1;
    skill->skillId = kLastResortSkillId;
    skill->maxPP = RowOf(skill)->PP;
    skill->curentPP = skill->maxPP;
    return skill;
}

}  // namespace

FightSkillContainer::FightSkillContainer(Handle<Node> node, int skillIndex)
    : UIView(std::move(node)), skillIndex(skillIndex) {
    const Handle<Button> button = Bind<Button>();
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(button, {this, [this] { UseSkill(); }},
                                                                      MSG_FIGHT_COMMAND_RESULT_SYNC);
    button->onLongPress.Add(this, [this] {
        if (skillInfo) {
            FightSkillPressUI::Instance().ShowUI(parentGO->LocalPosition(), skillInfo->skillId);
        }
    });
    button->onRelease.Add(this, [] { FightSkillPressUI::Instance().SetVisible(false); });
    Clear();
}

void FightSkillContainer::FillSkillInfo(const Ref<MSG::FightPetSkill>& skill) {
    const Ref<SkillConfig> row = RowOf(skill);
    if (!row) {
        return;
    }
    skillInfo = skill;
    ShowContent(true);
    CommonUITool::SetPetSkillCategorySprite(Bind<Sprite>("CategorySprite"), row->DamageClass);
    Bind<Label>("NameLabel")->SetText(row->Name);
    SetAttributeType(row->Type);
    Bind<Label>("PPSprite/NumberLabel")->SetText(Format("{0}/{1}", skill->curentPP, skill->maxPP));

    const Ref<PetInfo> target = FightChoiceRules::TargetPet();
    const ePetSkillEffect effect =
        target && row->DamageClass != eSkillDamageClass::eSDC_Status
            ? PetTool::GetPetSkillEffect(skill->skillId, target->GetFightPet()->petCfgId)
            : ePetSkillEffect::ePSE_Normal;
    for (const auto& [marked, path] : kEffectSprites) {
        BindNode(path)->SetActive(marked == effect);
    }
}

void FightSkillContainer::Clear() {
    skillInfo = nullptr;
    SetAttributeType(ePetAttributeType::ePAT_Normal);
    ShowContent(false);
}

void FightSkillContainer::ShowContent(bool shown) {
    for (const char* path : {"NameLabel", "AttrLabel", "CategorySprite", "PPSprite", "EffectContainer",
                             "BgContainer/AttrBgSprite"}) {
        BindNode(path)->SetActive(shown);
    }
    BindNode("EmptyLabel")->SetActive(!shown);
}

void FightSkillContainer::SetAttributeType(ePetAttributeType type) {
    Bind<Label>("AttrLabel")->SetText(MsgCfgTool::GetAttributeTypeName(type));
    Bind<Sprite>("BgContainer/BgSprite")->SetSpriteName(Format("Petdy{0}", static_cast<int>(type)));
    Bind<Sprite>("BgContainer/AttrBgSprite")->SetSpriteName(Format("Petxy{0}", static_cast<int>(type)));
}

void FightSkillContainer::UseSkill() const {
    const Ref<PetInfo> pet = FightChoiceRules::OwnPet();
    const Ref<SkillConfig> row = RowOf(skillInfo);
    if (!pet || !row) {
        return;
    }
    if (skillInfo->curentPP == 0) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_SkillNoPPValue", row->Name);
    } else if (row->DamageClass == eSkillDamageClass::eSDC_Status && FightChoiceRules::IsTaunted(*pet)) {
        FightInfoUI::Instance().AddTextByMsgCfg("PetFightStatus_101", FightChoiceRules::DisplayName(*pet));
    } else {
        FightSendCommandTool::UseBattleCommand(1, skillIndex, FightMgr::Instance().GetSelectOurFightIndex());
    }
}

FightSelectSkillContainer::FightSelectSkillContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        skillContainerDict.Set(slot, MakeRef<FightSkillContainer>(BindNode(Format("Skill{0}", slot)), slot));
    }
}

void FightSelectSkillContainer::Refresh(const PetInfo& pet) {
    ClearAll();
    bool isAnyUsable = false;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const Ref<MSG::FightPetSkill> skill = pet.GetSkill(slot);
        isAnyUsable = isAnyUsable || (skill && skill->curentPP > 0);
        RefreshSkillIndex(slot, skill);
    }
    if (!isAnyUsable) {
        ClearAll();
        RefreshSkillIndex(1, LastResort());
    }
}

void FightSelectSkillContainer::ClearAll() {
    for (const Ref<FightSkillContainer>& slot : skillContainerDict.Values()) {
        slot->Clear();
    }
}

void FightSelectSkillContainer::RefreshSkillIndex(int index, const Ref<MSG::FightPetSkill>& skillInfo) {
    if (const Ref<FightSkillContainer> slot = skillContainerDict.Get(index)) {
        slot->FillSkillInfo(skillInfo);
    }
}

}  // namespace wm
