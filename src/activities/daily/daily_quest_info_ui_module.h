#pragma once

#include <cstdint>

#include "quests/windows/quest_info_ui_module.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class DailyActivenessRewardContainer;
class DailyInfoWidget;
class WeeklyActivenessRewardContainer;

/// The quest window's daily tab: the cards' diamonds of the day, the daily tasks, and the day's and week's
/// activeness chests.
class DailyQuestInfoUIModule : public IQuestInfoUIModule {
public:
    /// Card cells have keys above every task id, so no task row can take a card's cell.
    static constexpr std::uint64_t kMonthCardKey = (std::uint64_t{1} << 32) + 100000;
    static constexpr std::uint64_t kGoodMonthCardKey = (std::uint64_t{1} << 32) + 100001;
    static constexpr std::uint64_t kForeverCardKey = (std::uint64_t{1} << 32) + 100101;

    explicit DailyQuestInfoUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    Ref<DailyInfoWidget> GetWidget(std::uint64_t key) const { return dailyWigetDict.GetValue(key); }

private:
    void OnDailyRewardResAction(std::uint32_t chestId);

    UIGridTemplate<std::uint64_t, DailyInfoWidget> dailyWigetDict;
    Ref<DailyActivenessRewardContainer> rewardContainer;
    Ref<WeeklyActivenessRewardContainer> weeklyContainer;
    Tracked lifetime;
};

}  // namespace wm
