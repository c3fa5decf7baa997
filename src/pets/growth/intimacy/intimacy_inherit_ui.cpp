/*
 * Runs the window in which one pet hands its intimacy to another for diamonds. Show takes the
 * giver and its level's config row, RefreshList collects and sorts the other pets, and a fixed set
 * of cells displays them. A press in a cell comes back through OnSelect, which stores the receiver
 * and refreshes the list. Convert then goes out only after a receiver, enough diamonds and a
 * confirmed message box, and the reply closes the window. The giver must be set before the list is
 * built, because RefreshList does nothing without one.
 */
#include "pets/growth/intimacy/intimacy_inherit_ui.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "net/net_mgr.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kTipSeconds = 3;

}  // namespace

IntimacyInheritPetWrapItem::IntimacyInheritPetWrapItem(Action<Ref<MSG::MsgPetInfo>> onSelectAction)
    : onSelectAction(std::move(onSelectAction)) {}

void IntimacyInheritPetWrapItem::Init(Handle<Node> node) {
    IMRWContentValue::Init(node);
    petIcon = MakeRef<PetIconWidget>(node, false);
    selectedSprite = BindNode("MarkSprite");
    forbidGO = BindNode("MaskSprite");
    OnClick("", [this] {
        // A masked cell still reports its pet; OnSelect is what refuses it, with a hint. A cleared
        // cell holds no pet, so a press on it does nothing.
        if (petInfo && onSelectAction) {
            onSelectAction(petInfo);
        }
    });
}

void IntimacyInheritPetWrapItem::Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected, bool isForbid) {
    petInfo = pet;
    if (!PetConfigMgr::Instance().GetConfig(pet->petCfgId, false)) {
        return;
    }
    petIcon->Refresh(pet);
    selectedSprite->SetActive(isSelected);
    this->isForbid = isForbid;
    forbidGO->SetActive(isForbid);
    SetName(Format("ID_{0}", pet->petObjId));
}

void IntimacyInheritPetWrapItem::Clear() {
    IMRWContentValue::Clear();
    petInfo = nullptr;
    petIcon->Clear();
    selectedSprite->SetActive(false);
    forbidGO->SetActive(false);
}

WM_WINDOW(IntimacyInheritUI);

void IntimacyInheritUI::Show(const Ref<MSG::MsgPetInfo>& fromPet) {
    if (!fromPet || !CheckLoadResource()) {
        return;
    }
    // Each Show starts with no receiver, so a choice made for an earlier giver can't carry over to
    // this one.
    fromPetInfo = fromPet;
    toPetInfo = nullptr;
    fromPetIcon->Refresh(fromPet);
    intimacyCfg = PetIntimacyConfigMgrTool::GetByIntimacyLv(fromPet->intimacyLv);
    // A level without a config row shows 0 for both numbers, and OnConvertClick likewise takes its
    // cost as 0.
    const std::uint32_t minValue = intimacyCfg ? intimacyCfg->MinValue : 0;
    const std::uint32_t cost = intimacyCfg ? intimacyCfg->ConvertCostDiamond : 0;
    minValueLabel->SetText(MsgCfgTool::GetMsgCfgFormat("IntimacyInheritUI_2", minValue));
    costLabel->SetText(MsgCfgTool::GetMsgCfgFormat("IntimacyInheritUI_3", cost));
    petFilterWidget->Reset();
    SetVisible(true);
}

void IntimacyInheritUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petWrapContent = MakeRef<PetGrid>(Bind<MultiRowWrapContent>("LeftContainer/ScrollView/WrapContent"),
                                      BindNode("LeftContainer/ScrollView/PetButton"),
                                      [this](Handle<Node>, int key, int entry) { FillCell(key, entry); });
    // The cells are reused: 30 of them serve a list of any length, and FillCell is told which
    // entry each one shows. They start cleared, so none shows a pet before the first refresh.
    for (std::uint32_t key = 0; key < kCellCount; ++key) {
        const auto cell = MakeRef<IntimacyInheritPetWrapItem>(
            Action<Ref<MSG::MsgPetInfo>>{this, &IntimacyInheritUI::OnSelect});
        petWrapContent->Add(key, cell)->Clear();
    }
    fromPetIcon = MakeRef<PetIconWidget>(BindNode("RightContainer/TopContainer/PetButton1"), true);
    toPetIcon = MakeRef<PetIconWidget>(BindNode("RightContainer/TopContainer/PetButton2"), true);
    tipSprite = BindNode("RightContainer/TopContainer/TipSprite");
    minValueLabel = Bind<Label>("RightContainer/TopContainer/IntimacyLabel/NewLabel");
    costLabel = Bind<Label>("RightContainer/DownContainer/ExpendLabel");
    // The first callback only sorts the pets already collected; the second collects them from
    // PetMgr again.
    petFilterWidget = MakeRef<PetFilterWidget>(
        BindNode("LeftContainer"), [this] { RefreshList(false); }, [this] { RefreshList(true); });
    CloseOnClick("BgContainer/BackBgSperite/CloseButton");
    CloseOnClick("BgContainer/BgSprite");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "RightContainer/DownContainer/ConverButton", {this, &IntimacyInheritUI::OnConvertClick},
        MSG_PET_INTIMACYCONVERT_RES);
}

void IntimacyInheritUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    petFilterWidget->Reset();
    RefreshList(true);
    // The reply is handled only while this registration stands; OnPreClose removes it with the
    // same message id and owner.
    NetMgr::Instance().RegMsgAction(MSG_PET_INTIMACYCONVERT_RES, this, [this] { OnConvertRes(); });
}

void IntimacyInheritUI::OnPreClose() {
    TBaseUI::OnPreClose();
    petWrapContent->RemoveAll();
    allPetInfos.clear();
    petDict.clear();
    NetMgr::Instance().UnRegMsgAction(MSG_PET_INTIMACYCONVERT_RES, this);
}

// With isRebuild the pets are gathered and filtered again and the list returns to its start.
// Without it the same pets are sorted and redrawn in place, so choosing a receiver doesn't lose
// the scroll position. The chosen receiver is left alone either way, even if the filter now drops
// it from the list.
void IntimacyInheritUI::RefreshList(bool isRebuild) {
    if (!fromPetInfo) {
        return;
    }
    if (isRebuild) {
        allPetInfos = PetMgr::Instance().GetAllPetInfo(true).FindAll([this](const Ref<MSG::MsgPetInfo>& pet) {
            // Pets of the giver's level or above are kept here; FillCell masks them instead of
            // leaving them out.
            return !pet->isEgg && pet->petObjId != fromPetInfo->petObjId && petFilterWidget->Filter(pet);
        });
    }
    allPetInfos.Sort(
        [this](const auto& lhs, const auto& rhs) { return petFilterWidget->Compare(lhs, rhs) < 0; });
    petDict.clear();
    for (int index = 0; index < allPetInfos.Count(); ++index) {
        petDict.Set(static_cast<std::uint32_t>(index), allPetInfos[index]);
    }
    const Handle<MultiRowWrapContent> content = petWrapContent->GetMRWContent();
    content->SetPetListRows(allPetInfos.Count());
    if (isRebuild) {
        petWrapContent->RePositionNow();
        petWrapContent->ScrollToStart();
    }
    if (firstTime) {
        petWrapContent->RePositionNow();
        // Cleared before the delayed call runs, because BindFirstTime sets it again when the
        // scroll view isn't ready, and the next refresh then retries.
        firstTime = false;
        CoDelegator::DelayFrameAction({this, &IntimacyInheritUI::BindFirstTime});
    } else {
        content->Refresh();
    }
    ShowReceiver();
}

// The rows bind once the list's scroll view is in place; until then each refresh counts as the first.
void IntimacyInheritUI::BindFirstTime() {
    const Handle<MultiRowWrapContent> content = petWrapContent->GetMRWContent();
    if (content->CacheScrollView()) {
        content->Refresh();
    } else {
        firstTime = true;
    }
}

void IntimacyInheritUI::FillCell(int key, int entry) {
    const Ref<IntimacyInheritPetWrapItem> cell = petWrapContent->GetValue(static_cast<std::uint32_t>(key));
    if (!cell) {
        return;
    }
    // Cells beyond the end of the list are emptied and hidden: with 12 pets, entries 12 and up
    // show nothing.
    if (entry < 0 || entry >= allPetInfos.Count()) {
        cell->Clear();
        cell->SetVisible(false);
        return;
    }
    const Ref<MSG::MsgPetInfo>& pet = allPetInfos[entry];
    cell->SetVisible(true);
    // The giver needs no null check here, since allPetInfos is filled only when one is set.
    cell->Refresh(pet, toPetInfo && toPetInfo->petObjId == pet->petObjId,
                  pet->intimacyLv >= fromPetInfo->intimacyLv);
}

void IntimacyInheritUI::OnSelect(Ref<MSG::MsgPetInfo> pet) {
    // The receiver must be strictly lower: for a giver at level 10, a pet at level 10 is refused
    // and one at level 9 is accepted. This is the same test that masks the cell.
    if (!fromPetInfo || pet->intimacyLv >= fromPetInfo->intimacyLv) {
        return HintsUI::Instance().ShowByMsgId("IntimacyInheritUI_4");
    }
    toPetInfo = pet;
    RefreshList(false);
}

void IntimacyInheritUI::OnConvertClick() {
    if (!toPetInfo) {
        return HintsUI::Instance().ShowByMsgId("IntimacyInheritUI_0");
    }
    const std::uint32_t cost = intimacyCfg ? intimacyCfg->ConvertCostDiamond : 0;
    // Owning exactly the cost is enough; only a smaller amount stops here.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < cost) {
        return HintsUI::Instance().ShowByMsgId("LackDiamond");
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo,
        MsgCfgTool::GetMsgCfgFormat("IntimacyInheritUI_1", PetTool::GetPetName(fromPetInfo),
                                    PetTool::GetPetName(toPetInfo)),
        {this, &IntimacyInheritUI::Convert});
}

void IntimacyInheritUI::Convert() {
    const PetMgr& pets = PetMgr::Instance();
    // Positions are looked up by pet id on confirmation rather than when the button is pressed, as
    // a pet may have moved or gone while the box was open. If either isn't found, nothing is sent.
    const Ref<PetContainerPos> from =
        fromPetInfo ? pets.GetPetContainerPosByPetId(fromPetInfo->petObjId) : nullptr;
    const Ref<PetContainerPos> to = toPetInfo ? pets.GetPetContainerPosByPetId(toPetInfo->petObjId) : nullptr;
    if (from && to) {
        PetMgr::Instance().IntimacyConvert(*from, *to);
    }
}

void IntimacyInheritUI::OnConvertRes() {
    HintsUI::Instance().ShowByMsgId("IntimacyInheritUI_5");
    SetVisible(false);
    tipSprite->SetActive(true);
    // An earlier timer still running would hide the tip before its own three seconds are over.
    tipTask.Stop();
    tipTask = CoDelegator::DelaySecondsAction(kTipSeconds, {this, [this] { tipSprite->SetActive(false); }});
}

void IntimacyInheritUI::ShowReceiver() {
    if (toPetInfo) {
        toPetIcon->Refresh(toPetInfo);
    } else {
        toPetIcon->Clear();
    }
    // Every list refresh ends here, so any refresh also hides the tip that OnConvertRes shows.
    tipSprite->SetActive(false);
}

}  // namespace wm
