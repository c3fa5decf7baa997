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
    /// Task row ids must keep clear of these.
    static constexpr std::uint32_t kMonthCardKey = 100000;
    static constexpr std::uint32_t kGoodMonthCardKey = 100001;
    static constexpr std::uint32_t kForeverCardKey = 100101;

    explicit DailyQuestInfoUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    Ref<DailyInfoWidget> GetWidget(std::uint32_t key) const { return dailyWigetDict.GetValue(key); }

private:
    void OnDailyRewardResAction(std::uint32_t chestId);

    UIGridTemplate<std::uint32_t, DailyInfoWidget> dailyWigetDict;
    Ref<DailyActivenessRewardContainer> rewardContainer;
    Ref<WeeklyActivenessRewardContainer> weeklyContainer;
    Tracked lifetime;
};

}  // namespace wm
