/*
 * Shows the parents left at the hatch NPC and lets the player take one back for a fee. OnPreOpen
 * rereads them from PetHatchMgr, drops the old selection and writes the title, with a warning when
 * the pair cannot breed. A click on a filled box travels through its action to onSelectPetAction
 * and is kept in hatchPetPos, from which OnGetPet builds the request. Refresh runs only on
 * opening, so a change that comes in while the window is open does not show until it is opened
 * again.
 */
#include "pets/acquisition/hatch_pet_ui.h"

#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/currency/currency_type.h"
#include "net/net_mgr.h"
#include "pets/acquisition/pet_hatch_mgr.h"
#include "pets/acquisition/pet_hatch_tool.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Both the fee on show and the gold check in OnGetPet read this entry.
constexpr const char* kFeeName = "Hatch_GetPetCostGold";
constexpr const char* kMaleBg = "HatchPet_Male_Bg";
constexpr const char* kFemaleBg = "HatchPet_FeMale_Bg";

// Gives the name of the species from its config, not the pet's own from PetTool. It is empty when
// the pet or its config is missing.
std::string SpeciesName(const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false) : nullptr;
    return species ? species->Name : std::string();
}

/// Empty for a pair that can breed, or a result without a text.
std::string WarningOf(ePetHatchError error) {
    using enum ePetHatchError;
    switch (error) {
        case ePHTE_UnDiscoveredEggGroup:
            return MsgCfgTool::GetMsgByMsgId("HatchPetUI_UndiscoveredEggGroup");
        case ePHTE_EggGroupNoSame:
            return MsgCfgTool::GetMsgByMsgId("HatchPetUI_SameEggGroup");
        case ePHTE_SexSame:
            return MsgCfgTool::GetMsgByMsgId("HatchPetUI_SameSex");
        case ePHTE_TwoMorvex:
            return MsgCfgTool::GetMsgByMsgId("HatchPetUI_TwoMorvex");
        default:
            return {};
    }
}

}  // namespace

WM_WINDOW(HatchPetUI);

HatchPetPetContainer::HatchPetPetContainer(Handle<Node> node, std::uint32_t hatchPos,
                                           Action<std::uint32_t> onClick)
    : UIView(std::move(node)), hatchPos(hatchPos), onClickAction(std::move(onClick)) {
    petIconWidget = MakeRef<PetIconWidget>(BindNode("PetButton"), false);
    OnClick("PetButton", [this] {
        // An empty box cannot be selected, because Clear takes its petInfo away.
        if (petInfo && onClickAction) {
            // Without "this->" the name would mean the constructor's parameter, which the lambda
            // does not capture.
            onClickAction(this->hatchPos);
        }
    });
    petNameLabel = Bind<Label>("PetNameLabel");
    selectMarkSprite = BindNode("MarkSprite");
    bgSpriteList = {Bind<Sprite>("BgSprite"), Bind<Sprite>("BgSprite/BgSprite")};
}

void HatchPetPetContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet, const Ref<MSG::MsgPetInfo>& other) {
    // Cleared first, so that a pet without a config leaves an empty box and not the previous
    // parent.
    Clear();
    if (!pet || !PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false)) {
        return;
    }
    petInfo = pet;
    petIconWidget->Refresh(pet);
    petNameLabel->SetText(PetTool::GetPetName(pet));
    const auto sex = static_cast<ePetSexType>(GetShownSex(*pet, other));
    // A value outside the three known ones keeps the background that the box had, which Clear does
    // not reset either.
    if (sex != ePetSexType::ePST_Male && sex != ePetSexType::ePST_Female && sex != ePetSexType::ePST_None) {
        return;
    }
    for (const Handle<Sprite>& bg : bgSpriteList) {
        // A parent that is still genderless here, alone or beside another genderless one, gets the
        // male background.
        bg->SetSpriteName(sex == ePetSexType::ePST_Female ? kFemaleBg : kMaleBg);
    }
}

// Only a genderless pet is changed: beside a male it gives female, beside a female male. Beside
// another genderless one, or alone, it stays as it is, and a male stays male whatever the other
// is.
std::uint32_t HatchPetPetContainer::GetShownSex(const MSG::MsgPetInfo& pet,
                                                const Ref<MSG::MsgPetInfo>& other) {
    using enum ePetSexType;
    const auto none = static_cast<std::uint32_t>(ePST_None);
    if (!other || pet.sex != none || other->sex == pet.sex) {
        return pet.sex;
    }
    if (other->sex == static_cast<std::uint32_t>(ePST_Male)) {
        return static_cast<std::uint32_t>(ePST_Female);
    }
    if (other->sex == static_cast<std::uint32_t>(ePST_Female)) {
        return static_cast<std::uint32_t>(ePST_Male);
    }
    return pet.sex;
}

void HatchPetPetContainer::Clear() {
    petInfo = nullptr;
    petIconWidget->Clear();
    selectMarkSprite->SetActive(false);
    petNameLabel->SetText({});
}

void HatchPetPetContainer::SetSelected(bool selected) {
    selectMarkSprite->SetActive(selected);
}

// Without the config entry the fee is 0, and the gold check then stops nobody.
std::uint32_t HatchPetUI::GetPetCostGold() {
    const Ref<ConstValueConfig> fee = ConstValueConfigMgr::Instance().GetConfig(kFeeName);
    return fee ? fee->GetUIntValue() : 0;
}

void HatchPetUI::OnInitUICtrl() {
    contentLabel = Bind<Label>("TopTitleContainer/ContentLabel");
    warningLabel = Bind<Label>("WarningLabel");
    // One action serves both boxes, which tell themselves apart by the position they pass.
    const Action<std::uint32_t> select(this, [this](std::uint32_t pos) { onSelectPetAction(pos); });
    leftPetContainer = MakeRef<HatchPetPetContainer>(BindNode("LeftPetContainer"), kLeftPos, select);
    rightPetContainer = MakeRef<HatchPetPetContainer>(BindNode("RightPetContainer"), kRightPos, select);
    costGoldLabel = Bind<Label>("GoldSprite/CostNumberLabel");
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "GetPetButton", {this, [this] { OnGetPet(); }}, MSG_HATCHPET_GETPET_RES);
}

void HatchPetUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh();
}

void HatchPetUI::Refresh() {
    const Ref<ConstValueConfig> fee = ConstValueConfigMgr::Instance().GetConfig(kFeeName);
    costGoldLabel->SetText(fee ? fee->GetStringValue() : std::string());
    const PetHatchMgr& hatchery = PetHatchMgr::Instance();
    leftPetContainer->Clear();
    rightPetContainer->Clear();
    if (hatchery.GetHatchPetInfo1()) {
        // Each box also gets the other parent, from which a genderless one takes its shown sex.
        leftPetContainer->Refresh(hatchery.GetHatchPetInfo1(), hatchery.GetHatchPetInfo2());
    }
    if (hatchery.GetHatchPetInfo2()) {
        rightPetContainer->Refresh(hatchery.GetHatchPetInfo2(), hatchery.GetHatchPetInfo1());
    }
    // Goes with the two Clear calls above, which hide the marks: no box is marked and no position
    // is kept.
    hatchPetPos = kNoPos;
    // Has to come before ShowTitle, which writes a warning only for a pair that cannot breed and
    // never removes one.
    warningLabel->SetText({});
    ShowTitle();
}

// With no parent the title keeps what it said last.
void HatchPetUI::ShowTitle() {
    const PetHatchMgr& hatchery = PetHatchMgr::Instance();
    const Ref<MSG::MsgPetInfo> first = hatchery.GetHatchPetInfo1();
    const Ref<MSG::MsgPetInfo> second = hatchery.GetHatchPetInfo2();
    const std::uint32_t parents = hatchery.GetHatchPetCnt();
    if (parents == 2) {
        const ePetHatchError error = PetHatchTool::GetPetHatchError(first, second);
        if (error == ePetHatchError::ePHTE_None) {
            contentLabel->SetText(
                MsgCfgTool::GetMsgCfgFormat("HatchPetUI_Title2", SpeciesName(first), SpeciesName(second)));
        } else {
            contentLabel->SetText(
                MsgCfgTool::GetMsgCfgFormat("HatchPetUI_Title3", SpeciesName(first), SpeciesName(second)));
            warningLabel->SetText(WarningOf(error));
        }
    } else if (parents == 1) {
        // The single parent may be in either place.
        contentLabel->SetText(
            MsgCfgTool::GetMsgCfgFormat("HatchPetUI_Title1", SpeciesName(first ? first : second)));
    }
}

// Sets both marks from the one position, so that selecting a box deselects the other.
void HatchPetUI::onSelectPetAction(std::uint32_t pos) {
    hatchPetPos = pos;
    leftPetContainer->SetSelected(pos == kLeftPos);
    rightPetContainer->SetSelected(pos == kRightPos);
}

// Checks the selection, the box, the gold and the room for a pet, in this order. The first that
// fails ends the call with the window still open and nothing sent.
void HatchPetUI::OnGetPet() {
    if (hatchPetPos == kNoPos) {
        HintsUI::Instance().ShowByMsgId("HatchPetUI_SelectPet");
        return;
    }
    // kNoPos has been ruled out above, so a position other than the left one means the right.
    const Ref<HatchPetPetContainer>& box = hatchPetPos == kLeftPos ? leftPetContainer : rightPetContainer;
    if (!box->GetPetInfo()) {
        return;
    }
    // Gold equal to the fee is enough: for a fee of 500, 500 passes and 499 shows the hint.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < GetPetCostGold()) {
        HintsUI::Instance().ShowByMsgId("LackGold");
        return;
    }
    if (PetMgr::Instance().IsPetFull()) {
        HintsUI::Instance().ShowByMsgId("HatchPetUI_GetPetFull");
        return;
    }
    MSG::MsgHatchPetGetPetReq request;
    // The position goes out as it is, so the values of kLeftPos and kRightPos are part of the
    // message.
    request.hatchPos = hatchPetPos;
    NetMgr::Instance().SendMsg(MSG_HATCHPET_GETPET_REQ, request);
    // Closes without waiting for the reply. hatchPetPos keeps its value until the next opening, so
    // GetHatchPetPos still tells which parent was asked for.
    SetVisible(false);
}

}  // namespace wm
