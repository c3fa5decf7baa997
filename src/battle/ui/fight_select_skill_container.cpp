/*
 * Fills the four skill slots of the player's pet and sends the chosen skill as a battle command.
 * Refresh decides between the pet's own skills and the last resort, and passes each to its slot,
 * which joins it with its table row for name, type, PP and effect on the target. The slot keeps
 * the skill, and later taps and long presses work from that. Slots are numbered from 1 throughout,
 * and the same number goes out with the command.
 */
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
#include "pets/skill_enums.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

constexpr int kSlotCount = 4;

constexpr char kAttrAtlas[] = "FightAttrAtlas";

// Null both for an empty slot and for a skill id that the table lacks, so callers need only one
// check.
Ref<SkillConfig> RowOf(const Ref<MSG::FightPetSkill>& skill) {
    return skill ? SkillConfigMgr::Instance().GetConfig(static_cast<int>(skill->skillId)) : nullptr;
}

// One skill with PP left is enough. A pet without skills counts as having none to use, just like
// one whose skills are all spent.
bool HasSkillCanUse(const PetInfo& pet) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (const Ref<MSG::FightPetSkill> skill = pet.GetSkill(slot); skill && skill->curentPP > 0) {
            return true;
        }
    }
    return false;
}

Ref<MSG::FightPetSkill> LastResort() {
    const auto skill = MakeRef<MSG::FightPetSkill>();
    // Matches slot 1, where Refresh puts this skill.
    skill->skillIndex = 1;
    skill->skillId = kLastResortSkillId;
    skill->maxPP = RowOf(skill)->PP;
    skill->curentPP = skill->maxPP;
    return skill;
}

}  // namespace

FightSkillContainer::FightSkillContainer(Handle<Node> node, int skillIndex)
    : UIView(std::move(node)), skillIndex(skillIndex) {
    categorySprite = Bind<Sprite>("CategorySprite");
    nameLabel = Bind<Label>("NameLabel");
    attributeLabel = Bind<Label>("AttrLabel");
    ppParentSprite = Bind<Sprite>("PPSprite");
    ppLabel = Bind<Label>("PPSprite/NumberLabel");
    effectUpSprite = Bind<Sprite>("EffectContainer/EffectUpSprite");
    effectDownSprite = Bind<Sprite>("EffectContainer/EffectDownSprite");
    noEffectSprite = Bind<Sprite>("EffectContainer/NoEffectSprite");
    emptyLabel = Bind<Label>("EmptyLabel");
    const Handle<Button> button = Bind<Button>();
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(button, {this, [this] { UseSkill(); }},
                                                                      MSG_FIGHT_COMMAND_RESULT_SYNC);
    button->onLongPress.Add(this, [this] {
        // An empty slot has nothing to explain, so holding it opens no tip.
        if (skillInfo) {
            FightSkillPressUI::Instance().ShowUI(parentGO->LocalPosition(), skillInfo->skillId);
        }
    });
    button->onRelease.Add(this, [] { FightSkillPressUI::Instance().SetVisible(false); });
    // Needs the sprites and labels bound above, and starts the slot in its empty state.
    Clear();
}

void FightSkillContainer::FillSkillInfo(const Ref<MSG::FightPetSkill>& skill) {
    const Ref<SkillConfig> row = RowOf(skill);
    if (!row) {
        return;
    }
    // Comes after the row check, so a failed lookup changes nothing. It also hides the effect
    // marks of the previous skill, which the code below only ever turns on.
    Clear();
    skillInfo = skill;
    CommonUITool::SetPetSkillCategorySprite(categorySprite, row->DamageClass);
    categorySprite->GetNode()->SetActive(true);
    nameLabel->SetText(row->Name);
    SetAttributeType(row->Type);
    SetPPValue(static_cast<int>(skill->curentPP), static_cast<int>(skill->maxPP));
    emptyLabel->GetNode()->SetActive(false);
    // Status skills get no effect mark, whatever the target is.
    if (row->DamageClass == eSkillDamageClass::eSDC_Status) {
        return;
    }
    // Without a target the slot is still filled and usable, just without an effect mark.
    if (const Ref<PetInfo> target = FightChoiceRules::TargetPet()) {
        SetSkillEffect(PetTool::GetPetSkillEffect(skill->skillId, target->GetFightPet()->petCfgId));
    }
}

void FightSkillContainer::Clear() {
    nameLabel->SetText("");
    ppParentSprite->GetNode()->SetActive(false);
    ppLabel->SetText("");
    for (const Handle<Sprite>& effect : {effectUpSprite, effectDownSprite, noEffectSprite}) {
        effect->GetNode()->SetActive(false);
    }
    // Gives an empty slot the normal type's background. This also writes the type's name, so the
    // label must be blanked after it and not before.
    SetAttributeType(ePetAttributeType::ePAT_Normal);
    attributeLabel->SetText("");
    categorySprite->GetNode()->SetActive(false);
    emptyLabel->GetNode()->SetActive(true);
    // With no skill kept, UseSkill and the long press do nothing.
    skillInfo = nullptr;
}

// The number of the type picks both sprites from the atlas: a type with value 3 uses Petdy3 for
// the background and Petxy3 for the second sprite.
void FightSkillContainer::SetAttributeType(ePetAttributeType type) {
    attributeLabel->SetText(MsgCfgTool::GetAttributeTypeName(type));
    const Handle<Sprite> background = Bind<Sprite>("BgContainer/BgSprite");
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(background, kAttrAtlas,
                                                      Format("Petdy{0}", static_cast<int>(type)));
    background->GetNode()->SetActive(true);
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(Bind<Sprite>("BgContainer/AttrBgSprite"), kAttrAtlas,
                                                      Format("Petxy{0}", static_cast<int>(type)));
}

void FightSkillContainer::SetPPValue(int curPP, int maxPP) {
    ppLabel->SetText(Format("{0}/{1}", curPP, maxPP));
    // Clear hides this sprite, so it is shown again together with the text.
    ppParentSprite->GetNode()->SetActive(true);
}

// Turns on at most one mark and hides none, so call it on a cleared slot. An effect other than
// these three leaves all marks hidden.
void FightSkillContainer::SetSkillEffect(ePetSkillEffect effect) {
    if (effect == ePetSkillEffect::ePSE_GoodEffect) {
        effectUpSprite->GetNode()->SetActive(true);
    } else if (effect == ePetSkillEffect::ePSE_EffectNoGood) {
        effectDownSprite->GetNode()->SetActive(true);
    } else if (effect == ePetSkillEffect::ePSE_NoEffect) {
        noEffectSprite->GetNode()->SetActive(true);
    }
}

// Checks again at the moment of the tap, since the slot stays tappable when its skill can't be
// used. Spent PP is reported before a taunt, and only a skill that passes both checks is sent.
void FightSkillContainer::UseSkill() const {
    const Ref<PetInfo> pet = FightChoiceRules::OwnPet();
    // A null skillInfo gives a null row, so the return below also covers an empty slot and
    // skillInfo can be read after it.
    const Ref<SkillConfig> row = RowOf(skillInfo);
    if (!pet || !row) {
        return;
    }
    if (skillInfo->curentPP == 0) {
        FightInfoUI::Instance().AddTextByMsgCfg("FightInfoUI_SkillNoPPValue", row->Name);
    } else if (row->DamageClass == eSkillDamageClass::eSDC_Status && FightChoiceRules::IsTaunted(*pet)) {
        FightInfoUI::Instance().AddTextByMsgCfg("PetFightStatus_101", FightChoiceRules::DisplayName(*pet));
    } else {
        // Sends the slot number and not the skill id, so the order of the slots must match the
        // pet's skill slots.
        FightSendCommandTool::UseBattleCommand(1, skillIndex, FightMgr::Instance().GetSelectOurFightIndex());
    }
}

FightSelectSkillContainer::FightSelectSkillContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // The slot number serves as key, as node suffix and as the index that the slot sends.
        skillContainerDict.Set(slot, MakeRef<FightSkillContainer>(BindNode(Format("Skill{0}", slot)), slot));
    }
}

void FightSelectSkillContainer::Refresh(const PetInfo& pet) {
    if (!HasSkillCanUse(pet)) {
        // All four slots are emptied first, so that the spent skills don't stay beside the last
        // resort.
        ClearAll();
        RefreshSkillIndex(1, LastResort());
        return;
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Cleared first, so that a skill the table lacks leaves an empty slot, not the last pet's skill.
        ClearIndex(slot);
        // A pet with two skills fills two slots and leaves the others empty, as cleared above.
        if (const Ref<MSG::FightPetSkill> skill = pet.GetSkill(slot)) {
            RefreshSkillIndex(slot, skill);
        }
    }
}

void FightSelectSkillContainer::ClearAll() {
    for (const Ref<FightSkillContainer>& slot : skillContainerDict.Values()) {
        slot->Clear();
    }
}

void FightSelectSkillContainer::ClearIndex(int index) {
    // A number outside 1 to 4 finds no slot and is ignored.
    if (const Ref<FightSkillContainer> slot = skillContainerDict.Get(index)) {
        slot->Clear();
    }
}

void FightSelectSkillContainer::RefreshSkillIndex(int index, const Ref<MSG::FightPetSkill>& skillInfo) {
    if (const Ref<FightSkillContainer> slot = skillContainerDict.Get(index)) {
        // The slot takes the skill by reference and reads its PP again on a tap, while the label
        // keeps the value from this call.
        slot->FillSkillInfo(skillInfo);
    }
}

}  // namespace wm
