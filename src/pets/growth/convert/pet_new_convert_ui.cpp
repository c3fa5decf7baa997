/*
 * Runs the window in which the player marks pets to give up for items. One of two containers,
 * single or batch, is visible, and that visibility is the mode: it settles the title, the pets
 * listed and which are forbidden. Refresh turns the cached collection into a filtered, sorted
 * petDict, from which the cells draw through wrapInitFunc. A tap changes selectedPetObjIds and
 * refreshes in place, while an exchange reply drops marks and cache and reads the collection anew.
 */
#include "pets/growth/convert/pet_new_convert_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "net/net_mgr.h"
#include "pets/growth/convert/pet_new_convert_batch_container.h"
#include "pets/growth/convert/pet_new_convert_single_container.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr float kSpringStrength = 50;

Ref<PetConfig> SpeciesOf(const Pet& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false);
}

}  // namespace

void PetNewConvertPetWrapWidget::Init(Handle<Node> node) {
    IMRWContentValue::Init(node);
    petIconWidget = MakeRef<PetIconWidget>(node, false);
    selectedSprite = BindNode("MarkSprite");
    forbidSprite = BindNode("ForbidSprite");
    OnClick("", [this] {
        // The handler refreshes the list, which may bind this very cell to another pet. The action
        // is copied to a local first, and PetNewConvertUI::onSelectAction takes its pet by value,
        // so neither changes during the call.
        if (petInfo) {
            const auto action = onSelectAction;
            action(petInfo);
        }
    });
}

void PetNewConvertPetWrapWidget::Clear() {
    IMRWContentValue::Clear();
    petIconWidget->Clear();
    selectedSprite->SetActive(false);
    forbidSprite->SetActive(false);
}

// The pet is stored before the checks, so a null pet unbinds the cell while its signs and isForbid
// keep their last values. A caller that passes null has to blank the cell with Clear as well, as
// wrapInitFunc does.
void PetNewConvertPetWrapWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected, bool forbid) {
    petInfo = pet;
    if (!pet || !SpeciesOf(pet)) {
        return;
    }
    petIconWidget->Refresh(pet);
    selectedSprite->SetActive(isSelected);
    forbidSprite->SetActive(forbid);
    isForbid = forbid;
    SetName(Format("ID_{0}", pet->petObjId));
}

WM_WINDOW(PetNewConvertUI);

void PetNewConvertUI::Show(std::uint32_t itemId) {
    if (!CheckLoadResource()) {
        return;
    }
    // The container is made visible and given its item before the window opens, because OnPreOpen
    // takes the title and the list from whichever container is visible.
    petFilterWidget->Reset();
    singleContainer->SetVisible(true);
    singleContainer->SetData(itemId);
    batchContainer->SetVisible(false);
    SetVisible(true);
}

void PetNewConvertUI::ShowBatch() {
    if (!CheckLoadResource()) {
        return;
    }
    // ActiveContainer asks only the single container, so hiding it is what switches the window to
    // batch mode.
    singleContainer->SetVisible(false);
    batchContainer->SetVisible(true);
    SetVisible(true);
}

void PetNewConvertUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petWrapContent = MakeRef<PetList>(Bind<MultiRowWrapContent>("RightContainer/ScrollView/WrapContent"),
                                      BindNode("RightContainer/ScrollView/PetButton"),
                                      [this](Handle<Node>, int key, int entry) { wrapInitFunc(key, entry); });
    for (std::uint32_t key = 0; key < kCellCount; ++key) {
        const auto cell =
            MakeRef<PetNewConvertPetWrapWidget>(Action<Pet>{this, &PetNewConvertUI::onSelectAction});
        petWrapContent->Add(key, cell)->Clear();
    }
    titleLabel = Bind<Label>("BgContainer/BackBgSperite/BgTitleLabel");
    emptyTipLabel = Bind<Label>("RightContainer/EmptyTipLabel");
    emptyTipLabel->SetText(MsgCfgTool::GetMessage("PetNewConvertUI_HasNoPets"));
    emptyTipLabel->GetNode()->SetActive(false);
    singleContainer = MakeRef<PetNewConvertSingleContainer>(BindNode("LeftContainer"), *this);
    batchContainer = MakeRef<PetNewConvertBatchContainer>(BindNode("LContainer"), *this);
    // The first callback filters and sorts the pets already read; the second reads the collection
    // again and returns to the top.
    petFilterWidget = MakeRef<PetFilterWidget>(
        BindNode("RightContainer"), [this] { Refresh(false); }, [this] { Refresh(true); });
    CloseOnClick("BgContainer/BackBgSperite/CloseButton");
    CloseOnClick("BgContainer/BgSprite");
}

void PetNewConvertUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    titleLabel->SetText(
        MsgCfgTool::GetMessage(singleContainer->IsVisible() ? "ItemAccessTitle16" : "PetNewConvertUI_1"));
    petFilterWidget->Reset();
    Refresh(true);
    NetMgr::Instance().RegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this, &PetNewConvertUI::OnExchangeRes);
}

void PetNewConvertUI::OnPreClose() {
    TBaseUI::OnPreClose();
    Clear();
    NetMgr::Instance().UnRegMsgActions(this);
}

IPetNewConvertContainer& PetNewConvertUI::ActiveContainer() const {
    if (singleContainer->IsVisible()) {
        return *singleContainer;
    }
    return *batchContainer;
}

// A species missing from the table counts as forbidden, and the container is then not asked, as it
// needs the species by reference.
bool PetNewConvertUI::IsForbid(const Pet& pet) const {
    const Ref<PetConfig> species = SpeciesOf(pet);
    return !species || ActiveContainer().IsForbid(pet, *species);
}

void PetNewConvertUI::Refresh(bool isReposition) {
    // Only a repositioning refresh reads the collection. Otherwise the pets of the last read are
    // filtered again, which is enough when just the marks or the filter changed.
    if (isReposition) {
        petFilterWidget->SetSortContainerVisible(false);
        allPetInfos = PetMgr::Instance().GetAllPetInfo(true);
    }
    List<Pet> listed;
    for (const Pet& pet : allPetInfos) {
        const Ref<PetConfig> species = SpeciesOf(pet);
        if (species && petFilterWidget->Filter(species) && ActiveContainer().Fliter(pet, *species)) {
            listed.push_back(pet);
        }
    }
    listed.Sort([this](const Pet& lhs, const Pet& rhs) { return petFilterWidget->Compare(lhs, rhs) < 0; });
    // Positions run from 0 without gaps: three pets that pass the filter get 0, 1 and 2 in sort
    // order, and a cell asked for entry 2 shows the last of them.
    petDict.clear();
    for (std::uint32_t position = 0; position < static_cast<std::uint32_t>(listed.Count()); ++position) {
        petDict.Set(position, listed[static_cast<int>(position)]);
    }
    petWrapContent->GetMRWContent()->SetPetListRows(petDict.Count());
    if (isReposition) {
        petWrapContent->RePositionNow();
        petWrapContent->SpringBeginDefault(kSpringStrength);
    }
    petWrapContent->GetMRWContent()->Refresh();
    ActiveContainer().Refresh(isReposition);
}

void PetNewConvertUI::wrapInitFunc(int key, int entry) {
    const Ref<PetNewConvertPetWrapWidget> cell = petWrapContent->GetValue(static_cast<std::uint32_t>(key));
    if (!cell) {
        return;
    }
    const Pet pet = entry >= 0 ? petDict.Get(static_cast<std::uint32_t>(entry)) : nullptr;
    // An entry below 0 has no pet. Clear alone would leave the old pet bound to the cell; Refresh
    // with null is what drops it.
    if (!pet) {
        cell->Clear();
        cell->Refresh(nullptr, false, false);
        cell->SetVisible(false);
        return;
    }
    cell->SetVisible(true);
    cell->Refresh(pet, selectedPetObjIds.Contains(pet->petObjId), IsForbid(pet));
}

// The candidates are the pets bound to the cell views, not the whole list.
void PetNewConvertUI::SelectAll() {
    selectedPetObjIds.clear();
    for (const auto& [key, cell] : petWrapContent->GetAllItem()) {
        if (cell->IsVisible() && cell->GetPetInfo() && !cell->IsForbid()) {
            selectedPetObjIds.push_back(cell->GetPetInfo()->petObjId);
        }
    }
    Refresh(false);
}

// Toggles a mark. Removing one is never refused; only adding asks the container. With 7 and 9
// marked, tapping 7 leaves 9, and tapping it again gives 9, 7 if IsCanAdd agrees.
void PetNewConvertUI::onSelectAction(Ref<MSG::MsgPetInfo> pet) {
    if (selectedPetObjIds.Contains(pet->petObjId)) {
        selectedPetObjIds.Remove(pet->petObjId);
    } else if (ActiveContainer().IsCanAdd(pet)) {
        selectedPetObjIds.push_back(pet->petObjId);
    }
    Refresh(false);
}

void PetNewConvertUI::OnExchangeRes(Ref<MSG::MsgPetTrainPetExchangeItemRes> reply) {
    RewardList rewards;
    if (reply) {
        for (const Ref<MSG::MsgItemNumberInfo>& entry : reply->getNumberInfo) {
            rewards.push_back(
                MakeRef<RewardItem>(eRewardItemType::eRTT_Item, entry->itemId, entry->itemNumber));
        }
    }
    if (rewards.empty()) {
        HintsUI::Instance().ShowByMsgId("PetNewConvertUI_3");
    } else {
        HintsUI::Instance().ShowByMsgId("PetNewConvertUI_2");
        RewardUI::Instance().ShowRewardUI(rewards, false);
    }
    // The marks and cached pets may name pets the exchange used up, so both go before the
    // collection is read again. This also happens after an empty reply.
    Clear();
    Refresh(true);
}

void PetNewConvertUI::Clear() {
    petWrapContent->RemoveAll();
    allPetInfos.clear();
    selectedPetObjIds.clear();
    ActiveContainer().Clear();
}

}  // namespace wm
