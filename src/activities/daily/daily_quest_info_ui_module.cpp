/*
 * Fills one grid with three card cells and a cell per daily task row, and refreshes the day's and
 * week's chest containers beside it. While the tab is open, events from the card and daily
 * managers lead to a full Refresh, which reads the managers again, so the tab keeps no copy of
 * their state. The red dot is worked out from the same managers on demand and does not depend on a
 * Refresh.
 */
#include "activities/daily/daily_quest_info_ui_module.h"

#include "activities/charge/month_card_mgr.h"
#include "activities/daily/daily_activeness_reward_container.h"
#include "activities/daily/daily_config.h"
#include "activities/daily/daily_info_widget.h"
#include "activities/daily/daily_mgr.h"
#include "activities/daily/weekly_activeness_reward_container.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/month_card.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"

namespace wm {
namespace {

constexpr std::uint32_t kTaskPrefix = 2;

// A card with no days left does not count, even if today's diamonds are not marked as taken.
bool IsCardUncollected(std::uint32_t cardType) {
    const Ref<MSG::MsgMonthDiamondInfo> card = MonthCardMgr::Instance().GetMonthCardInfo(cardType);
    return card->leftDay != 0 && !card->isTodayGetMonthDiamond;
}

// Before the first card sync there is no state, which counts as nothing to collect.
bool IsForeverCardUncollected() {
    const Ref<MSG::MsgMonthCardInfoSync> state = MonthCardMgr::Instance().GetMonthCardInfoSync();
    return state && state->haveBuyForeverCard && !state->isTodayGetForeverDiamond;
}

bool IsAnyTaskClaimable() {
    for (const auto& [id, row] : DailyConfigMgr::Instance().config) {
        if (DailyMgr::Instance().IsTaskClaimable(*row)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The base takes the node first, since the Bind calls of the members look their paths up under it.
DailyQuestInfoUIModule::DailyQuestInfoUIModule(Handle<Node> node)
    : IQuestInfoUIModule(std::move(node)),
      dailyWigetDict(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/QuestWidget"),
                     Grid::Sorting::Alphabetic),
      rewardContainer(MakeRef<DailyActivenessRewardContainer>(BindNode("TopContainer"))),
      weeklyContainer(MakeRef<WeeklyActivenessRewardContainer>(BindNode("RightContainer"))) {}

// All four subscriptions use `lifetime` as their key, and OnPreClose removes them by it. One added
// here without its removal there would pile up with each opening. The closing Refresh catches up
// on whatever changed while the tab was closed and not listening.
void DailyQuestInfoUIModule::OnPreOpen() {
    const auto refresh = [this] { Refresh(); };
    MonthCardMgr::Instance().OnMonthCardInfoAction.Add(&lifetime, refresh);
    DailyMgr& daily = DailyMgr::Instance();
    daily.OnDailyUpdateAction.Add(&lifetime, refresh);
    daily.OnRewardInfoSyncAction.Add(&lifetime, refresh);
    daily.OnDailyRewardResAction.Add(&lifetime,
                                     [this](std::uint32_t chestId) { OnDailyRewardResAction(chestId); });
    Refresh();
}

void DailyQuestInfoUIModule::OnPreClose() {
    MonthCardMgr::Instance().OnMonthCardInfoAction.RemoveAll(&lifetime);
    DailyMgr& daily = DailyMgr::Instance();
    daily.OnDailyUpdateAction.RemoveAll(&lifetime);
    daily.OnRewardInfoSyncAction.RemoveAll(&lifetime);
    daily.OnDailyRewardResAction.RemoveAll(&lifetime);
}

// GetOrAdd reuses the cell of a key, so repeated calls update cells instead of adding more. Cards
// and tasks share the key space: a task with id 100000 would be drawn over the month card's cell,
// as the loop runs after it.
void DailyQuestInfoUIModule::Refresh() {
    dailyWigetDict.GetOrAdd(kMonthCardKey)->RefreshMonthCard(MonthCardMgr::kMonthCardType);
    dailyWigetDict.GetOrAdd(kGoodMonthCardKey)->RefreshMonthCard(MonthCardMgr::kGoodMonthCardType);
    dailyWigetDict.GetOrAdd(kForeverCardKey)->RefreshForeverCard();
    for (const auto& [id, row] : DailyConfigMgr::Instance().config) {
        const Ref<DailyInfoWidget> cell = dailyWigetDict.GetOrAdd(id);
        cell->RefreshDaily(row);
        cell->SetIndex(kTaskPrefix);
    }
    // One layout after all the cells are filled, not one per cell.
    dailyWigetDict.RePositionNow();
    weeklyContainer->Refresh();
    rewardContainer->Refresh();
}

// A locked daily function hides the dot whatever could be claimed. After that, the first source
// with something to collect settles it.
bool DailyQuestInfoUIModule::IsHaveRedPoint() const {
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_DailyQuest)) {
        return false;
    }
    return IsCardUncollected(MonthCardMgr::kMonthCardType) ||
           IsCardUncollected(MonthCardMgr::kGoodMonthCardType) || IsForeverCardUncollected() ||
           IsAnyTaskClaimable() || rewardContainer->IsHaveRedpoint() || weeklyContainer->IsHaveRedpoint();
}

// The event carries only the chest id, so the rewards shown come from the config. An id without a
// row opens no reward window, but the tab still refreshes.
void DailyQuestInfoUIModule::OnDailyRewardResAction(std::uint32_t chestId) {
    if (const Ref<DailyQuestRwdConfig> row = DailyQuestRwdConfigMgr::Instance().GetConfig(chestId)) {
        RewardUI::Instance().ShowRewardUI(row->rwdCfgMgr.GetRewardItemList(), true);
    }
    Refresh();
}

}  // namespace wm
