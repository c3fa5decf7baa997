/*
 * Checks how the pay event managers store what the server pushes: which pushes merge, which
 * replace, and what is left after a disconnect. The fixture initialises the managers, then
 * messages are delivered directly and read back through the getters. No window is involved, so a
 * failure here points at the stored state and not at a page.
 */
#include "activities/events/pay/daily_diamond_rwd_mgr.h"
#include "activities/events/pay/daily_gift_reward_mgr.h"
#include "activities/events/pay/daily_pay_reward_mgr.h"
#include "activities/events/pay/day_pay_accumulate_mgr.h"
#include "activities/events/pay/festival_pay_mgr.h"
#include "activities/events/pay/one_pay_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/diamond_reward.pb.h"
#include "protocol/activity/festival_pay.pb.h"
#include "protocol/activity/pay_reward.pb.h"
#include "support/game/wire.h"

namespace wm {
namespace {

class PayEvents : public testing::Test {
protected:
    PayEvents() {
        NetMgr::Instance().Init();
        LoginMgr::Instance().Init();
        ActivityInfoMgr::Instance().Init();
        for (IGameModule* module : std::initializer_list<IGameModule*>{
                 &DailyPayRewardMgr::Instance(), &DailyGiftRewardMgr::Instance(), &OnePayMgr::Instance(),
                 &DayPayAccumulateMgr::Instance(), &FestivalPayMgr::Instance(),
                 &DailyDiamondRwdMgr::Instance()}) {
            module->Init();
        }
    }

    // Sends one push for one reward type. Each pair is a reward id and its canGetNumber; ids that
    // are not named are simply absent from the message.
    static void PushFestival(std::uint32_t rwdType,
                             std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> items) {
        MSG::MsgFestivalPayRewardTypeInfoRes sync;
        sync.rewardType = rwdType;
        for (const auto& [id, canGet] : items) {
            const auto item = MakeRef<MSG::MsgFestivalPayInfoItem>();
            item->rwdId = id;
            item->canGetNumber = canGet;
            sync.festivalPayItems.push_back(item);
        }
        test::Deliver(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, sync);
    }

    // Returns 0 both for an unknown id and for a known one with nothing to claim, so a 0 alone
    // does not tell the two apart.
    static std::uint32_t FestivalCanGet(std::uint32_t rwdType, std::uint32_t rwdId) {
        const auto item = FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(rwdType, rwdId);
        return item ? item->canGetNumber : 0;
    }
};

TEST_F(PayEvents, FestivalPushesMergeByIdWithinTheirRewardType) {
    PushFestival(1, {{3, 1}, {4, 1}});
    // This push names id 4 alone: it goes from 1 to 5, and id 3 keeps its 1. Id 3 of type 2 is a
    // separate entry, so its 9 leaves type 1 unchanged.
    PushFestival(1, {{4, 5}});
    PushFestival(2, {{3, 9}});
    EXPECT_EQ(FestivalCanGet(1, 3), 1U);
    EXPECT_EQ(FestivalCanGet(1, 4), 5U);
    EXPECT_EQ(FestivalCanGet(2, 3), 9U);
    // Type 7 was not pushed, and asking for it gives an empty result.
    EXPECT_FALSE(FestivalPayMgr::Instance().GetRwdFestivalPayTypeRwdInfo(7));
    EXPECT_EQ(FestivalPayMgr::GetFestivalPayRMBSprite(), "FestivalPointRMB");
}

TEST_F(PayEvents, OnePayPushesReplaceTheWholeList) {
    MSG::MsgOnePayInfoSync sync;
    // Id 5 is listed twice and the lookup returns the later entry, hence 2 and not 1.
    for (const auto& [id, had] : {std::pair{5u, 1u}, {5u, 2u}, {6u, 0u}}) {
        const auto item = MakeRef<MSG::MsgOnePayInfoItem>();
        item->rwdId = id;
        item->hadGetNumber = had;
        sync.onePayItems.push_back(item);
    }
    test::Deliver(MSG_ONEPAY_INFO_SYNC, sync);
    EXPECT_EQ(OnePayMgr::Instance().GetRwdFestivalPayInfoItem(5)->hadGetNumber, 2U);
    // Index 2 goes before index 0 because removing from the front first would shift the rest. What
    // remains is the second entry for id 5, so id 6 must be gone after the next push.
    sync.onePayItems.RemoveAt(2);
    sync.onePayItems.RemoveAt(0);
    test::Deliver(MSG_ONEPAY_INFO_SYNC, sync);
    EXPECT_FALSE(OnePayMgr::Instance().GetRwdFestivalPayInfoItem(6));
}

// Only the festival pay forgets its counters; the other events keep theirs until their next push.
TEST_F(PayEvents, ADisconnectForgetsOnlyTheFestivalPay) {
    MSG::MsgDailyPayRewardInfoSync daily;
    daily.totalPayCnt = 3;
    daily.getRwdId = {1, 2};
    test::Deliver(MSG_DAILYPAYREWARD_INFO_SYNC, daily);
    MSG::MsgDailyGiftRewardInfoSync gifts;
    gifts.rwdId = {7};
    test::Deliver(MSG_DAILYGIFTREWARD_INFO_SYNC, gifts);
    MSG::MsgDayPayAccmulateSync today;
    today.todayPayNumber = 30;
    today.getRwdId = {4};
    test::Deliver(MSG_DAYPAYACCMULATE_SYNC, today);
    MSG::MsgOnePayInfoSync onePay;
    onePay.onePayItems.push_back(MakeRef<MSG::MsgOnePayInfoItem>());
    onePay.onePayItems.back()->rwdId = 5;
    test::Deliver(MSG_ONEPAY_INFO_SYNC, onePay);
    // The daily diamond event has its own message; the diamond cost page is fed by
    // MSG_DIAMOND_REWARD_INFO_SYNC instead.
    MSG::MsgDailyDiamondRewardInfoSync spent;
    spent.costDiamond = 80;
    spent.getRwdCfgId = {2};
    test::Deliver(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, spent);
    // Reward type 0 works as a key like the others. Id 1 starts with 2 claims, so the 0 read after
    // the disconnect means its entry was dropped.
    PushFestival(0, {{1, 2}});

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(DailyPayRewardMgr::Instance().GetTotalPayCnt(), 3U);
    EXPECT_EQ(DailyPayRewardMgr::Instance().GetRwdIdList(), (List<std::uint32_t>{1, 2}));
    EXPECT_TRUE(DailyGiftRewardMgr::Instance().IsHaveGetRwd(7));
    EXPECT_EQ(DayPayAccumulateMgr::Instance().GetChargeNumber(), 30U);
    EXPECT_TRUE(DayPayAccumulateMgr::Instance().IsGetBoxRwdId(4));
    EXPECT_TRUE(OnePayMgr::Instance().GetRwdFestivalPayInfoItem(5));
    EXPECT_EQ(DailyDiamondRwdMgr::Instance().GetCostDiamond(), 80U);
    EXPECT_TRUE(DailyDiamondRwdMgr::Instance().IsGetRwd(2));
    EXPECT_EQ(FestivalCanGet(0, 1), 0U);
}

}  // namespace
}  // namespace wm
