#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class ModelBasePreview;
class ScrollView;
class TextureWidget;
class TrainChallengeNpcPetSlots;
class TrainChallengePetIconWidget;
class TrainChallengeRewardGridItem;
struct ExpeditionNpcConfig;
template <class TKey, class TValue>
class UIGridTemplate;

/// The run's battle team and backup with their wounds; a tap moves a pet out of or into the team through the
/// server, one request a pet at a time.
class TrainChallengeTwoLeftContainer : public UIView {
public:
    static constexpr int kBackupSlots = 18;

    explicit TrainChallengeTwoLeftContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Refresh();

private:
    void OnTeamTap(int place);
    void OnBackupTap(int place);
    void ShowPets(const List<Ref<TrainChallengePetIconWidget>>& icons, const List<std::uint64_t>& petIds);

    List<Ref<TrainChallengePetIconWidget>> teamPetIconWidgets;
    List<Ref<TrainChallengePetIconWidget>> backupPetIconWidgets;
    Handle<ScrollView> backupScrollView;
    Vec3 backupListTop;
    Handle<Label> battlePetNumLabel;
    Handle<Label> backupPetNumLabel;
    std::uint32_t totalPetNumber = 0;
    List<std::uint64_t> teamPetIds;
    List<std::uint64_t> backupPetIds;
    std::unordered_set<std::uint64_t> networkingIds;
};

/// The next NPC of the run: its head, layer, name, pets and rewards, and the challenge button.
class TrainChallengeTwoRightContainer : public UIView {
public:
    explicit TrainChallengeTwoRightContainer(Handle<Node> node);

    void SetActive(bool active) { parentGO->SetActive(active); }
    void Refresh(const Ref<ExpeditionNpcConfig>& npc);
    void SetConfirmAction(Action<> action) { onConfirm = std::move(action); }
    void OnPreClose() { close(); }

private:
    void OnChallenge();
    void close();

    Handle<Label> levelLabel;
    Handle<Label> nameLabel;
    Handle<TextureWidget> headTexture;
    Ref<TrainChallengeNpcPetSlots> petSlots;
    Ref<ModelBasePreview> npcPreview;
    Ref<UIGridTemplate<int, TrainChallengeRewardGridItem>> rewardGrid;
    Action<> onConfirm;
};

/// Before a fight of a running expedition: the team on the left, the next opponent on the right. The script
/// library opens it and says what confirm and cancel do.
class TrainChallengeTwoUI : public TBaseUI<TrainChallengeTwoUI> {
public:
    std::string ResourceName() override { return "TrainChallengeTwoUI"; }

    void ShowUI(Action<> confirm, Action<> cancel);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void close();

    Action<> onConfirm;
    Action<> onCancel;
    Ref<TrainChallengeTwoLeftContainer> leftContainer;
    Ref<TrainChallengeTwoRightContainer> rightContainer;
};

}  // namespace wm
