#pragma once

#include <array>
#include <cstdint>

#include "activities/daily/reward_slot_row.h"
#include "engine/base/list.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Button;
class Label;
class ProgressBar;
struct DailyConfig;
struct MonthCardConfig;
struct RewardItem;

enum class eDailyIntoWidgetType : int {
    eDIWT_MonthCard = 0,
    eDIWT_GoodMonthCard = 1,
    eDIWT_ForeverCard = 2,
    eDIWT_Power = 3,
    eDIWT_Fatigue = 4,
    eDIWT_Daily = 5,
};

/// One cell of the daily page: a card's diamonds of the day or a daily task, with its progress, rewards and
/// one of go, get or done.
class DailyInfoWidget : public ListCell {
public:
    /// Slots beyond these are hidden when empty; these stay as empty frames.
    static constexpr std::size_t kFramedRewardCells = 5;

    void Init(Handle<Node> node) override;
    void Clear() override;

    void RefreshMonthCard(std::uint32_t cardType);
    void RefreshForeverCard();
    void RefreshDaily(const Ref<DailyConfig>& row);
    void SetIndex(std::uint32_t prefix);

    eDailyIntoWidgetType GetWidgetType() const { return eDailyWidgetType; }

private:
    /// In the order in which the grid lists them.
    enum class Shown { Get, Go, Done };

    void refreshGrid(const List<Ref<RewardItem>>& rewards);
    void ShowButton(Shown shown);
    void ShowProgress(std::uint32_t done, std::uint32_t target);
    void NameByBand(Shown shown, std::uint32_t key, bool isCard);
    void OnGoClicked();
    void OnGetClicked();

    std::array<Handle<Node>, 2> iconSpriteList;
    Handle<Label> titleLabel;
    Handle<Label> descLabel;
    Handle<ProgressBar> questTargetCntBar;
    Handle<Label> questTargetCntLabel;
    RewardSlotRow rewardGrid;
    Handle<Button> goButton;
    Handle<Button> getButton;
    Handle<Node> doneButton;
    eDailyIntoWidgetType eDailyWidgetType = eDailyIntoWidgetType::eDIWT_Daily;
    Ref<DailyConfig> dailyCfg;
    Ref<MonthCardConfig> monthCardCfg;
    std::uint32_t cardType = 0;
};

}  // namespace wm
