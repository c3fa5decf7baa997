/*
 * Builds lists of skill rows for a species: a tab's Collect gathers entries from the tables, and
 * the shared Refresh turns them into grid cells keyed by skill id. A row's info button calls back
 * into the list with that id, which fills and places the list's one pop-up. Entries are made only
 * through AddSkill, so a cell can count on having a skill row. An entry's level decides both what
 * the row shows and how it sorts.
 */
#include "pets/species/pet_info_skill_containers.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "pets/rules/pet_skill_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_evolution_config.h"
#include "pets/tables/skill_config.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using Shown = PetSkillItemWidget::Shown;

constexpr float kSpringStrength = 50;
constexpr int kFirstLevel = 1;
constexpr std::uint32_t kHidePopUpGuideStep = 10;
constexpr Vec3 kPopUpPlace{160, -100, 0};

Ref<SkillConfig> SkillOf(int skillId) {
    return SkillConfigMgr::Instance().GetConfig(skillId);
}

constexpr int kNoPower = -1;

// Ids without a table row are dropped here; the cells dereference the skill unchecked and depend
// on this.
void AddSkill(List<Shown>& shown, int skillId, int level, bool isMachine) {
    if (const Ref<SkillConfig> skill = SkillOf(skillId)) {
        shown.push_back({skill, level, isMachine});
    }
}

// The hatch skills of the whole evolution family, each once.
List<Shown> FamilyHatchSkills(const PetConfig& species) {
    List<Shown> shown;
    for (const Ref<PetEvolutionConfig>& member :
         PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgListByPetCfgId(
             static_cast<std::uint32_t>(species.ID))) {
        const Ref<PetConfig> row = PetConfigMgr::Instance().GetConfig(static_cast<int>(member->ID));
        // A family member without a species row is passed over, and the rest still count.
        if (!row) {
            continue;
        }
        for (const int skillId : row->HatchSkill) {
            // Compares with what is listed so far: members that hatch with 5, 9 and then 9, 12
            // give 5, 9, 12.
            const bool isListed =
                shown.Any([skillId](const Shown& entry) { return entry.skill->ID == skillId; });
            if (!isListed) {
                AddSkill(shown, skillId, -1, false);
            }
        }
    }
    return shown;
}

}  // namespace

PetSkillMoreInfoContainer::PetSkillMoreInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    OnClick("BlurButton", [this] { SetVisible(false); });
    SetVisible(false);
    // Passing the guide's step 10 hides the pop-up.
    GuideMgr::Instance().OnPassedGuideConfig.Add(this, [this](Ref<GuideConfig> step) {
        if (step->ID == kHidePopUpGuideStep) {
            SetVisible(false);
        }
    });
}

void PetSkillMoreInfoContainer::RefreshSkillInfo(const std::string& name, const std::string& describe) {
    Bind<Label>("PetSkillInfoContainer/SkillNameLabel")->SetText(name);
    Bind<Label>("PetSkillInfoContainer/SkillInfoLabel")->SetText(describe);
}

void PetSkillItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(node);
    OnClick("InfoButton", [this] {
        // The local copy keeps the callable alive even if the call removes this cell and the
        // member with it.
        const auto action = OnClickInfoButtonAction;
        action(skillId);
    });
}

// A cell is filled again when its skill is listed twice, so the optional nodes are set on or off
// each time. The name it ends with is padded with zeros because names sort as text: level 5
// becomes 005 and comes before 012, while a plain 12 would come before 5.
void PetSkillItemWidget::Refresh(const Shown& shown) {
    const SkillConfig& skill = *shown.skill;
    skillId = skill.ID;
    const int type = static_cast<int>(skill.Type);
    Bind<Label>("NameLabel")->SetText(skill.Name);
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(Bind<Sprite>("AttrBgSprite"), "FightAttrAtlas",
                                                      Format("Petxy{0}", type));
    Bind<Label>("AttrBgSprite/AttrLabel")->SetText(MsgCfgTool::GetAttributeTypeName(type));
    // "-" stands for a skill without power.
    Bind<Label>("PowerLabel")->SetText(skill.Power == kNoPower ? "-" : std::to_string(skill.Power));
    Bind<Label>("PPLabel")->SetText(std::to_string(skill.PP));
    ShowIfPresent("LevelLabel", shown.level >= 0);
    if (shown.level >= 0) {
        Bind<Label>("LevelLabel")->SetText(std::to_string(shown.level));
    }
    ShowIfPresent("StudySprite", shown.isMachine);
    if (shown.isMachine) {
        // The icon follows the skill's type, padded to two digits: type 7 uses TM07.
        Bind<Sprite>("StudySprite")->SetSpriteName(Format("TM{0:D2}", type));
    }
    // The grid orders the rows by name: by level, or else by skill id.
    SetName(shown.level >= 0 ? Format("{0:D3}", shown.level) : Format("{0:D8}", skill.ID));
}

PetInfoSkillListContainer::PetInfoSkillListContainer(Handle<Node> node) : UIView(std::move(node)) {
    scrollViewTransform = BindNode("ScrollView");
    petSkillsGrid = MakeRef<UIGridTemplate<std::uint32_t, PetSkillItemWidget>>(
        Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/SkillItem"));
    petSkillMoreInfoContainer =
        MakeRef<PetSkillMoreInfoContainer>(BindNode("ScrollView/PetSkillMoreInfoContainer"));
}

void PetInfoSkillListContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    // Hidden on showing and on hiding alike, so the tab comes back without an earlier description.
    petSkillMoreInfoContainer->SetVisible(false);
}

void PetInfoSkillListContainer::Refresh(const Ref<PetInfoContainerData>& data) {
    // Without data the rows stay as they were; Clear is the call that empties the list.
    if (!data || !data->petCfg) {
        return;
    }
    petSkillsGrid->RemoveAll();
    for (const Shown& shown : Collect(*data->petCfg)) {
        const auto key = static_cast<std::uint32_t>(shown.skill->ID);
        // A skill listed twice reuses its cell and the later entry overwrites the level: one
        // listed at level 1 and again at 20 shows 20.
        Ref<PetSkillItemWidget> cell = petSkillsGrid->GetValue(key);
        if (!cell) {
            cell = petSkillsGrid->Add(key, MakeRef<PetSkillItemWidget>(Action<int>{
                                               this, &PetInfoSkillListContainer::onGridItemClicked}));
        }
        cell->Refresh(shown);
    }
    petSkillsGrid->SpringBegin(SpringTarget(), kSpringStrength);
    // The layout comes after the loop, when the rows have the names they sort by.
    petSkillsGrid->RePositionNow();
}

void PetInfoSkillListContainer::Clear() {
    petSkillsGrid->RemoveAll();
    petSkillMoreInfoContainer->SetVisible(false);
}

void PetInfoSkillListContainer::onGridItemClicked(int skillId) {
    const Ref<SkillConfig> skill = SkillOf(skillId);
    if (!skill) {
        return;
    }
    petSkillMoreInfoContainer->SetVisible(false);
    petSkillMoreInfoContainer->RefreshSkillInfo(skill->Name, skill->Describe);
    // The pop-up lies in the list, which moves as it scrolls; it is held at one height over the view.
    const float scrolled = scrollViewTransform->LocalPosition().y;
    // With the scroll view at y 30 the pop-up is set to -100 - 30 = -130, and the parent's offset
    // brings it back to -100.
    petSkillMoreInfoContainer->GetSceneNode()->SetLocalPosition({kPopUpPlace.x, kPopUpPlace.y - scrolled, 0});
    petSkillMoreInfoContainer->SetVisible(true);
}

// A table whose levels are fewer than its skills lists only the skills that have one.
List<Shown> PetInfoSkillContainer::Collect(const PetConfig& species) const {
    List<Shown> shown;
    // Initial skills go in first, so when one also has a learning level, that level is the one
    // left on its row.
    for (const int skillId : species.InitSkill) {
        AddSkill(shown, skillId, kFirstLevel, false);
    }
    for (int index = 0; index < species.LearnSkillId.Count() && index < species.LearnSkillLv.Count();
         ++index) {
        AddSkill(shown, species.LearnSkillId[index], species.LearnSkillLv[index], false);
    }
    return shown;
}

List<Shown> PetInfoTMContainer::Collect(const PetConfig& species) const {
    List<Shown> shown;
    // Both lists pass the same test and are marked alike, so a skill from TutorSkill shows the
    // machine icon as well. A skill in both lists ends up in one row.
    for (const List<int>* skills : {&species.TMSkill, &species.TutorSkill}) {
        for (const int skillId : *skills) {
            if (PetSkillTool::IsHaveSkillItem(static_cast<std::uint32_t>(skillId))) {
                AddSkill(shown, skillId, -1, true);
            }
        }
    }
    return shown;
}

bool PetInfoEggSkillContainer::IsVaild(const Ref<PetInfoContainerData>& data) {
    // Gathers the family's skills just to learn whether there are any; Collect gathers them again
    // for the rows. Both must use the same function, or the tab could be offered with an empty
    // list.
    return data && data->petCfg && !FamilyHatchSkills(*data->petCfg).empty();
}

List<Shown> PetInfoEggSkillContainer::Collect(const PetConfig& species) const {
    return FamilyHatchSkills(species);
}

}  // namespace wm
