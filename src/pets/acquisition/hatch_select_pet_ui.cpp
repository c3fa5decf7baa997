/*
 * Runs the window in which the player picks a pet as a hatching parent and offers it to the
 * server. Opening fills the lists and picks the first team pet; a click in either list comes back
 * through one shared action to SelectPet, which stores the choice, moves the marks and refreshes
 * the panels. Give then checks the stored choice and sends it. Container type, index and pet
 * describe one choice and are set and reset together.
 */
#include "pets/acquisition/hatch_select_pet_ui.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "net/net_mgr.h"
#include "pets/acquisition/hatch_select_pet_lists.h"
#include "pets/acquisition/hatch_select_pet_panels.h"
#include "pets/acquisition/pet_hatch_mgr.h"
#include "pets/acquisition/pet_hatch_tool.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kMostParents = 2;

}  // namespace

WM_WINDOW(HatchSelectPetUI);

void HatchSelectPetUI::OnInitUICtrl() {
    const HatchPetSelectAction select(
        this, [this](ePetContainerType container, std::uint32_t index, Ref<MSG::MsgPetInfo> pet) {
            SelectPet(container, index, pet);
        });
    petComputerContainer = MakeRef<HatchSelectPetComputerContainer>(BindNode("PetComputerContainer"), select);
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
        petTeamIconWidgetList.push_back(MakeRef<HatchSelectPetTeamWidget>(
            BindNode(Format("PetTeamContainer/ScrollView/Grid/PetButton{0}", slot)), select));
    }
    selectPetMainInfoContainer = MakeRef<HatchSelectPetMainInfoContainer>(BindNode("PetMainInfoContainer"));
    selectPetDetailContainer = MakeRef<HatchSelectPetDetailContainer>(BindNode("PetDetailContainer"));
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "HatchButton", {this, [this] { Give(); }}, MSG_HATCHPET_PUTPET_RES);
}

void HatchSelectPetUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // The preview's opening hook runs before Refresh, which already draws the first team pet into
    // it.
    selectPetMainInfoContainer->OnPreOpen();
    Refresh();
}

void HatchSelectPetUI::OnPreClose() {
    BaseUI::OnPreClose();
    selectPetMainInfoContainer->OnPreClose();
    Clear();
}

void HatchSelectPetUI::Refresh() {
    Clear();
    int filled = 0;
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        // Eggs are skipped without leaving a gap, while a widget keeps the real slot: an egg in
        // slot 1 and pets in slots 2 and 3 fill widgets 0 and 1 with slots 2 and 3. The limit
        // keeps filled within the widget list.
        if (!pet || pet->isEgg || filled >= kTeamSlots) {
            continue;
        }
        petTeamIconWidgetList[filled]->Refresh(slot, pet);
        ++filled;
    }
    // Takes the normal click path; with no pet to show, the first widget is empty and nothing is
    // chosen.
    petTeamIconWidgetList.front()->Click();
    petComputerContainer->Refresh();
}

void HatchSelectPetUI::Clear() {
    petContainerType = ePetContainerType::ePCT_NoneContainer;
    petIndex = 0;
    msgPetInfo = nullptr;
    selectPetMainInfoContainer->Clear();
    selectPetDetailContainer->SetVisible(false);
    for (const Ref<HatchSelectPetTeamWidget>& widget : petTeamIconWidgetList) {
        widget->Clear();
        widget->SetSelected(false);
    }
    petComputerContainer->Clear();
}

void HatchSelectPetUI::SelectPet(ePetContainerType container, std::uint32_t index,
                                 const Ref<MSG::MsgPetInfo>& pet) {
    if (container == ePetContainerType::ePCT_NoneContainer || !pet) {
        return;
    }
    // A slot number alone does not tell team from storage, so the container counts too: choosing
    // storage slot 2 unmarks team slot 2.
    const bool inTeam = container == ePetContainerType::ePCT_TeamContainer;
    for (const Ref<HatchSelectPetTeamWidget>& widget : petTeamIconWidgetList) {
        widget->SetSelected(inTeam && widget->GetIndex() == index);
    }
    petComputerContainer->MarkSelected(index, container == ePetContainerType::ePCT_BagContainer);
    petContainerType = container;
    petIndex = index;
    msgPetInfo = pet;
    selectPetMainInfoContainer->Refresh(pet);
    // Visibility is left alone, so an open detail panel stays open and shows the new pet.
    selectPetDetailContainer->Refresh(pet);
}

// Only the checks the player can act on are made here; the server decides the rest.
void HatchSelectPetUI::Give() {
    if (!msgPetInfo || !PetConfigMgr::Instance().GetConfig(static_cast<int>(msgPetInfo->petCfgId), false)) {
        return;
    }
    if (msgPetInfo->isLock) {
        HintsUI::Instance().ShowByMsgId("HatchSelectPetUI_LockTip");
        return;
    }
    const ePetCanDeleteType canLeave = PetMgr::Instance().IsCanDeletePet(msgPetInfo->petObjId);
    Log::Debug("hatchselectpetui -> {0}", canLeave);
    // Any result but none is a reason whose number picks the hint: 3 shows CantDeletePet3 with the
    // pet's name.
    if (canLeave != ePetCanDeleteType::ePCDT_None) {
        HintsUI::Instance().ShowByFormatMsgId(Format("CantDeletePet{0}", static_cast<int>(canLeave)),
                                              PetTool::GetPetName(msgPetInfo));
        return;
    }
    const PetHatchMgr& hatchery = PetHatchMgr::Instance();
    if (hatchery.GetHatchPetCnt() >= kMostParents) {
        return;
    }
    // Either place may hold the parent already given. Null means that there is none yet, and the
    // pairing test is then skipped.
    const Ref<MSG::MsgPetInfo> opposite =
        hatchery.GetHatchPetInfo1() ? hatchery.GetHatchPetInfo1() : hatchery.GetHatchPetInfo2();
    if (opposite &&
        PetHatchTool::GetPetHatchError(msgPetInfo, opposite) == ePetHatchError::ePHTE_UnKnownError) {
        return;
    }
    MSG::MsgHatchPetPutPetReq request;
    // The request names the pet's place and not its id, so both fields must come from the same
    // SelectPet call as the pet checked above.
    request.containerType = static_cast<std::uint32_t>(petContainerType);
    request.posIndex = petIndex;
    NetMgr::Instance().SendMsg(MSG_HATCHPET_PUTPET_REQ, request);
    // Hides the window right after sending, without waiting for the answer.
    SetVisible(false);
}

}  // namespace wm
