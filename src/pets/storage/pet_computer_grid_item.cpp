/*
 * Shows one stored pet in a list node that is reused for many. Init must bind the nodes first;
 * Refresh then draws a pet and Clear empties the cell, while the mark and the dimming live in the
 * sprites' active state rather than in fields. The node's name is a number that NameOf builds from
 * level and star, and SetEnable rewrites it along with the dimming.
 */
#include "pets/storage/pet_computer_grid_item.h"

#include <algorithm>

#include "engine/base/format.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

constexpr std::uint32_t kMaxStar = 10;
constexpr std::uint32_t kMaxLevel = 100;
// Outweighs the star part, which is at most 10 * 100,000 = 1,000,000, so the chosen key decides
// before the stars do.
constexpr std::uint32_t kKeyWeight = 10'000'000;
constexpr std::uint32_t kStarWeight = 100'000;
constexpr std::uint32_t kEnabledBase = 1'000'000'100;
// The 100 makes room for the level taken off at the end: a dimmed pet of level 100 and 10 stars
// gives exactly 0.
constexpr std::uint32_t kDimmedBase = 100;

}  // namespace

PetComputerGridItem::PetComputerGridItem(PetAction onPetSelectedAction, PetAction onPetUnSelectedAction)
    : onPetSelectedAction(std::move(onPetSelectedAction)),
      onPetUnSelectedAction(std::move(onPetUnSelectedAction)) {}

void PetComputerGridItem::Init(Handle<Node> node) {
    IMRWContentValue::Init(node);
    petIconWidget = MakeRef<PetIconWidget>(node, false);
    lockSprite = BindNode("LockSprite");
    checkSprite = BindNode("MarkSprite");
    mengBanSprite = BindNode("MaskSprite");
    OnClick("", [this] { OnClicked(); });
}

void PetComputerGridItem::Clear() {
    IMRWContentValue::Clear();
    petIconWidget->Clear();
    lockSprite->SetActive(false);
    checkSprite->SetActive(false);
    petIndex = 0;
    msgPetInfo = nullptr;
    SetName(kEmptyName);
    mengBanSprite->SetActive(false);
}

void PetComputerGridItem::Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet,
                                  ePetUIComputerSortType sort) {
    // A cell bound again to the pet it shows keeps its icon: redrawing it is most of a re-open's work.
    if (slot == petIndex && petIconWidget->ShowsAsItIs(pet)) {
        checkSprite->SetActive(false);
        petIconWidget->SetVisible(true);
        return ShowMarks(sort);
    }
    Clear();
    petIndex = slot;
    msgPetInfo = pet;
    // The pet is already stored by now, so a cell whose species has no row stays without an icon
    // but still answers GetMsgPetInfo and clicks.
    if (!pet || !PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))) {
        return;
    }
    petIconWidget->Refresh(pet);
    ShowMarks(sort);
}

void PetComputerGridItem::ShowMarks(ePetUIComputerSortType sort) {
    // Set before SetEnable, which builds the name from it.
    sortType = sort;
    SetEnable(true);
    lockSprite->SetActive(msgPetInfo->isLock);
}

void PetComputerGridItem::SetCheck(bool checked) {
    checkSprite->SetActive(checked);
}

bool PetComputerGridItem::IsCheck() const {
    return checkSprite->ActiveSelf();
}

void PetComputerGridItem::SetEnable(bool enabled) {
    mengBanSprite->SetActive(!enabled);
    if (msgPetInfo) {
        SetName(NameOf(*msgPetInfo, sortType, enabled));
    }
}

bool PetComputerGridItem::IsEnabled() const {
    return !mengBanSprite->ActiveSelf();
}

// Unsigned arithmetic, as guides spell the names.
std::string PetComputerGridItem::NameOf(const MSG::MsgPetInfo& pet, ePetUIComputerSortType sort,
                                        bool isEnabled) {
    // A higher level or star gives a smaller number. Level 50 with 3 stars, enabled and sorted by
    // level, gives 500,000,000 + 1,000,000,100 + 700,000 - 50 = 1,500,700,050.
    const std::uint32_t key =
        sort == ePetUIComputerSortType::ePUICST_Level  ? (kMaxLevel - pet.level) * kKeyWeight
        : sort == ePetUIComputerSortType::ePUICST_Star ? (kMaxStar - pet.star) * kKeyWeight
                                                       : 0;
    const std::uint32_t base = isEnabled ? kEnabledBase : kDimmedBase;
    return std::to_string(key + base + (kMaxStar - pet.star) * kStarWeight - pet.level);
}

void PetComputerGridItem::OnClicked() {
    if (!msgPetInfo) {
        return;
    }
    const bool wasChecked = IsCheck();
    SetCheck(!wasChecked);
    // The owner may rebind this cell from inside the call.
    const PetAction action = wasChecked ? onPetUnSelectedAction : onPetSelectedAction;
    action(petIndex, msgPetInfo);
}

}  // namespace wm
