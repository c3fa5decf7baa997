/*
 * Runs the nature draw from payment to decision. OnWash checks the cost and sends the draw;
 * OnDrawReply fills the labels, swaps the cost controls for Replace and Cancel, and walks the
 * highlight to the drawn nature. Those two buttons stay disabled until the walk ends; then
 * SendReplace sends the answer and OnReplaceReply returns to the draw state. The walk and the
 * player's taps both go through onChareacterButtonClick, which moves lastClickCharacterButton.
 */
#include "pets/nature/pet_new_character_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "net/net_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/nature/pet_new_character_select_item.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/characteristics_config.h"
#include "protocol/pets/characteristic.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kSpinStep = 0.05F;

// A missing row gives empty text after the log entry, so the label goes blank and the flow goes
// on.
std::string NatureText(std::uint32_t id) {
    const Ref<CharacteristicsConfig> nature = CharacteristicsConfigMgr::Instance().GetConfig(id);
    if (!nature) {
        Log::Error("PetNewCharacterUI: no nature {0}", id);
        return {};
    }
    return PetTool::GetCharacteristicsStatsString(nature);
}

Ref<MSG::MsgPetInfo> ChangedPet() {
    const PetNewUI& window = PetNewUI::Instance();
    return PetMgr::Instance().GetPetPosInfo(window.GetPetContainerType(), window.GetCurrentPetIndex());
}

bool IsUsable(const Handle<Button>& button) {
    return button->GetNode()->ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

WM_WINDOW(PetNewCharacterUI);

PetNewCharacterUI::CharacterButton::CharacterButton(Handle<Node> node, std::uint32_t id)
    : UIView(std::move(node)), characteristicsId(id) {
    selectSprite = BindNode("SlectSprite");
    highlightSprite = BindNode("YellowSprite");
    // The qualifier is needed, as this class's static OnClick hides UIView's method. The CanClick
    // test applies to taps alone: OnSwitchIn calls PerformClick directly, so the walk can move the
    // highlight while taps are blocked.
    UIView::OnClick({}, [this] {
        if (CanClick && CanClick()) {
            PerformClick();
        }
    });
}

void PetNewCharacterUI::CharacterButton::PerformClick() {
    OnClick(characteristicsId);
}

void PetNewCharacterUI::CharacterButton::OnSwitchIn() {
    PerformClick();
}

void PetNewCharacterUI::CharacterButton::SetHighlight(bool shown) {
    selectSprite->SetActive(shown);
    highlightSprite->SetActive(shown);
}

void PetNewCharacterUI::ShowUI(std::uint32_t natureId) {
    if (!CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    if (IsNatureId(natureId)) {
        onChareacterButtonClick(natureId);
    }
}

void PetNewCharacterUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    detailLabel = Bind<Label>("CenterContainer/TopContainer/DetailLabel");
    petDetailLabel = Bind<Label>("CenterContainer/DownContainer/Possess/DetaillLabel");
    oldCharacterisiticLabel = Bind<Label>("SucceedContainer/Label1");
    newCharacterisiticLabel = Bind<Label>("SucceedContainer/Label2");
    // Added in id order from 1, so nature 7 is at index 6; onChareacterButtonClick and
    // doAroundChareacter count on id - 1.
    for (std::uint32_t id = 1; id <= kNatureCount; ++id) {
        characterButtons.push_back(
            MakeRef<CharacterButton>(BindNode(Format("CharacterContainer/Character{0}", id)), id));
        characterButtons.back()->SetHighlight(false);
    }
    // Must be set before the first onChareacterButtonClick below, which begins by turning off the
    // previous button's highlight.
    lastClickCharacterButton = characterButtons.front();
    // One pair of callbacks serves all the buttons, as both are static. washButton is read at the
    // time of a tap, so it may be bound further down.
    CharacterButton::CanClick = {this, [this] { return IsUsable(washButton); }};
    CharacterButton::OnClick = {this, [this](std::uint32_t id) { onChareacterButtonClick(id); }};
    const Handle<Node> costRoot = BindNode("CenterContainer/DownContainer/SelectItem");
    petNewCharacterSelectItem = MakeRef<PetNewCharacterSelectItem>(costRoot);
    UILogicToolMgr& buttons = UILogicToolMgr::Instance();
    washButton = buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "CenterContainer/WashButton",
                                                                {this, &PetNewCharacterUI::OnWash},
                                                                MSG_PET_CHANGECHARACTERISTIC_DRAW_RES);
    replaceButton = buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "CenterContainer/ReplaceButton",
                                                                   {this, [this] { SendReplace(true); }},
                                                                   MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES);
    cancelButton = buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "CenterContainer/CancelButton",
                                                                  {this, [this] { SendReplace(false); }},
                                                                  MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES);
    succeedContainer = BindNode("SucceedContainer");
    UIView::OnClick("SucceedContainer/BlackMasking/NextButton",
                    [this] { succeedContainer->SetActive(false); });
    closeButton = UIView::OnClick("BgContainer/CloseButton", [this] { OnClose(); });
    // The groups take the buttons' nodes, so the buttons must be bound before this, and both
    // groups filled before ShowDrawState.
    drawUIGroup = {washButton->GetNode(), costRoot};
    replaceUIGroup = {replaceButton->GetNode(), cancelButton->GetNode(),
                      BindNode("CenterContainer/DownContainer/Possess")};
    onChareacterButtonClick(1);
    ShowDrawState(true);
}

void PetNewCharacterUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // A close through the yes/no box has already refused the draw.
    spin.Stop();
    // Resets what an earlier closing left: the reply to a refusal may come when no handler is
    // registered, so the window cannot rely on OnReplaceReply for this.
    ShowDrawState(true);
    SetChoiceEnabled(true);
    petNewCharacterSelectItem->OnPreOpen();
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, this,
                     [this](Ref<MSG::MsgPetChangeCharacteristicDrawRes> reply) { OnDrawReply(reply); });
    net.RegMsgAction(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, this,
                     [this](Ref<MSG::MsgPetChangeCharacteristicReplaceRes> reply) { OnReplaceReply(reply); });
}

void PetNewCharacterUI::OnPreClose() {
    TBaseUI::OnPreClose();
    spin.Stop();
    petNewCharacterSelectItem->OnPreClose();
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, this);
    net.UnRegMsgAction(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, this);
}

void PetNewCharacterUI::onChareacterButtonClick(std::uint32_t id) {
    if (!IsNatureId(id)) {
        return;
    }
    // Off before on, so a click on the button already lit leaves it lit.
    lastClickCharacterButton->SetHighlight(false);
    lastClickCharacterButton = characterButtons[static_cast<int>(id) - 1];
    lastClickCharacterButton->SetHighlight(true);
    detailLabel->SetText(NatureText(id));
}

void PetNewCharacterUI::OnWash() {
    if (!petNewCharacterSelectItem->CanUse()) {
        return;
    }
    const Ref<MSG::MsgPetPosInfo> washPos = petNewCharacterSelectItem->SelectPetPos();
    // Only the gold and pet payment needs a position; with the other type a null washPos goes into
    // the request.
    const bool needsPet =
        petNewCharacterSelectItem->UseType() == PetNewCharacterSelectUseType::ePNCSUT_GoldAndPet;
    if (needsPet && !washPos) {
        // The chosen pet has gone since it was picked.
        HintsUI::Instance().ShowString(MsgCfgTool::GetMessage("PetNewCharacterSelectItem_2"));
        petNewCharacterSelectItem->AutoSelect();
        return;
    }
    const PetNewUI& window = PetNewUI::Instance();
    MSG::MsgPetChangeCharacteristicDrawReq request;
    request.petPosInfo = MakeRef<MSG::MsgPetPosInfo>();
    request.petPosInfo->container = static_cast<std::uint32_t>(window.GetPetContainerType());
    request.petPosInfo->posIndex = window.GetCurrentPetIndex();
    request.useType = static_cast<std::uint32_t>(petNewCharacterSelectItem->UseType());
    request.washPetPosInfo = washPos;
    NetMgr::Instance().SendMsg(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ, request);
    // Drops the choice at once without waiting for the reply, so the next draw needs a fresh pick,
    // even after a refusal.
    petNewCharacterSelectItem->AutoSelect();
}

void PetNewCharacterUI::OnDrawReply(const Ref<MSG::MsgPetChangeCharacteristicDrawRes>& reply) {
    // Done before the test below, so a refused draw leaves the button ready for another try.
    washButton->SetInteractable(true);
    // A refused or broken draw has no nature to spin to; the draw state stays.
    if (!reply || !IsNatureId(reply->drawPetCharacteristic)) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = ChangedPet();
    const std::string oldText = pet ? NatureText(pet->charactersticType) : std::string{};
    petDetailLabel->SetText(oldText);
    // The success panel's texts are set now, because OnReplaceReply takes nothing but the
    // isReplace flag from its reply.
    oldCharacterisiticLabel->SetText(oldText);
    newCharacterisiticLabel->SetText(NatureText(reply->drawPetCharacteristic));
    ShowDrawState(false);
    // Must come before the walk starts, as the walk's end callback enables the buttons again.
    SetChoiceEnabled(false);
    doAroundChareacter(reply->drawPetCharacteristic);
}

void PetNewCharacterUI::doAroundChareacter(std::uint32_t target) {
    // From 22 to a drawn 3 the list is 23, 24, 1, 2, 3. From 5 to 5 it is 6 to 24 and then 1 to 5,
    // 24 entries. From 24 the first loop adds nothing.
    const std::uint32_t current = lastClickCharacterButton->CharacteristicsId();
    auto group = MakeRef<ISwitchAround>();
    // Always across the last button to the first, so that a draw of the shown nature makes a full lap.
    for (std::uint32_t id = current + 1; id <= kNatureCount; ++id) {
        group->objectList.push_back(characterButtons[static_cast<int>(id) - 1]);
    }
    for (std::uint32_t id = 1; id <= target; ++id) {
        group->objectList.push_back(characterButtons[static_cast<int>(id) - 1]);
    }
    group->getInterval = [] { return kSpinStep; };
    group->finishHoldTime = 0;
    group->onFinish = [](int, Ref<ISwitchObject>) {};
    // The last entry is the target, so the highlight rests on the drawn nature and the next walk
    // starts there. The handle is kept for OnPreOpen and OnPreClose to stop the walk.
    spin = SwitchAroundTool::DoSwitchAround({group}, [] {}, {this, [this] { SetChoiceEnabled(true); }});
}

void PetNewCharacterUI::SendReplace(bool isReplace) {
    MSG::MsgPetChangeCharacteristicReplaceReq request;
    request.isReplace = isReplace;
    NetMgr::Instance().SendMsg(MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ, request);
}

void PetNewCharacterUI::OnReplaceReply(const Ref<MSG::MsgPetChangeCharacteristicReplaceRes>& reply) {
    // Done even for an empty reply, so the window does not stay in the replace state; only a reply
    // that confirms the replacement opens the success panel.
    ShowDrawState(true);
    SetChoiceEnabled(true);
    if (reply && reply->isReplace) {
        succeedContainer->SetActive(true);
    }
}

void PetNewCharacterUI::OnClose() {
    // Cancel can be used only when a draw awaits an answer and the walk is over. In the draw state
    // it is hidden, and the window closes at once.
    if (!IsUsable(cancelButton)) {
        SetVisible(false);
        return;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgByMsgId("PetNewCharacterUI_CloseTip"),
                                          {this, [this] {
                                               SendReplace(false);
                                               SetVisible(false);
                                           }});
}

void PetNewCharacterUI::ShowDrawState(bool draw) {
    isReplaceState = !draw;
    for (const Handle<Node>& node : drawUIGroup) {
        // Hiding the wash button also blocks taps on the nature buttons, through CanClick.
        node->SetActive(draw);
    }
    for (const Handle<Node>& node : replaceUIGroup) {
        node->SetActive(!draw);
    }
}

// Covers Close as well, so the player cannot leave by it in mid-walk. The wash button is left out;
// OnDrawReply enables it.
void PetNewCharacterUI::SetChoiceEnabled(bool enabled) {
    replaceButton->SetInteractable(enabled);
    cancelButton->SetInteractable(enabled);
    closeButton->SetInteractable(enabled);
}

}  // namespace wm
