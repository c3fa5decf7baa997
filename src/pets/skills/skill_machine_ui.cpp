/*
 * Lists the skill scrolls that the pet selected in PetNewUI can learn from, and uses one on it.
 * Opening fills the grid from the bag and selects the first scroll, which sets curMachineWidget
 * and the description. Learning checks the scroll and the pet, hides this window and hands over to
 * LearnSkillUI. The line picked there comes back to OnSlotChosen, which uses the item through
 * ItemMgr. curMachineWidget is read again at that point, so it has to outlast the closing of this
 * window.
 */
#include "pets/skills/skill_machine_ui.h"

#include "config/item_config.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_skill_tool.h"
#include "pets/skills/learn_skill_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstTeamSlot = 1;
constexpr std::uint32_t kLastTeamSlot = 6;
// The scroll is used from the bag on one pet of the team.
constexpr std::uint32_t kOnTeamPet = 1;

// The item's first parameter is the id of the skill it teaches, cut to 32 bits.
std::uint32_t SkillIdOf(const ItemConfig& item) {
    return Truncate<std::uint32_t>(item.Param1);
}

// Both ends count: 1 and 6 are team slots, 0 and 7 are not.
bool IsTeamSlot(std::uint32_t slot) {
    return slot >= kFirstTeamSlot && slot <= kLastTeamSlot;
}

}  // namespace

void SkillMachineWidget::Init(Handle<Node> node) {
    ITableItemValue::Init(node);
    skillCategorySprite = Bind<Sprite>("CategorySprite");
    skillNameLabel = Bind<Label>("NameLabel");
    ppNumberLabel = Bind<Label>("PPTitleLabel/PPNumberLabel");
    skillAttrLabel = Bind<Label>("AttrLabel");
    powerNumberLabel = Bind<Label>("PowerTitleLabel/PowerLabel");
    hitRateLabel = Bind<Label>("HitRateTitleLabel/HitRateLabel");
    checkSprite = BindNode("CheckSprite");
    maskSprite = BindNode("MaskSprite");
    skillBgSprite = Bind<Sprite>("BgSprite");
    // The whole cell is the button; its collider is kept so that an empty cell can be made deaf to
    // clicks.
    boxCollider = OnClick({}, [this] { SelectSkillMachine(); });
}

void SkillMachineWidget::Clear() {
    ITableItemValue::Clear();
    skillCategorySprite->SetSpriteName({});
    for (const Handle<Label>& label :
         {skillNameLabel, ppNumberLabel, skillAttrLabel, powerNumberLabel, hitRateLabel}) {
        label->SetText({});
    }
    checkSprite->SetActive(false);
    // Clicks stay off until Refresh has filled the cell with a skill again.
    boxCollider->SetEnabled(false);
}

void SkillMachineWidget::Refresh(std::uint32_t itemId, SelectAction onSelect) {
    onSelectSkillAction = std::move(onSelect);
    itemCfg = ItemConfigMgr::Instance().GetConfig(itemId);
    // Items of other types stop here, since their first parameter need not be a skill id.
    if (!itemCfg || itemCfg->ItemType != eItemType::eIT_TM) {
        return;
    }
    skillCfg = SkillConfigMgr::Instance().GetConfig(static_cast<int>(SkillIdOf(*itemCfg)));
    if (skillCfg) {
        SetName(std::to_string(itemId));
        Refresh(*skillCfg);
    }
}

void SkillMachineWidget::Refresh(const SkillConfig& skill) {
    CommonUITool::SetPetSkillCategorySprite(skillCategorySprite, skill.DamageClass);
    skillNameLabel->SetText(skill.Name);
    ppNumberLabel->SetText(Format("{0}", skill.PP));
    setAttributeType(skill.Type);
    CommonUITool::SetPetSkillPowerLabel(powerNumberLabel, skill.Power);
    CommonUITool::SetPetSkillAccuracyLabel(hitRateLabel, skill.Accuracy);
    boxCollider->SetEnabled(true);
}

void SkillMachineWidget::setAttributeType(ePetAttributeType type) {
    CommonUITool::SetPetSkillAttrLabel(skillAttrLabel, type);
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(skillBgSprite, "FightAttrAtlas",
                                                      Format("Petdy{0}", static_cast<int>(type)));
}

void SkillMachineWidget::SetEnabled(bool enabled) {
    // This changes the mask alone, not the collider. A masked scroll can still be selected to read
    // its description, and OnLearn checks possession itself.
    maskSprite->SetActive(!enabled);
}

void SkillMachineWidget::SelectSkillMachine() {
    if (onSelectSkillAction && itemCfg) {
        // Used by a click and by refresh alike. The callback unchecks the other cells, and this
        // cell then sets its own mark.
        const SelectAction select = onSelectSkillAction;
        select(itemCfg->ID);
        checkSprite->SetActive(true);
    }
}

void SkillMachineWidget::UnCheck() {
    checkSprite->SetActive(false);
}

WM_WINDOW(SkillMachineUI);

void SkillMachineUI::ShowUI() {
    // Without a team pet of a known species there is nothing to filter the scrolls by, so the
    // window stays closed.
    if (!CheckLoadResource() || !getCurrentPetConfig()) {
        return;
    }
    refresh(true);
    SetVisible(true);
}

void SkillMachineUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    skillMachineDict = MakeRef<MachineGrid>(Bind<Grid>("RightContainer/Scroll View/Table"),
                                            BindNode("RightContainer/SkillWidget"));
    noSkillMachineWidget = BindNode("RightContainer/NoSkillMachineContainer");
    descLabel = Bind<Label>("LeftContainer/SkillInfoLabel");
    OnClick("LeftContainer/LearnButton", [this] { OnLearn(); });
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void SkillMachineUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Using or gaining an item changes the list, so the window listens while it is open;
    // OnPreClose removes the handler again.
    ItemMgr::Instance().OnItemSyncAction.Add(this, &SkillMachineUI::onItemUpdate);
}

void SkillMachineUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

Ref<PetConfig> SkillMachineUI::getCurrentPetConfig() {
    const PetNewUI& petWindow = PetNewUI::Instance();
    const Ref<MSG::MsgPetInfo>& pet = petWindow.GetCurrenctPetInfo();
    // A selected pet counts only in slots 1 to 6, so one shown from elsewhere with another index
    // gives null.
    if (!pet || !IsTeamSlot(petWindow.GetCurrentPetIndex())) {
        return nullptr;
    }
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false);
}

void SkillMachineUI::refresh(bool isReposition) {
    const Ref<PetConfig> species = getCurrentPetConfig();
    if (!species) {
        return;
    }
    List<std::uint32_t> kept;
    for (const Ref<MSG::MsgItemInfo>& entry : ItemMgr::Instance().GetItemInfoListByType(eItemType::eIT_TM)) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(entry->itemId);
        // The 0 for a missing item is never looked up, because the condition below tests the item
        // first.
        const std::uint32_t skillId = item ? SkillIdOf(*item) : 0;
        // Cells are keyed by item id, so repeated ids are kept once: entries 301, 305, 301 give
        // 301 and 305. The species must be able to learn the skill, and the skill must have a row.
        if (item && !kept.Contains(entry->itemId) &&
            PetSkillTool::CheckIsPetCanLearnSkill(static_cast<std::uint32_t>(species->ID), skillId) &&
            SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId), false)) {
            kept.push_back(entry->itemId);
        }
    }
    // Old cells go before the empty check, so that none remain under the notice that there are no
    // scrolls.
    skillMachineDict->DeleteNoInList(kept);
    noSkillMachineWidget->SetActive(kept.empty());
    if (kept.empty()) {
        return;
    }
    for (const std::uint32_t itemId : kept) {
        const Ref<SkillMachineWidget> cell = skillMachineDict->GetOrAdd(itemId);
        cell->Refresh(itemId, {this, &SkillMachineUI::onSkillMachineWidgetSelected});
        cell->SetEnabled(ItemMgr::Instance().IsContain(itemId));
    }
    skillMachineDict->RePositionNow();
    if (isReposition) {
        // Comes after the loop, because selecting needs the item and the callback that Refresh
        // stored in the cell. It runs the same path as a click and so fills the description too.
        skillMachineDict->GetValue(kept.front())->SelectSkillMachine();
        skillMachineDict->ScrollToStart();
    }
}

void SkillMachineUI::onSkillMachineWidgetSelected(std::uint32_t itemId) {
    const Ref<SkillMachineWidget> cell = skillMachineDict->GetValue(itemId);
    if (!cell) {
        return;
    }
    curMachineWidget = cell;
    // One scroll is selected at a time; the cell itself is skipped, as it sets its own mark after
    // this call.
    for (const Ref<SkillMachineWidget>& other : skillMachineDict->GetValues()) {
        if (other != cell) {
            other->UnCheck();
        }
    }
    descLabel->SetText(cell->GetSkillConfig() ? cell->GetSkillConfig()->Describe : std::string());
}

void SkillMachineUI::OnLearn() {
    if (!curMachineWidget) {
        return HintsUI::Instance().ShowByMsgId("SkillMachineUI_SelectOneItem");
    }
    const Ref<SkillConfig> skill = curMachineWidget->GetSkillConfig();
    const Ref<ItemConfig> item = curMachineWidget->GetItemConfig();
    if (!skill || !item) {
        return;
    }
    // Asked again here, since a scroll that has run out can still be the selected one.
    if (!ItemMgr::Instance().IsContain(item->ID)) {
        return HintsUI::Instance().ShowByFormatMsgId("SkillMachineUI_NoItem", skill->Name);
    }
    const PetNewUI& petWindow = PetNewUI::Instance();
    // The slot sent later means a place in the team, so a pet shown from another container cannot
    // be used.
    if (petWindow.GetPetContainerType() != ePetContainerType::ePCT_TeamContainer) {
        return;
    }
    const std::uint32_t slot = petWindow.GetCurrentPetIndex();
    const Ref<MSG::MsgPetInfo> pet = petWindow.GetCurrenctPetInfo();
    if (!pet || !IsTeamSlot(slot) || !getCurrentPetConfig()) {
        return;
    }
    const auto skillId = static_cast<std::uint32_t>(skill->ID);
    // A skill the pet already knows is turned down before the prompt opens, so no scroll is spent
    // on it.
    if (pet->skillInfo.Any([skillId](const auto& known) { return known->skillId == skillId; })) {
        return HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_HaveSkillCantLearn",
                                                     PetTool::GetPetName(pet), skill->Name);
    }
    // Hidden before the prompt is shown. The slot is captured by value below, so the choice still
    // goes to this place if the selection in PetNewUI changes.
    SetVisible(false);
    // The finishing callback just hides the prompt. The selection callback ignores the pet's id
    // and the new skill, which the slot and the selected scroll already settle.
    LearnSkillUI::Instance().Show(
        pet, skillId, {this, [] { LearnSkillUI::Instance().SetVisible(false); }},
        {this, [this, slot](std::uint64_t, std::uint32_t index, std::uint32_t, std::uint32_t replaced) {
             OnSlotChosen(slot, index, replaced);
         }});
}

// Line 0 is the player giving the skill up, which uses no scroll.
void SkillMachineUI::OnSlotChosen(std::uint32_t teamSlot, std::uint32_t index,
                                  std::uint32_t replacedSkillId) {
    if (index == 0 || !curMachineWidget || !curMachineWidget->GetItemConfig()) {
        return;
    }
    // One scroll is used. For team slot 2 and a line holding skill 45, the last two arguments are
    // 2 and 45; the line's number is not passed, as the replaced skill stands for it. An empty
    // line passes 0.
    ItemMgr::Instance().UseItem(curMachineWidget->GetItemConfig()->ID, 1, kOnTeamPet, teamSlot,
                                replacedSkillId);
}

}  // namespace wm
