#pragma once

#include <cstdint>

#include "pets/pet_container_pos.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetIconWidget;
class TrainChallengeEmbattleContainer;
template <class TKey, class TValue>
class UIGridTemplate;

enum class eTrainChallengeEmbattleSortType : int { eTCEST_Level = 2, eTCEST_Star = 3 };

/// The choice between the level and the star order.
class TrainChallengeEmbattleSortContainer : public UIView {
public:
    TrainChallengeEmbattleSortContainer(Handle<Node> node, Action<eTrainChallengeEmbattleSortType> onSort);

    eTrainChallengeEmbattleSortType SortType() const { return sortType; }
    void SetVisiable(bool visible) { parentGO->SetActive(visible); }

private:
    void Choose(eTrainChallengeEmbattleSortType chosen);

    eTrainChallengeEmbattleSortType sortType = eTrainChallengeEmbattleSortType::eTCEST_Level;
    Action<eTrainChallengeEmbattleSortType> onSort;
};

/// A pet that can join the expedition: marked once chosen, masked while in the group of the other tab.
class TrainChallengeEmbattlePetGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;

    void Refresh(const Ref<MSG::MsgPetInfo>& pet, const PetContainerPos& place,
                 eTrainChallengeEmbattleSortType sortType);
    void SetCheck(bool checked) { markSprite->SetActive(checked); }
    void SetMask(bool masked) { maskSprite->SetActive(masked); }

    Action<PetContainerPos> OnAddPetPos;
    Action<PetContainerPos> OnRemovePetPos;

private:
    void OnTap();

    Ref<PetIconWidget> petIconWidget;
    Ref<MSG::MsgPetInfo> petInfo;
    PetContainerPos petPos;
    Handle<Node> markSprite;
    Handle<Node> maskSprite;
};

/// Every pet of the team and the storage, eggs left out, in the chosen order.
class TrainChallengeEmbattleLeftContainer : public UIView {
public:
    TrainChallengeEmbattleLeftContainer(Handle<Node> node, TrainChallengeEmbattleContainer& page);

    void Refresh(bool reposition);

private:
    void ShowPet(const Ref<MSG::MsgPetInfo>& pet, const PetContainerPos& place);

    TrainChallengeEmbattleContainer& embattleContainer;
    Ref<UIGridTemplate<std::uint64_t, TrainChallengeEmbattlePetGridItem>> petGrid;
    Ref<TrainChallengeEmbattleSortContainer> sortContainer;
    Handle<Label> capacityLabel;
    Handle<Label> sortLabel;
};

}  // namespace wm
