/*
 * Shows one skill's name, attribute and power points, and on a tap asks the effect of the item in
 * use whether it may act on that skill. A cell holds a record from the pet or from a battle, not
 * both, since each record overload of Refresh clears the cell first. The tap handler uses
 * whichever record is set to choose the matching check, and passes the skill's index on only if
 * that check accepts it.
 */
#include "pets/items/skill_item_use_widget.h"

#include "config/item_config.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/use/item_use_mgr.h"
#include "pets/items/i_item.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

Ref<SkillConfig> SkillOf(std::uint32_t skillId) {
    return SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId));
}

}  // namespace

SkillItemUseWidget::SkillItemUseWidget(Handle<Node> node, Action<std::uint32_t> onSelect)
    : UIView(std::move(node)), onSkillSelect(std::move(onSelect)) {
    skillBgSprite = Bind<Sprite>("BgSprite");
    skillNameLabel = Bind<Label>("NameLabel");
    skillAttrLabel = Bind<Label>("AttrLabel");
    ppNumberLabel = Bind<Label>("PPTitleLabel/PPNumberLabel");
    UIView::OnClick({}, [this] { OnClick(); });
}

void SkillItemUseWidget::Refresh(const Ref<MSG::MsgPetSkillInfo>& skill) {
    Clear();
    fieldPetSkillInfo = skill;
    // Without a config row the record is still kept, but the labels stay blank and this call does
    // not make the cell visible.
    if (const Ref<SkillConfig> row = SkillOf(skill->skillId)) {
        Refresh(*row, skill->curentPP, skill->maxPP);
    }
}

void SkillItemUseWidget::Refresh(const Ref<MSG::FightPetSkill>& skill) {
    Clear();
    fightPetSkillInfo = skill;
    if (const Ref<SkillConfig> row = SkillOf(skill->skillId)) {
        Refresh(*row, skill->curentPP, skill->maxPP);
    }
}

void SkillItemUseWidget::Refresh(const SkillConfig& skill, std::uint32_t curPP, std::uint32_t maxPP) {
    skillNameLabel->SetText(skill.Name);
    SetAttributeType(skill.Type);
    ppNumberLabel->SetText(Format("{0}/{1}", curPP, maxPP));
    SetVisible(true);
}

void SkillItemUseWidget::SetAttributeType(ePetAttributeType type) {
    CommonUITool::SetPetSkillAttrLabel(skillAttrLabel, type);
    // The sprite name comes from the enum's number, so a type with value 3 uses "tk3".
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(skillBgSprite, "FightAttrAtlas",
                                                      Format("tk{0}", static_cast<int>(type)));
}

// Visibility and the background sprite are left as they are. Dropping both records is what makes a
// tap on the cleared cell do nothing.
void SkillItemUseWidget::Clear() {
    fieldPetSkillInfo = nullptr;
    fightPetSkillInfo = nullptr;
    skillNameLabel->SetText({});
    skillAttrLabel->SetText({});
    ppNumberLabel->SetText({});
}

void SkillItemUseWidget::OnClick() {
    if (!fieldPetSkillInfo && !fightPetSkillInfo) {
        return;
    }
    // The item is looked up at the tap, not at the refresh, so the one current at that moment
    // decides.
    const Ref<ItemConfig> item = ItemUseMgr::Instance().GetItemCfg();
    const Ref<IItem> effect = item ? ItemUseMgr::Instance().GetItem(item->ItemType) : nullptr;
    if (!effect) {
        return;
    }
    if (fieldPetSkillInfo) {
        // The check may show its own hint when it refuses, so nothing is added here, and the
        // callback is not run.
        if (effect->CheckCanUseSkillItem(fieldPetSkillInfo)) {
            onSkillSelect(fieldPetSkillInfo->skillIndex);
        }
    } else if (effect->CheckCanUseSkillItem(fightPetSkillInfo)) {
        onSkillSelect(fightPetSkillInfo->skillIndex);
    }
}

}  // namespace wm
