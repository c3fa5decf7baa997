/*
 * Drives the panels that show one rune, worn or in the bag, with buttons to equip, take off,
 * reinforce, convert, lock or discard it. ShowUI clears the panel, takes over the rune and its
 * index and hands both to the lock and discard buttons; Refresh finds the rune's current record by
 * its id and runs ShowUI again. The button handlers act on the held rune, and hiding a panel does
 * not let go of it. An address pairs a pet's object id with a slot for a worn rune, and 0 with a
 * bag index for one in the bag.
 */
#include "runes/tab/rune_handle_containers.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/msg_event_type.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "net/net_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_bag.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "runes/rune_mgr.h"
#include "runes/rune_tool.h"
#include "runes/widgets/rune_widget.h"
#include "runes/windows/rune_convert_new_ui.h"
#include "runes/windows/rune_convert_ui.h"
#include "runes/windows/rune_reinforce_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Windows opened from a panel wait for it to hide.
constexpr float kOpenDelay = 0.2F;
constexpr Vec3 kEquipWithReinforce{228, -6.5F, 0};
constexpr Vec3 kEquipAlone{228, -95, 0};

bool IsReinforceOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_RuneReinforce);
}

// Everything is captured by value because the call runs after this function has returned; the
// captured reference keeps the record alive until then.
void OpenReinforceLater(std::uint64_t groupId, std::uint32_t index, Ref<MSG::MsgRuneDataInfo> rune) {
    CoDelegator::DelaySecondsAction(
        kOpenDelay, [groupId, index, rune] { RuneReinforceUI::Instance().ShowUI(groupId, index, rune); });
}

MSG::MsgRunePosInfo Address(std::uint64_t groupId, std::uint32_t index) {
    MSG::MsgRunePosInfo pos;
    pos.groupId = groupId;
    pos.slotindex = index;
    return pos;
}

}  // namespace

// Lock and discard are answered by the same message, so both buttons are tied to that one.
RuneOperatorButtonGroup::RuneOperatorButtonGroup(Handle<Node> node) : UIView(std::move(node)) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    lockButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "LockButton", {this, &RuneOperatorButtonGroup::OnLock}, MSG_RUNE_LOCK_RES);
    discardButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "DiscardButton", {this, &RuneOperatorButtonGroup::OnDiscard}, MSG_RUNE_LOCK_RES);
    lockEnabledSprite = BindNode("LockButton/NewSprite");
    discardEnabledSprite = BindNode("DiscardButton/NewSprite");
}

// A null rune hides both marks. The handlers send the address last set here, so this must run
// whenever the panel changes its rune.
void RuneOperatorButtonGroup::Refresh(std::uint64_t group, std::uint32_t index,
                                      const Ref<MSG::MsgRuneDataInfo>& rune) {
    groupId = group;
    runIndex = index;
    runeData = rune;
    lockEnabledSprite->SetActive(rune && rune->isLock);
    discardEnabledSprite->SetActive(rune && rune->isDiscard);
}

void RuneOperatorButtonGroup::OnLock() {
    RuneMgr::Instance().LockSwitch(Address(groupId, runIndex));
}

// A locked rune cannot be marked for discarding: a hint appears and no request is sent. The lock
// is read from the held record, so it is as recent as the last Refresh.
void RuneOperatorButtonGroup::OnDiscard() {
    if (runeData && runeData->isLock) {
        return HintsUI::Instance().ShowString(MsgCfgTool::GetMessage("RuneOperatorButtonGroup_0"));
    }
    RuneMgr::Instance().DiscardSwitch(Address(groupId, runIndex));
}

BaseRuneHandleContainer::BaseRuneHandleContainer(Handle<Node> node) : UIView(std::move(node)) {
    runeWidget = MakeRef<RuneWidget>(BindNode("RuneButton"), nullptr, false);
    nameLabel = Bind<Label>("NameLabel");
    mainStatsLabel = Bind<Label>("MainStatsLabel");
    prefixStatsLabel = BindNode("PrefixStatsLabel");
    for (std::uint32_t number = 1; number <= kMaxRuneSubStats; ++number) {
        subStatsLabelList.push_back(Bind<Label>(Format("SubStatsContainer/SubStatsLabel{0}", number)));
    }
    OnClick("BlurButton", [this] { SetVisible(false); });
}

// The panels are shown and hidden through here and not on the node itself, so that listeners hear
// of it.
void BaseRuneHandleContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    MsgEventType::PETNEWUI_BASERUNE_VISIBLE_STATE(visible);
}

// The sub stat lines are hidden here because RefreshUI only switches on those it fills; without
// this, a rune with two would keep the last two lines of an earlier one with four.
void BaseRuneHandleContainer::Clear() {
    runeIndex = 0;
    runeDataInfo = nullptr;
    prefixStatsLabel->SetActive(false);
    for (const Handle<Label>& label : subStatsLabelList) {
        label->GetNode()->SetActive(false);
    }
}

void BaseRuneHandleContainer::RefreshUI(std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune) {
    Clear();
    if (!rune) {
        return;
    }
    // Stored before the loop below, whose own index hides the parameter of the same name.
    runeIndex = index;
    runeDataInfo = rune;
    runeWidget->Refresh(rune);
    nameLabel->SetText(RuneTool::GetRuneName(*rune));
    mainStatsLabel->SetText(rune->mainStats ? RuneTool::GetRuneStatsText(*rune->mainStats) : "");
    // Four lines, however many the server sent.
    for (int index = 0; index < subStatsLabelList.Count() && rune->subStats.HasIndex(index); ++index) {
        subStatsLabelList[index]->SetText(RuneTool::GetRuneStatsText(*rune->subStats[index]));
        subStatsLabelList[index]->GetNode()->SetActive(true);
    }
}

EquipRuneHandleContainer::EquipRuneHandleContainer(Handle<Node> node)
    : BaseRuneHandleContainer(std::move(node)) {
    reinforceButton = OnClick("ReinforceButton", [this] { OnReinforce(); })->GetNode();
    OnClick("UnEquipButton", [this] { OnUnEquip(); });
    operatorButtonGroup = MakeRef<RuneOperatorButtonGroup>(parentGO);
}

// The input is checked after Clear, so a missing pet, a missing rune or a slot above 6 leaves a
// cleared panel whose visibility is unchanged.
void EquipRuneHandleContainer::ShowUI(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t index,
                                      const Ref<MSG::MsgRuneDataInfo>& rune) {
    Clear();
    if (index > kRuneSlotCount || !pet || !rune) {
        return;
    }
    msgPetInfo = pet;
    RefreshUI(index, rune);
    SetVisible(true);
    operatorButtonGroup->Refresh(pet->petObjId, index, rune);
}

void EquipRuneHandleContainer::Refresh() {
    if (!msgPetInfo || !runeDataInfo) {
        return;
    }
    // A pet that is gone only clears the panel, which stays where it is.
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfoByPetId(msgPetInfo->petObjId);
    // A copy, because ShowUI takes a reference and its Clear nulls runeDataInfo before the rune is
    // used. If no worn rune has the id, the held record is shown again.
    Ref<MSG::MsgRuneDataInfo> rune = runeDataInfo;
    if (pet) {
        for (const Ref<MSG::MsgRuneDataInfo>& worn : pet->runeData) {
            if (worn->runeId == rune->runeId) {
                rune = worn;
            }
        }
    }
    ShowUI(pet, runeIndex, rune);
}

void EquipRuneHandleContainer::OnSystemFunctionUpdateAction() {
    reinforceButton->SetActive(IsReinforceOpen());
}

void EquipRuneHandleContainer::OnReinforce() {
    if (!msgPetInfo) {
        return SetVisible(false);
    }
    if (runeDataInfo) {
        SetVisible(false);
        OpenReinforceLater(msgPetInfo->petObjId, runeIndex, runeDataInfo);
    }
}

// Shows the hint itself, so the callers just return.
bool EquipRuneHandleContainer::IsBagFull() const {
    if (RuneMgr::Instance().GetTotalNumber() >= kRuneBagCapacity) {
        HintsUI::Instance().ShowByMsgId("EquipRuneHandleContainer_RuneBagFull");
        return true;
    }
    return false;
}

// The rune taken off needs room in the bag, so a full one stops this before the question is asked.
void EquipRuneHandleContainer::OnUnEquip() {
    if (!msgPetInfo || !runeDataInfo) {
        return SetVisible(false);
    }
    if (IsBagFull()) {
        return;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("EquipRuneHandleContainer_UnEquip"),
                                          {this, &EquipRuneHandleContainer::SendTakeOff});
}

void EquipRuneHandleContainer::SendTakeOff() {
    // The bag may have filled while the question was open.
    if (!msgPetInfo || IsBagFull()) {
        return;
    }
    MSG::MsgRuneTakeOffReq request;
    request.posInfo = MakeRef<MSG::MsgRunePosInfo>(Address(msgPetInfo->petObjId, runeIndex));
    NetMgr::Instance().SendMsg(MSG_RUNE_TAKEOFF_REQ, request);
    SetVisible(false);
}

BagRuneHandleContainer::BagRuneHandleContainer(Handle<Node> node) : BaseRuneHandleContainer(std::move(node)) {
    equipButton = OnClick("EquipButton", [this] { OnEquip(); })->GetNode();
    reinforceButton = OnClick("ReinforceButton", [this] { OnReinforce(); })->GetNode();
    converButton = OnClick("ConverButton", [this] { OnExchange(); })->GetNode();
    OnClick("SaleButton", [this] { OnSale(); });
    operatorButtonGroup = MakeRef<RuneOperatorButtonGroup>(parentGO);
}

// Unlike the panel for worn runes, this one also opens with a null rune, with the sub stats, the
// convert button and both marks hidden. Converting is offered only while originRarity is 0.
void BagRuneHandleContainer::ShowUI(std::uint32_t index, const Ref<MSG::MsgRuneDataInfo>& rune) {
    Clear();
    RefreshUI(index, rune);
    SetVisible(true);
    converButton->SetActive(rune && rune->originRarity == 0);
    operatorButtonGroup->Refresh(0, index, rune);
}

// A rune that has left the bag closes the panel. The lookup result is held locally, since ShowUI
// clears the member before it uses the rune.
void BagRuneHandleContainer::Refresh() {
    const Ref<MSG::MsgRuneDataInfo> rune =
        runeDataInfo ? RuneMgr::Instance().GetRuneByRuneId(runeDataInfo->runeId) : nullptr;
    if (!rune) {
        return SetVisible(false);
    }
    ShowUI(runeIndex, rune);
}

void BagRuneHandleContainer::OnSystemFunctionUpdateAction() {
    const bool isOpen = IsReinforceOpen();
    reinforceButton->SetActive(isOpen);
    equipButton->SetLocalPosition(isOpen ? kEquipWithReinforce : kEquipAlone);
}

void BagRuneHandleContainer::OnEquip() {
    const Ref<MSG::MsgPetInfo>& pet = PetNewUI::Instance().GetCurrenctPetInfo();
    if (!pet) {
        return SetVisible(false);
    }
    if (!runeDataInfo) {
        return;
    }
    // The bag may have changed since the panel was shown, so the index is looked up again; if
    // nothing is there, the panel closes without a request.
    const Ref<MSG::MsgRuneDataInfo> inBag = RuneMgr::Instance().GetRuneByIndex(runeIndex);
    if (!inBag) {
        return SetVisible(false);
    }
    // Read before the request goes out, while the bag still holds the entry.
    lastRunePos = inBag->pos;
    MSG::MsgRuneEquipReq request;
    request.bagIndex = runeIndex;
    request.petId = pet->petObjId;
    NetMgr::Instance().SendMsg(MSG_RUNE_EQUIP_REQ, request);
    SetVisible(false);
}

// The held rune only decides whether the window opens; it is not handed over.
void BagRuneHandleContainer::OnSale() {
    if (!runeDataInfo) {
        return;
    }
    RuneConvertUI::Instance().SetVisible(true);
    SetVisible(false);
}

void BagRuneHandleContainer::OnReinforce() {
    if (!runeDataInfo) {
        return;
    }
    SetVisible(false);
    OpenReinforceLater(0, runeIndex, runeDataInfo);
}

// A locked rune is refused with a hint and the panel stays open. Otherwise the panel hides and the
// convert window is shown at once, without the delay used for reinforcing.
void BagRuneHandleContainer::OnExchange() {
    if (!runeDataInfo) {
        return;
    }
    if (runeDataInfo->isLock) {
        return HintsUI::Instance().ShowString(MsgCfgTool::GetMessage("BagRuneHandleContainer_0"));
    }
    SetVisible(false);
    RuneConvertNewUI::Instance().Show(runeDataInfo, Address(0, runeIndex));
}

}  // namespace wm
