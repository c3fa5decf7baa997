/*
 * Fills two views of a pet: a panel with stats and skills, and a smaller tip placed by a button.
 * Both use `FillHead` for the name, level, HP and type badges, and `FillSkills` for the skill
 * rows, whose count sets the height of the background. Each row looks up the skill's config and
 * rates damaging skills against the pet that `FightChoiceRules::TargetPet` gives. The panel's
 * stats are worked out by `PetMath` from the fields of the battle record.
 */
#include "battle/ui/fight_pet_attr_container.h"

#include "battle/room/fight_room.h"
#include "battle/ui/fight_choice_rules.h"
#include "battle/ui/fight_pet_info_container.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

constexpr std::uint32_t kSkillSlots = 4;
constexpr int kBadges = 2;
// A background's height is the row height times the number of skills, plus the base. Four skills
// give 75 * 4 + 185 = 485 for the panel and 62 * 4 + 233 = 481 for the tip.
constexpr float kPanelRowHeight = 75;
constexpr float kPanelBaseHeight = 185;
constexpr float kTipRowHeight = 62;
constexpr float kTipBaseHeight = 233;
constexpr Vec2 kTipOffset(-200, -272);

constexpr std::pair<ePetSkillEffect, const char*> kEffectLabels[] = {
    {ePetSkillEffect::ePSE_Normal, "EffectSprite/NormalEffectLabel"},
    {ePetSkillEffect::ePSE_GoodEffect, "EffectSprite/GreateEffectLabel"},
    {ePetSkillEffect::ePSE_EffectNoGood, "EffectSprite/NoGoodEffectLabel"},
    {ePetSkillEffect::ePSE_NoEffect, "EffectSprite/NoEffectLabel"},
};

// `setBadge` picks the badge style, as the panel and the tip take their type sprites and names
// from different sources.
void FillHead(Node& panel, const PetInfo& pet, void (PetAttrUI::*setBadge)(ePetAttributeType)) {
    const Ref<PetConfig> species = pet.GetPetCfg();
    panel.Get<Label>("NameLabel")->SetText(species->Name);
    CommonUITool::SetPetSexSprite(panel.Get<Sprite>("NameLabel/SexSprite"), pet.GetSex());
    panel.Get<Label>("NameLabel/LvLabel/NumberLabel")->SetText(std::to_string(pet.GetLevel()));
    panel.Get<ProgressBar>("NumberTitleLabel/HpProgressBar")
        ->SetValue(FightPetInfoContainer::HpRatio(pet.GetHP(), pet.GetMaxHp()));
    panel.Get<Label>("NumberTitleLabel/HpLabel")->SetText(Format("{0}/{1}", pet.GetHP(), pet.GetMaxHp()));
    for (int index = 0; index < kBadges; ++index) {
        // Badge nodes are numbered from 1 but the species' types from 0. With a single type the
        // second badge is cleared, so nothing is left there from the pet shown before.
        PetAttrUI badge(panel.Find(Format("AttrTitleLabel/AttrSprite{0}", index + 1)));
        if (index < species->Type.Count()) {
            (badge.*setBadge)(species->Type[index]);
        } else {
            badge.Clear();
        }
    }
}

/// Gives the number of skills.
int FillSkills(Node& rows, const PetInfo& pet, bool hasAttrSprite) {
    int count = 0;
    for (std::uint32_t slot = 1; slot <= kSkillSlots; ++slot) {
        const Ref<MSG::FightPetSkill> skill = pet.GetSkill(slot);
        // Empty slots are passed on as well, which clears what an earlier pet left in the row.
        // Only slots with a skill add to the count.
        FightPetPressSkillInfoUI(rows.Find(Format("Skill{0}", slot)), hasAttrSprite).SetPetInfo(skill);
        count += skill ? 1 : 0;
    }
    return count;
}

std::uint32_t StatOf(const Ref<MSG::FightPet>& pet, ePetValueType stat) {
    const int index = StatIndex(stat);
    // A list may be too short to hold this stat. The entry then counts as a default value, which
    // is 0 for a number.
    const auto entry = [index]<class T>(const List<T>& list) {
        return index < list.Count() ? list[index] : T{};
    };
    return PetMath::GetAttrValue(stat, PetStatInputs{.petType = PetTool::GetPetTypeByFightPetInfo(pet),
                                                     .petCfgId = pet->petCfgId,
                                                     .level = pet->level,
                                                     .degree = pet->degree,
                                                     .star = pet->star,
                                                     .subStar = pet->subStar,
                                                     .individualVal = entry(pet->individualValue),
                                                     .effortVal = entry(pet->effortValue),
                                                     .charactersticType = pet->charactersticType,
                                                     .runeDataList = pet->runeData,
                                                     .degreeItemIdList = pet->degreeItemId,
                                                     .petTrainInfo = entry(pet->petTrainInfo),
                                                     .intimacyLv = pet->intimacyLv,
                                                     .intimacyValue = entry(pet->intimacyAttrValue),
                                                     .petExtraVal = pet->petExtraVal,
                                                     .petExtraAttrSystem = pet->petExtraAttrSystem});
}

}  // namespace

WM_WINDOW(FightPetPressUI);

void PetAttrUI::SetAttrType(ePetAttributeType type) {
    // The enum's number is part of the sprite name, so type 3 is PetAttr3. Renumbering the enum
    // would pick the wrong sprites.
    Show("PetAttrAtlas", Format("PetAttr{0}", static_cast<int>(type)),
         MsgCfgTool::GetAttributeTypeName(type));
}

void PetAttrUI::SetSigleAttrType(ePetAttributeType type) {
    const int number = static_cast<int>(type);
    Show("FightAttrAtlas", Format("Pet{0}", number),
         MsgCfgTool::GetMessage(Format("SingleAttributeNameType_{0}", number)));
}

void PetAttrUI::Show(std::string_view atlasName, std::string spriteName, std::string text) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(Bind<Sprite>(), atlasName, std::move(spriteName));
    Bind<Label>("NameLabel")->SetText(std::move(text));
    parentGO->SetActive(true);
}

FightPetPressSkillInfoUI::FightPetPressSkillInfoUI(Handle<Node> node, bool hasAttrSprite)
    : UIView(std::move(node)), hasAttrSprite(hasAttrSprite) {}

void FightPetPressSkillInfoUI::SetPetInfo(const Ref<MSG::FightPetSkill>& skill) {
    // The row starts out hidden and only the last statement makes it visible, so a missing skill,
    // config or target leaves it hidden.
    Clear();
    const auto row = skill ? SkillConfigMgr::Instance().GetConfig(static_cast<int>(skill->skillId)) : nullptr;
    if (!row) {
        return;
    }
    Bind<Label>("NameLabel")->SetText(row->Name);
    Bind<Label>("AttrSprite/AttrLabel")->SetText(MsgCfgTool::GetAttributeTypeName(row->Type));
    // The tip's rows pass false and give the type as text only.
    if (hasAttrSprite) {
        UILogicToolMgr::Instance().SetSpriteWithAtlasName(Bind<Sprite>("AttrSprite"), "PetAttrAtlas",
                                                          Format("PetAttr{0}", static_cast<int>(row->Type)));
    }
    const Ref<PetInfo> target = FightChoiceRules::TargetPet();
    if (!target) {
        return;
    }
    // Status skills get no effect label, but their row is still shown.
    if (row->DamageClass != eSkillDamageClass::eSDC_Status) {
        SetSkillEffect(PetTool::GetPetSkillEffect(skill->skillId, target->GetFightPet()->petCfgId));
    }
    parentGO->SetActive(true);
}

void FightPetPressSkillInfoUI::Clear() {
    Bind<Label>("NameLabel")->SetText("");
    Bind<Label>("AttrSprite/AttrLabel")->SetText("");
    BindNode("EffectSprite")->SetActive(false);
    // Every label goes off here because `SetSkillEffect` only turns the matching one on. Without
    // this, a reused row could show two effects at once.
    for (const auto& [effect, path] : kEffectLabels) {
        BindNode(path)->SetActive(false);
    }
    parentGO->SetActive(false);
}

void FightPetPressSkillInfoUI::SetSkillEffect(ePetSkillEffect effect) {
    BindNode("EffectSprite")->SetActive(true);
    for (const auto& [labelled, path] : kEffectLabels) {
        if (labelled == effect) {
            BindNode(path)->SetActive(true);
        }
    }
}

void FightPetAttrContainer::Refresh(const Ref<PetInfo>& pet) {
    // Without a pet, the panel and `skillCount` keep what they had.
    if (!pet) {
        return;
    }
    FillHead(*parentGO, *pet, &PetAttrUI::SetAttrType);
    for (const ePetValueType stat : kPetValueTypes) {
        // The label nodes are named by the stat's enum number, so the layout and `ePetValueType`
        // must agree.
        Bind<Label>(Format("AttrContainer/AttrLabel{0}/ValueLabel", static_cast<int>(stat)))
            ->SetText(std::to_string(StatOf(pet->GetFightPet(), stat)));
    }
    skillCount = FillSkills(*BindNode("SkillContainer"), *pet, true);
    Bind<Sprite>("SkillContainer/BgSprite")
        ->SetHeight(kPanelRowHeight * static_cast<float>(skillCount) + kPanelBaseHeight);
}

void FightPetPressUI::Show(Vec3 position, const Ref<PetInfo>& pet) {
    // The load check has to come before the nodes are looked up and filled.
    if (!pet || !CheckLoadResource()) {
        return;
    }
    const Handle<Node> container = BindNode("Container");
    FillHead(*container, *pet, &PetAttrUI::SetSigleAttrType);
    const float rowsHeight = kTipRowHeight * static_cast<float>(FillSkills(*container, *pet, false));
    // Only the x of the button is used. The y grows with the rows: one skill gives 62 - 272 =
    // -210, and four give 248 - 272 = -24.
    parentGO->SetLocalPosition({position.x + kTipOffset.x, rowsHeight + kTipOffset.y, 0});
    Bind<Sprite>("Container/BgSprite")->SetHeight(rowsHeight + kTipBaseHeight);
    SetVisible(true);
}

}  // namespace wm
