#pragma once

#include <cstdint>
#include <memory>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Label;
class PlayerGradeContainer;
class PlayerTitleContainer;
class RewardItemWidget;
struct PvpLeagueRankRewardConfig;
template <class TKey, class TValue>
class UIGridTemplate;

/// A title and a grade badge, as a reward row shows them.
class PvpLeagueTitleAndGrade {
public:
    PvpLeagueTitleAndGrade(Handle<Node> title, Handle<Node> grade);
    ~PvpLeagueTitleAndGrade();

    void Refresh(const PvpLeagueRankRewardConfig& row);
    void Hide();

private:
    std::unique_ptr<PlayerTitleContainer> titles;
    Ref<PlayerGradeContainer> grade;
};

/// One row of the league's season rewards: its band of ranks or its grade, title and rewards.
class PvpLeagueRewardGridItem : public IGridItemValue {
public:
    static constexpr int kIcons = 4;

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<PvpLeagueRankRewardConfig>& row);

private:
    void ShowBand(const PvpLeagueRankRewardConfig& row);

    Handle<Label> rankLabel;
    List<Handle<Node>> rankBgSpriteList;
    List<Ref<RewardItemWidget>> rwdItemWidgetList;
    Ref<PvpLeagueRankRewardConfig> rankRwdConfig;
    Ref<PvpLeagueTitleAndGrade> titleAndGrade;
};

/// The league's season rewards by rank and grade, and what the player would get now.
class PvpLeagueRewardUI : public TBaseUI<PvpLeagueRewardUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void refresh();

    Ref<UIGridTemplate<std::uint32_t, PvpLeagueRewardGridItem>> rwdItemGrid;
    Handle<Label> playerRankLabel;
    Handle<Node> rewardItemTipLabel;
    List<Ref<RewardItemWidget>> playerRwdWidgetList;
    Ref<PvpLeagueTitleAndGrade> selfTitleAndGrade;
};

}  // namespace wm
