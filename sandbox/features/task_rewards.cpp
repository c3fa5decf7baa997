/*
 * Turns the reward columns of a task's row into a TaskReward and pays it out. PayQuietly gives the
 * experience directly and gathers the rest in one notice, which GrantRewards receives at the end.
 */
#include "sandbox/features/task_rewards.h"

#include "config/reward_config_mgr.h"
#include "items/currency/currency_type.h"
#include "protocol/activity/common_reward.pb.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/system/currency.pb.h"
#include "sandbox/features/level.h"
#include "sandbox/features/rewards.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kShowNowhere = 0;

// An amount of 0 adds no entry, so callers can pass columns that a row leaves at 0.
void AddCurrency(MSG::MsgCommonRewardInfoSync& notice, eCurrencyType type, std::uint32_t amount) {
    if (amount != 0) {
        const auto currency = MakeRef<MSG::MsgCurrencyNumberInfo>();
        currency->currency = static_cast<std::uint32_t>(type);
        currency->cyNumber = amount;
        notice.currencyInfo.push_back(currency);
    }
}

}  // namespace

TaskReward TaskRewardOf(const RewardConfigMgr& columns) {
    return {.exp = columns.GetExp,
            .power = columns.GetPower,
            .gold = columns.GetGold,
            .diamond = columns.GetDiamond,
            .lotteryEggPoints = columns.LotteryEggPoint,
            .itemIds = columns.ItemId,
            .itemNumbers = columns.ItemNumber};
}

void PayQuietly(Session& session, const TaskReward& reward) {
    // Experience goes its own way, as nothing below puts it into the notice.
    GiveExp(session, reward.exp);
    MSG::MsgCommonRewardInfoSync notice;
    notice.showType = kShowNowhere;
    notice.getPower = reward.power;
    AddCurrency(notice, eCurrencyType::eCT_Gold, reward.gold);
    AddCurrency(notice, eCurrencyType::eCT_Diamond, reward.diamond);
    AddCurrency(notice, eCurrencyType::eCT_LotteryEggPoint, reward.lotteryEggPoints);
    // Ids and numbers are paired by position, and the shorter list ends the loop. Ids 100001, 0,
    // 100300 with numbers 5, 2 give five of 100001: the 0 is an unused column, and the third id
    // has no number.
    for (int i = 0; i < reward.itemIds.Count() && i < reward.itemNumbers.Count(); ++i) {
        if (reward.itemIds[i] != 0) {
            const auto item = MakeRef<MSG::MsgItemNumberInfo>();
            item->itemId = reward.itemIds[i];
            item->itemNumber = reward.itemNumbers[i];
            notice.numberInfo.push_back(item);
        }
    }
    GrantRewards(session, notice);
}

}  // namespace wm::sandbox
