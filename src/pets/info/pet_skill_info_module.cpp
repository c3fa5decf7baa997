/*
 * Fills a pet's skill page from its record and answers the page's buttons. A refresh empties all
 * slots first and then fills and shows just those that the record names, so nothing of the
 * previous pet stays behind. The slots share one detail pop-up, which the page builds before them
 * and which looks a skill up by the id its slot holds. Function tokens decide which face the
 * recall button shows, and the unlock table supplies the text for the locked one.
 */
#include "pets/info/pet_skill_info_module.h"

#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/drag_drop.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_app.h"
#include "pets/info/pet_new_ui.h"
#include "pets/skills/skill_machine_ui.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

constexpr float kInfoOffsetX = -80;

// Asked anew at each click, because the page outlives a change of the selected container.
bool IsTeamPetSelected() {
    return PetNewUI::Instance().GetPetContainerType() == ePetContainerType::ePCT_TeamContainer;
}

std::string RecallReminder() {
    const Ref<FunctionUnlockConfig> row =
        FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(eFTT_SkillRecall), false);
    // An empty text stands for a missing row, so callers can pass the result straight to a label
    // or a hint.
    return row ? row->UnlockReminder : std::string();
}

}  // namespace

PetSkillInfoWidget::PetSkillInfoWidget(Handle<Node> node) : UIView(std::move(node)) {
    skillNameLabel = Bind<Label>("SkillNameLabel");
    skillDescLabel = Bind<Label>("SkillInfoLabel");
    // A click on the blur area closes the pop-up; it hides the node only, and the texts stay until
    // the next skill overwrites them.
    OnClick("BlurButton", [this] { SetVisible(false); });
}

// An id of 0 marks an emptied slot and skips the table lookup. Without a row the method returns
// before it touches anything, so a pop-up that is already open keeps its skill and place.
void PetSkillInfoWidget::ShowSkillInfo(Vec3 position, std::uint32_t skillId) {
    const Ref<SkillConfig> skill =
        skillId == 0 ? nullptr : SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId));
    if (!skill) {
        return;
    }
    // The slot's local position is used as it is, which fits because the page binds both the slots
    // and the pop-up from its own root. A slot at x 200 puts the pop-up at x 120, at the same
    // height; depth is set to 0 whatever the slot's is.
    parentGO->SetLocalPosition({position.x + kInfoOffsetX, position.y, 0});
    skillNameLabel->SetText(skill->Name);
    skillDescLabel->SetText(skill->Describe);
    SetVisible(true);
}

PetSkillWidget::PetSkillWidget(Handle<Node> node, Ref<PetSkillInfoWidget> infoWidget)
    : UIView(std::move(node)), skillInfoWidget(std::move(infoWidget)) {
    skillCategorySprite = Bind<Sprite>("CategorySprite");
    skillNameLabel = Bind<Label>("NameLabel");
    ppNumberLabel = Bind<Label>("PPTitleLabel/PPNumberLabel");
    skillAttrLabel = Bind<Label>("AttrLabel");
    powerNumberLabel = Bind<Label>("PowerTitleLabel/PowerLabel");
    hitRateLabel = Bind<Label>("HitRateTitleLabel/HitRateLabel");
    // The slot itself only sounds; its details are behind the info button.
    OnClick({}, [] {});
    // The id is read when the button is clicked, not when the handler is bound, so one binding
    // serves every skill the slot shows later.
    OnClick("InfoButton", [this] { skillInfoWidget->ShowSkillInfo(parentGO->LocalPosition(), skillId); });
}

// The record must not be null. If its skill has no row, the labels are left alone; on the page
// they are blank by then, since the page clears its slots before filling them.
void PetSkillWidget::Refresh(const Ref<MSG::MsgPetSkillInfo>& skill) {
    msgSkillInfo = skill;
    if (const Ref<SkillConfig> row = SkillConfigMgr::Instance().GetConfig(static_cast<int>(skill->skillId))) {
        Refresh(*row, skill->curentPP, skill->maxPP);
    }
}

void PetSkillWidget::Refresh(const SkillConfig& row, std::uint32_t curPP, std::uint32_t maxPP) {
    // Keeping the id here makes the info button work for a bare skill too, which comes without a
    // message.
    skillId = static_cast<std::uint32_t>(row.ID);
    CommonUITool::SetPetSkillCategorySprite(skillCategorySprite, row.DamageClass);
    skillNameLabel->SetText(row.Name);
    // With 12 of 20 points left the label reads "12/20".
    ppNumberLabel->SetText(Format("{0}/{1}", curPP, maxPP));
    SetAttributeType(row.Type);
    CommonUITool::SetPetSkillPowerLabel(powerNumberLabel, row.Power);
    CommonUITool::SetPetSkillAccuracyLabel(hitRateLabel, row.Accuracy);
}

void PetSkillWidget::SetAttributeType(ePetAttributeType type) {
    CommonUITool::SetPetSkillAttrLabel(skillAttrLabel, type);
}

void PetSkillWidget::Clear() {
    msgSkillInfo = nullptr;
    // With the id at 0 the info button of an emptied slot opens nothing.
    skillId = 0;
    skillCategorySprite->SetSpriteName({});
    for (const Handle<Label>& label :
         {skillNameLabel, ppNumberLabel, skillAttrLabel, powerNumberLabel, hitRateLabel}) {
        label->SetText({});
    }
}

PetSkillInfoModule::PetSkillInfoModule(Handle<Node> node, bool isSwitchSkillable)
    : IPetInfoModule(std::move(node)) {
    // Built before the slots, because each of them takes its own Ref to this one pop-up. Opening a
    // second skill therefore replaces the first.
    skillInfoWidget = MakeRef<PetSkillInfoWidget>(BindNode("SkillInfoContainer"));
    skillInfoWidget->SetVisible(false);
    if (isSwitchSkillable) {
        // Skills dragged between slots are dropped back under the page.
        parentGO->GetOrAdd<DragDropContainer>()->reparentTarget = parentGO;
    }
    for (int slot = 1; slot <= kSkillCount; ++slot) {
        // Slot nodes are numbered from 1, "SkillWidget1" to "SkillWidget4", while the list they go
        // into counts from 0.
        const Handle<Node> slotNode = BindNode(Format("SkillWidget{0}", slot));
        skillWidgetDict.push_back(MakeRef<PetSkillWidget>(slotNode, skillInfoWidget));
        if (isSwitchSkillable) {
            // Dragging skills between slots is the script library's behaviour; without it nothing drags.
            ILApp::Instance().AddComponent(slotNode, "PetSkillDragDropItem");
        }
    }
    // The nodes of both buttons are kept rather than the buttons, as the page only switches them
    // on and off.
    skillMachineButton = OnClick("SkillMachineButton", [this] { OnSkillMachine(); })->GetNode();
    skillRecallButton = OnClick("SkillRecallButton", [this] { OnSkillRecall(); })->GetNode();
    skillRecallSelectGO = BindNode("SkillRecallButton/SelectContainer");
    skillRecallUnSelectGO = BindNode("SkillRecallButton/UnSelectContainer");
    skillRecallConditionLabel = Bind<Label>("SkillRecallButton/UnSelectContainer/Label");
}

// The pet must not be null. Clear runs ahead of the base Refresh, so that the base's own Clear
// cannot undo what its Refresh has set up.
void PetSkillInfoModule::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    Clear();
    IPetInfoModule::Refresh(pet);
    for (const Ref<MSG::MsgPetSkillInfo>& skill : pet->skillInfo) {
        // The record counts slots from 1: skillIndex 1 goes to entry 0 and 4 to entry 3. An index
        // of 5 gives 4, which is outside the list, and that skill is skipped. Slots that no skill
        // names stay hidden from Clear.
        const int index = static_cast<int>(skill->skillIndex) - 1;
        if (skillWidgetDict.HasIndex(index)) {
            skillWidgetDict[index]->Refresh(skill);
            skillWidgetDict[index]->SetVisible(true);
        }
    }
    skillMachineButton->SetActive(true);
    skillRecallButton->SetActive(true);
    const bool isRecallOpen = FunctionTokenMgr::Instance().IsOpenSysFunc(eFTT_SkillRecall);
    // Exactly one of the two faces is shown. The condition label sits inside the unselected face,
    // so its text matters only while recall is locked.
    skillRecallSelectGO->SetActive(isRecallOpen);
    skillRecallUnSelectGO->SetActive(!isRecallOpen);
    skillRecallConditionLabel->SetText(isRecallOpen ? std::string() : RecallReminder());
}

void PetSkillInfoModule::OnSystemFunctionUpdateAction() {
    IPetInfoModule::OnSystemFunctionUpdateAction();
    skillMachineButton->SetActive(FunctionTokenMgr::Instance().IsOpenSysFunc(eFTT_SkillMachine));
}

// Hides the slots and buttons as well as emptying them, so a page without a pet offers nothing to
// click. Refresh has to switch back on whatever it needs.
void PetSkillInfoModule::Clear() {
    IPetInfoModule::Clear();
    for (const Ref<PetSkillWidget>& slot : skillWidgetDict) {
        slot->Clear();
        slot->SetVisible(false);
    }
    skillMachineButton->SetActive(false);
    skillRecallButton->SetActive(false);
    skillRecallSelectGO->SetActive(false);
    skillRecallUnSelectGO->SetActive(false);
    skillRecallConditionLabel->SetText({});
}

void PetSkillInfoModule::OnPreOpen() {
    IPetInfoModule::OnPreOpen();
    // A pop-up left open when the page was last closed would otherwise reappear with an old skill.
    skillInfoWidget->SetVisible(false);
}

void PetSkillInfoModule::OnSkillMachine() {
    // For a pet picked outside the team the click has no effect and gives no hint.
    if (IsTeamPetSelected()) {
        SkillMachineUI::Instance().ShowUI();
    }
}

void PetSkillInfoModule::OnSkillRecall() {
    if (IsTeamPetSelected() && !FunctionTokenMgr::Instance().IsOpenSysFunc(eFTT_SkillRecall)) {
        HintsUI::Instance().ShowString(RecallReminder());
    }
}

}  // namespace wm
