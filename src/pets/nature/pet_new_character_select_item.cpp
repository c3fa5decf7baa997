/*
 * Shows the price of a nature draw, gold plus one pet to give up, and decides whether it can be
 * paid. AutoSelect loads the price row for the pet now shown in the pet window, Refresh draws it,
 * and showPetSelect hands the row's needed rank to a selector that the shared picker works with.
 * The confirmed pet returns through onSelect. The window asks CanUse first and then SelectPetPos,
 * which turns the choice into a position for the request.
 */
#include "pets/nature/pet_new_character_select_item.h"

#include <stdexcept>

#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/select/common_pet_select_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_wash_character_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/small_rule_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kWashCharacterRule = 43;
constexpr std::uint32_t kHatchedFromEgg = 1;

Ref<PetConfig> SpeciesOf(const Ref<MSG::MsgPetInfo>& pet) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
}

void ShowHint(std::string_view key) {
    HintsUI::Instance().ShowString(MsgCfgTool::GetMessage(key));
}

// Looked up anew on each call from the window's container and slot, so it follows the pet now
// shown there; callers allow for null.
Ref<MSG::MsgPetInfo> ChangedPet() {
    const PetNewUI& window = PetNewUI::Instance();
    return PetMgr::Instance().GetPetPosInfo(window.GetPetContainerType(), window.GetCurrentPetIndex());
}

}  // namespace

void PetNewCharacterPetSelector::InitContainer(Handle<Node> panel) {
    parentGO = panel;
    titleLabel = panel->Get<Label>("BgContainer/WenziLabel2");
    tipLabel = panel->Get<Label>("DownContainer/Label");
    petIconWidget = MakeRef<PetIconWidget>(panel->Find("TopContainer/PetButton"), false);
    confirmButton = panel->Get<Button>("DownContainer/Button");
}

void PetNewCharacterPetSelector::OnPreOpen() {
    // The picker shows whichever selector panel is active.
    parentGO->SetActive(true);
    // Set on each opening because OnPreClose replaces it with an empty handler. Confirming with
    // nothing picked passes null, which clears the earlier choice.
    confirmButton->SetOnClick([this] {
        CommonPetSelectUI::Instance().SetVisible(false);
        onSelect(SelectedPetInfo);
    });
    petIconWidget->Clear();
}

void PetNewCharacterPetSelector::OnPreClose() {
    confirmButton->SetOnClick([] {});
    parentGO->SetActive(false);
}

// Draws from SelectedPetInfo and ignores the id list; OnAdd and OnRemove change the two together.
void PetNewCharacterPetSelector::RefreshContainer(const PetIds& /*selected*/, bool /*isReposition*/) {
    if (SelectedPetInfo) {
        petIconWidget->Refresh(SelectedPetInfo);
    } else {
        petIconWidget->Clear();
    }
}

bool PetNewCharacterPetSelector::HasNeededRank(const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<PetConfig> species = SpeciesOf(pet);
    // A pet whose species has no row counts as the wrong rank.
    return species && species->Rank == NeedRank;
}

bool PetNewCharacterPetSelector::Fliter(const Ref<MSG::MsgPetInfo>& pet) {
    return pet->petObjId != SelfPetObjId && !pet->isEgg && HasNeededRank(pet);
}

bool PetNewCharacterPetSelector::IsForbid(const Ref<MSG::MsgPetInfo>& pet) {
    // The lock, sign and IsCanDeletePet tests are made again in OnAdd, which shows the player a
    // reason for each.
    return pet->isEgg || !HasNeededRank(pet) || pet->isLock || pet->getSign == kHatchedFromEgg ||
           PetMgr::Instance().IsCanDeletePet(pet->petObjId) != ePetCanDeleteType::ePCDT_None;
}

bool PetNewCharacterPetSelector::OnAdd(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) {
    const ePetCanDeleteType refusal = PetMgr::Instance().IsCanDeletePet(pet->petObjId);
    if (refusal != ePetCanDeleteType::ePCDT_None) {
        // The message key ends in the reason's number: ePCDT_Arena, 3, gives CantConvertPet3, so a
        // new reason needs a message of its own.
        HintsUI::Instance().ShowByFormatMsgId(Format("CantConvertPet{0}", static_cast<int>(refusal)),
                                              PetTool::GetPetName(pet));
        return false;
    }
    if (pet->isLock) {
        ShowHint("PetNewCharacterPetSelector_0");
        return false;
    }
    if (pet->getSign == kHatchedFromEgg) {
        HintsUI::Instance().ShowByMsgId("PetNewCharacterUI_HatchedEggTip");
        return false;
    }
    // Picking a second pet replaces the first, so the list holds just one id after a pick.
    selected.clear();
    SelectedPetInfo = pet;
    selected.push_back(pet->petObjId);
    return true;
}

bool PetNewCharacterPetSelector::OnRemove(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) {
    // Cleared without comparing ids, as OnAdd leaves only one pet chosen.
    SelectedPetInfo = nullptr;
    selected.Remove(pet->petObjId);
    return true;
}

PetNewCharacterSelectItem::PetNewCharacterSelectItem(Handle<Node> root) : UIView(std::move(root)) {
    goldWidget = MakeRef<RewardItemWidget>(parentGO->Find("ItemButton1/RwdItemWidget"));
    parentGO->Find("ItemButton1/RwdItemWidget/BlackSprite")->SetActive(false);
    const Handle<Node> petButton = parentGO->Find("ItemButton2/PetButton");
    petIconWidget = MakeRef<PetIconWidget>(petButton, false);
    petMaskSprite = petButton->Find("MaskSprite");
    petAddSprite = petButton->Find("AddSprite");
    petMaskSprite->SetActive(false);
    petAddSprite->SetActive(false);
    rankSprite = parentGO->Get<Sprite>("ItemButton2/RankSprite");
    itemId = ConstValueTool::GetUInValue("PetCharasteristic_ItemId");
    petSelector = MakeRef<PetNewCharacterPetSelector>(
        Action<Ref<MSG::MsgPetInfo>>{this, [this](Ref<MSG::MsgPetInfo> pet) { onSelect(std::move(pet)); }});
    OnClick("ItemButton2/PetButton", [this] { showPetSelect(); });
    // The button is looked up under the parent, not under this view, so the root must have a
    // parent with a TipButton.
    parentGO->Parent()->Get<Button>("TipButton")->SetOnClick([] {
        SmallRuleUI::Instance().ShowUIByValue(kWashCharacterRule);
    });
}

void PetNewCharacterSelectItem::OnPreOpen() {
    AutoSelect();
    // A sync redraws the view without dropping the chosen pet, unlike AutoSelect.
    ItemMgr::Instance().OnItemSyncAction.Add(this, [this] { Refresh(); });
}

void PetNewCharacterSelectItem::OnPreClose() {
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

// Picks no pet: it drops the earlier choice and loads the row for the changed pet's rank.
void PetNewCharacterSelectItem::AutoSelect() {
    selectPetInfo = nullptr;
    washCfg = nullptr;
    // Without a pet the window closes; it is only a missing row that is a fault.
    if (const Ref<MSG::MsgPetInfo> pet = ChangedPet()) {
        const Ref<PetConfig> species = SpeciesOf(pet);
        washCfg = species ? PetWashCharacterConfigMgr::Instance().GetConfig(species->Rank) : nullptr;
        if (!washCfg) {
            Log::Error("PetNewCharacterSelectItem: no wash row for pet species {0}", pet->petCfgId);
        }
    }
    Refresh();
}

void PetNewCharacterSelectItem::Refresh() {
    // Without a row the view shows a price of 0, but CanUse then refuses a draw paid with gold and
    // a pet.
    goldRequire = washCfg ? washCfg->CostGold : 0;
    goldWidget->ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, static_cast<std::uint32_t>(goldRequire)));
    if (selectPetInfo) {
        petIconWidget->Refresh(selectPetInfo);
    } else {
        petIconWidget->Clear();
    }
    petAddSprite->SetActive(!selectPetInfo);
    petMaskSprite->SetActive(!selectPetInfo);
    if (washCfg) {
        PetTool::SetPetRankSprite(rankSprite, washCfg->NeedRankPet);
    }
}

bool PetNewCharacterSelectItem::CanUse() {
    switch (useType) {
        case PetNewCharacterSelectUseType::ePNCSUT_GoldAndPet:
            // Without a row the price is unknown, so nothing is sent.
            if (!washCfg) {
                return false;
            }
            // Gold is tested before the pet, so a player short of gold is not sent to the picker.
            // Holding exactly the price is enough: 500 covers 500.
            if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < goldRequire) {
                ShowHint("ItemSynthesisLeftContainer_2");
                return false;
            }
            if (!selectPetInfo) {
                ShowHint("PetNewCharacterSelectItem_2");
                showPetSelect();
                return false;
            }
            return true;
        case PetNewCharacterSelectUseType::ePNCSUT_Item:
            if (ItemMgr::Instance().GetItemNumber(itemId) == 0) {
                ShowHint("PetNewCharacterSelectItem_0");
                return false;
            }
            return true;
    }
    // Reached only if useType holds a value outside the enum, as both cases return.
    throw std::out_of_range("PetNewCharacterSelectUseType");
}

Ref<MSG::MsgPetPosInfo> PetNewCharacterSelectItem::SelectPetPos() const {
    if (!selectPetInfo) {
        return nullptr;
    }
    // Found by object id at the time of the call, so a pet that changed slots since it was picked
    // still gives its present place. Slot 7 of the storage becomes container 2, posIndex 7.
    const Ref<PetContainerPos> pos = PetMgr::Instance().GetPetContainerPosByPetId(selectPetInfo->petObjId);
    if (!pos) {
        return nullptr;
    }
    auto info = MakeRef<MSG::MsgPetPosInfo>();
    info->container = static_cast<std::uint32_t>(pos->ePCT);
    info->posIndex = pos->index;
    return info;
}

void PetNewCharacterSelectItem::showPetSelect() {
    if (!washCfg) {
        return;
    }
    const Ref<MSG::MsgPetInfo> changed = ChangedPet();
    // The three fields are set before Show because the selector works from them: its filters read
    // the rank and the own id, and RefreshContainer draws the earlier choice. With no changed pet
    // the id is 0.
    petSelector->SelectedPetInfo = selectPetInfo;
    petSelector->NeedRank = washCfg->NeedRankPet;
    petSelector->SelfPetObjId = changed ? changed->petObjId : 0;
    CommonPetSelectUI::Instance().Show(petSelector);
}

void PetNewCharacterSelectItem::onSelect(Ref<MSG::MsgPetInfo> pet) {
    selectPetInfo = std::move(pet);
    Refresh();
}

}  // namespace wm
