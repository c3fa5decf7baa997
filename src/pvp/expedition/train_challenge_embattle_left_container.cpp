/*
 * Fills the left half of the formation page with a cell for each pet in the player's team and bag
 * containers, eggs left out. Refresh hands the pets to ShowPet, which creates or reuses the cell
 * kept under the pet's id and asks the page whether to check or mask it. A tap goes back to the
 * page with the pet's place, and a change there refreshes this half again. The sort choice reaches
 * the grid only through the cells' names.
 */
#include "pvp/expedition/train_challenge_embattle_left_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "pets/pet_mgr.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/expedition/train_challenge_embattle_container.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {
namespace {

using enum eTrainChallengeEmbattleSortType;

// The capacity label counts against the most pets a player may hold.
constexpr std::uint32_t kShownCapacity = 300;
constexpr float kSpringStrength = 50;
// Larger than anything the tie-break can add, which is 10 * 100,000 + 100 = 1,000,100 for stars 0
// to 10 and levels 0 to 100, so the chosen key is never outweighed in the number.
constexpr std::uint32_t kPrimaryWeight = 10'000'000;
constexpr std::uint32_t kStarWeight = 100'000;

// The grid compares the names as text, digit by digit: numbers of different lengths order by their leading
// digits. Signed 32-bit, wrapping as two's complement.
std::string SortName(const MSG::MsgPetInfo& pet, eTrainChallengeEmbattleSortType sortType) {
    // More stars or levels give a smaller number. A pet of 5 stars at level 60 gets 400,000,000 +
    // 500,000 + 40 = 400500040 when sorting by level, and 50,000,000 + 500,000 + 40 = 50500040 by
    // star.
    std::uint32_t primary = 0;
    if (sortType == eTCEST_Star) {
        primary = (10 - pet.star) * kPrimaryWeight;
    } else if (sortType == eTCEST_Level) {
        primary = (100 - pet.level) * kPrimaryWeight;
    }
    return Format("{0}",
                  static_cast<std::int32_t>(primary + (10 - pet.star) * kStarWeight + 100 - pet.level));
}

}  // namespace

TrainChallengeEmbattleSortContainer::TrainChallengeEmbattleSortContainer(
    Handle<Node> node, Action<eTrainChallengeEmbattleSortType> onSort)
    : UIView(std::move(node)), onSort(std::move(onSort)) {
    OnClick("LvButton", [this] { Choose(eTCEST_Level); });
    OnClick("StarButton", [this] { Choose(eTCEST_Star); });
}

void TrainChallengeEmbattleSortContainer::Choose(eTrainChallengeEmbattleSortType chosen) {
    SetVisiable(false);
    // The new type is stored before the callback, whose Refresh reads it; choosing the type
    // already set only closes the panel.
    if (std::exchange(sortType, chosen) != chosen) {
        onSort(chosen);
    }
}

void TrainChallengeEmbattlePetGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    markSprite = BindNode("MarkSprite");
    maskSprite = BindNode("MaskSprite");
    UIView::OnClick({}, [this] { OnTap(); });
}

void TrainChallengeEmbattlePetGridItem::Refresh(const Ref<MSG::MsgPetInfo>& pet, const PetContainerPos& place,
                                                eTrainChallengeEmbattleSortType sortType) {
    petInfo = pet;
    petPos = place;
    petIconWidget->Refresh(pet);
    if (pet) {
        SetName(SortName(*pet, sortType));
    }
}

void TrainChallengeEmbattlePetGridItem::OnTap() {
    if (markSprite->ActiveSelf()) {
        OnRemovePetPos(petPos);
    } else {
        OnAddPetPos(petPos);
    }
}

// The page calls this from its own constructor, before its right half exists. Refresh must not run
// from here, because it asks the right half for the selected tab through
// IsPetPosInAnotherPetGroup.
TrainChallengeEmbattleLeftContainer::TrainChallengeEmbattleLeftContainer(
    Handle<Node> node, TrainChallengeEmbattleContainer& page)
    : UIView(std::move(node)), embattleContainer(page) {
    petGrid = MakeRef<UIGridTemplate<std::uint64_t, TrainChallengeEmbattlePetGridItem>>(
        Bind<Grid>("NewScrollView/Grid"), BindNode("NewScrollView/PetButton"));
    capacityLabel = Bind<Label>("CapacityLabel");
    sortLabel = Bind<Label>("ScreenButton/NewLabel");
    sortContainer = MakeRef<TrainChallengeEmbattleSortContainer>(
        BindNode("ScreenContainer"), [this](eTrainChallengeEmbattleSortType) { Refresh(false); });
    OnClick("ScreenButton", [this] { sortContainer->SetVisiable(true); });
}

void TrainChallengeEmbattleLeftContainer::Refresh(bool reposition) {
    sortLabel->SetText(MsgCfgTool::GetMessage(
        sortContainer->SortType() == eTCEST_Level ? "PetUI_Computer_SortType2" : "PetUI_Computer_SortType3"));
    sortContainer->SetVisiable(false);
    const PetMgr& pets = PetMgr::Instance();
    List<std::uint64_t> shown;
    for (const PetMgr::PetsBySlot* container : {&pets.GetTeamAllPetInfo(), &pets.GetBagAllPetInfo()}) {
        for (const auto& [slot, pet] : *container) {
            if (!pet->isEgg) {
                shown.push_back(pet->petObjId);
            }
        }
    }
    // Drops the cells of pets no longer held. The others are kept by id, so a pet that changed
    // slot keeps its cell and ShowPet only gives it the new place.
    petGrid->DeleteNoInList(shown);
    for (const auto& [slot, pet] : pets.GetTeamAllPetInfo()) {
        ShowPet(pet, {ePetContainerType::ePCT_TeamContainer, slot});
    }
    for (const auto& [slot, pet] : pets.GetBagAllPetInfo()) {
        ShowPet(pet, {ePetContainerType::ePCT_BagContainer, slot});
    }
    capacityLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("TrainChallengeEmbattleLeftContainer_2", shown.Count(), kShownCapacity));
    // Has to follow the ShowPet calls, because they set the names by which the grid orders its
    // cells.
    petGrid->RePositionNow();
    if (reposition) {
        petGrid->SpringBeginDefault(kSpringStrength);
    }
}

void TrainChallengeEmbattleLeftContainer::ShowPet(const Ref<MSG::MsgPetInfo>& pet,
                                                  const PetContainerPos& place) {
    if (pet->isEgg) {
        return;
    }
    Ref<TrainChallengeEmbattlePetGridItem> cell = petGrid->GetValue(pet->petObjId);
    // The callbacks are set once, on creation. They pass on the place from the cell's last
    // Refresh, so a reused cell needs no new ones.
    if (!cell) {
        cell = petGrid->Add(pet->petObjId, MakeRef<TrainChallengeEmbattlePetGridItem>());
        cell->OnAddPetPos = [this](PetContainerPos at) { embattleContainer.AddPetPos(at); };
        cell->OnRemovePetPos = [this](PetContainerPos at) { embattleContainer.RemovePetPos(at); };
    }
    cell->Refresh(pet, place, sortContainer->SortType());
    // A pet in the group of the other tab gets both the check and the mask, one in the selected
    // group only the check.
    cell->SetCheck(embattleContainer.GetPetAllContainerPos().Contains(place));
    cell->SetMask(embattleContainer.IsPetPosInAnotherPetGroup(place));
}

}  // namespace wm
