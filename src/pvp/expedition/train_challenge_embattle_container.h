#pragma once

#include <array>
#include <cstdint>

#include "engine/base/list.h"
#include "pets/pet_container_pos.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class Label;
class TrainChallengeEmbattleContainer;
class TrainChallengeEmbattleLeftContainer;
class TrainChallengePetIconWidget;

/// The tabs of the formation page: the buttons of its direct children in child order, each with a
/// "YesSprite" shown while it is selected and a "NoSprite" while it is not.
class TrainChallengeEmbattleTabContainer : public UIView {
public:
    TrainChallengeEmbattleTabContainer(Handle<Node> node, Action<> onTabSwitch);

    std::uint32_t TabIndex() const { return tabIndex; }
    /// Raises the switch also for the tab already selected; an index past the last tab does nothing.
    void SetTabIndex(std::uint32_t index);

    Action<> OnTabSwitch;

private:
    List<Handle<Node>> yesSprites;
    List<Handle<Node>> noSprites;
    std::uint32_t tabIndex = 0;
};

/// The two groups of the formation page on their tabs, the count, and confirm.
class TrainChallengeEmbattleRightContainer : public UIView {
public:
    TrainChallengeEmbattleRightContainer(Handle<Node> node, TrainChallengeEmbattleContainer& page,
                                         std::uint32_t totalPetNumber);

    /// The group of the selected tab.
    std::uint32_t PetGroupIndex() const;
    void Refresh(bool resetTab);
    /// Refreshes the whole page, also for the tab already selected.
    void SetTabIndex(std::uint32_t index);
    /// The explanation replaces the confirm button while the page shows the server's team.
    void SetSyncMode(bool sync);

private:
    void onTabSwitch();
    void ShowGroup(const List<Ref<TrainChallengePetIconWidget>>& icons, std::uint32_t group);
    void OnAffirm();

    TrainChallengeEmbattleContainer& embattleContainer;
    Ref<TrainChallengeEmbattleTabContainer> tabContainer;
    Handle<Label> petNumLabel;
    Handle<Node> teamPetContainer;
    Handle<Node> backupPetContainer;
    Handle<Node> affirmButton;
    Handle<Node> explainLabel;
    List<Ref<TrainChallengePetIconWidget>> teamPetIconWidgets;
    List<Ref<TrainChallengePetIconWidget>> backupPetIconWidgets;
    std::uint32_t totalPetNumber;
};

/// The formation page of the expedition: every pet the player has, and the battle team and backup chosen
/// from them, one pet of a species at most. It can also show the server's team for the run, read-only.
class TrainChallengeEmbattleContainer : public UIView {
public:
    static constexpr std::uint32_t kTeamGroup = 0;
    static constexpr std::uint32_t kBackupGroup = 1;
    static constexpr std::uint32_t kTeamSize = 6;

    explicit TrainChallengeEmbattleContainer(Handle<Node> node);

    void OnPreOpen();
    void SetActive(bool active) { parentGO->SetActive(active); }
    void Refresh(bool reposition);
    void SyncExpeditionPetData();

    List<PetContainerPos> GetPetContainerPosesByPetGroupIndex(std::uint32_t group) const;
    /// The places of both groups' pets that the player still has.
    List<PetContainerPos> GetPetAllContainerPos() const;
    bool IsPetPosInAnotherPetGroup(const PetContainerPos& place) const;
    const List<std::uint64_t>& GetGroup(std::uint32_t group) const { return petIdList.at(group); }
    /// The most pets the backup takes; none when the whole expedition has no more than a team.
    std::uint32_t GetBackupCapacity() const;

    void AddPetPos(const PetContainerPos& place);
    void RemovePetPos(const PetContainerPos& place);
    /// The pet at that place of the group, from 0.
    void RemoveGroupPet(std::uint32_t group, int place);

private:
    std::uint32_t CurrentGroup() const;
    bool HasSpeciesOf(std::uint32_t petCfgId) const;
    void reInitPetIds();

    Ref<TrainChallengeEmbattleLeftContainer> leftContainer;
    Ref<TrainChallengeEmbattleRightContainer> rightContainer;
    std::array<List<std::uint64_t>, 2> petIdList;
    std::uint32_t totalPetNumber = 0;
    bool syncMode = false;
};

}  // namespace wm
