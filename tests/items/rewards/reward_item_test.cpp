/*
 * Checks how rewards are validated, and how reward lists are built from paired number lists and
 * from a server notice. It opens no window; the lists are compared by count, order and kind.
 */
#include <gtest/gtest.h>

#include "items/reward_item.h"
#include "items/rewards/common_reward_mgr.h"
#include "protocol/activity/common_reward.pb.h"
#include "protocol/system/currency.pb.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eRewardItemType;

TEST(RewardItem, EachKindHasItsOwnTestOfValidity) {
    // Gold is refused without a count and also with an id, so 100 gold under id 5 fails. A pet
    // passes with count 0, and so does a kind outside the enum.
    const std::pair<RewardItem, bool> cases[] = {
        {{eRTT_Gold, 0, 0}, false},           {{eRTT_Gold, 5, 100}, false}, {{eRTT_Fatigue, 0, 0}, true},
        {{eRTT_PetExp, 7, 10}, true},         {{eRTT_Pet, 25, 0}, true},    {{eRTT_Item, 3, 0}, false},
        {{eRewardItemType{999}, 0, 0}, true},
    };
    for (const auto& [reward, valid] : cases) {
        EXPECT_EQ(reward.IsValid(), valid) << static_cast<int>(reward.rwdType);
    }
}

TEST(RewardItem, ListsLeaveOutPairsWithAZero) {
    // Pairs are (5,1), (0,3), (7,0) and (9,2); the middle two drop out, so index 1 holds item 9.
    const RewardList rewards = RewardItem::CreateItemRewardList(List<int>{5, 0, 7, 9}, List<int>{1, 3, 0, 2});
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_EQ(rewards[1]->id, 9U);
    EXPECT_EQ(rewards[1]->number, 2U);

    // Item 7 has no count, so it is left out and logged.
    EXPECT_EQ(RewardItem::CreateItemRewardList(List<int>{5, 7}, List<int>{1}).Count(), 1);
    test::ExpectError("2 items but only 1 counts");
}

TEST(RewardNotice, RenumbersCurrenciesAndSkipsUnknownOnes) {
    MSG::MsgCommonRewardInfoSync notice;
    notice.getExp = 50;
    for (const std::uint32_t currency : {3, 15, 0, 5}) {
        notice.currencyInfo.push_back(MakeRef<MSG::MsgCurrencyNumberInfo>());
        notice.currencyInfo.back()->currency = currency;
    }
    // Experience comes first, then two of the four currencies in their sent order.
    const RewardList rewards = CommonRewardMgr::getRwdItemList(notice);
    ASSERT_EQ(rewards.Count(), 3);
    EXPECT_EQ(rewards[0]->rwdType, eRTT_Exp);
    EXPECT_EQ(rewards[1]->rwdType, eRTT_PvpLeaguePoint);
    EXPECT_EQ(rewards[2]->rwdType, eRTT_LotteryEggPoint);
}

}  // namespace

}  // namespace wm
