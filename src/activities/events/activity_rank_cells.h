#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "items/reward_item.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Button;
class Label;
class RewardItemWidget;
class Sprite;

/// A row's place: a medal and its plate for the first three, the number beyond them.
class ActivityRankRankIndexWidget : public UIView {
public:
    explicit ActivityRankRankIndexWidget(Handle<Node> node);

    void SetRankIndex(std::uint32_t rankIndex);

private:
    Handle<Sprite> rankBgSprite;
    Handle<Sprite> top3RankSprite;
    Handle<Node> rankWidget;
    Handle<Label> rankLabel;
};

/// One ranked player with the rewards of his place; a tap asks for his details.
class ActivityRankGridItem : public IGridItemValue {
public:
    static constexpr int kRewardIcons = 3;

    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t rankIndex, std::uint64_t playerId, std::uint32_t playerHead,
                 const std::string& playerName, std::uint32_t value, const RewardList& rewards);

private:
    std::uint64_t playerId = 0;
    std::unique_ptr<ActivityRankRankIndexWidget> rankIndexWidget;
    Handle<Sprite> headSprite;
    Handle<Label> nameLabel;
    Handle<Label> valueLabel;
    List<Ref<RewardItemWidget>> rewardIcons;
};

/// A threshold row's state: the claim button, the claimed mark or the note that it is not reached.
class ActivityRankNumberButtonContainer : public UIView {
public:
    ActivityRankNumberButtonContainer(Handle<Node> node, Action<> onClaim);

    void Refresh(bool isFinished, bool isGetRwd);

private:
    Handle<Button> getButton;
    Handle<Node> noFinishedLabel;
    Handle<Node> getRwdSprite;
};

/// One threshold of catches or arena points, with its rewards and its claim.
class ActivityRankNumberGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void SetRwdCfg(bool isArena, std::uint32_t rewardId);
    void Refresh(std::uint32_t reachNumber, const RewardList& rewards, bool isFinished, bool isGetRwd);

private:
    void OnClaim();

    bool isArenaRwd = false;
    std::uint32_t cfgId = 0;
    Handle<Label> numberLabel;
    List<Ref<RewardItemWidget>> rewardIcons;
    std::unique_ptr<ActivityRankNumberButtonContainer> buttonContainer;
};

/// The player's own place and value beside the list.
class ActivityRankPlayerInfoContainer : public UIView {
public:
    explicit ActivityRankPlayerInfoContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void Refresh(std::uint32_t rankIndex, std::uint32_t value);

private:
    Handle<Label> rankLabel;
    Handle<Label> valueLabel;
};

}  // namespace wm
