/*
 * Feeds messages straight to the activity managers and checks what their getters report
 * afterwards, without opening a window. The fixture initialises the network, login and
 * function-token singletons and then the activity modules, so that a delivered message finds its
 * handler. From there a test delivers a message and reads the manager, fills a config table and
 * reads its rows, or passes hand-built messages to a static helper. Since the managers are
 * singletons, tests reach them through Instance() and play a lost connection by calling the login
 * manager's disconnect action.
 */
#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/welfare/accumulate_login_mgr.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "activities/welfare/gift_bag_config.h"
#include "activities/welfare/gift_bag_mgr.h"
#include "activities/welfare/invite_reward_config.h"
#include "activities/welfare/invite_reward_mgr.h"
#include "activities/welfare/limited_time_charge_mgr.h"
#include "activities/window/open_game_ad_mgr.h"
#include "activities/window/write_invte_code_ui.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/daily_sign.pb.h"
#include "protocol/activity/gift_bag.pb.h"
#include "protocol/activity/invite_reward.pb.h"
#include "protocol/activity/open_ad.pb.h"
#include "protocol/activity/pay_reward.pb.h"
#include "protocol/activity/progress_reward.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "support/log_check.h"

namespace wm {
namespace {

class Welfare : public testing::Test {
protected:
    // The services come up first and the activity modules after them. The modules share the
    // IGameModule interface, so another manager is added to the tests by putting its address in
    // this list.
    Welfare() {
        NetMgr::Instance().Init();
        LoginMgr::Instance().Init();
        FunctionTokenMgr::Instance().Init();
        for (IGameModule* module : std::initializer_list<IGameModule*>{
                 &ActivityInfoMgr::Instance(), &DailySignMgr::Instance(), &AccumulateLoginMgr::Instance(),
                 &InviteRewardMgr::Instance(), &GiftBagMgr::Instance(), &LimitedTimeChargeMgr::Instance(),
                 &OpenGameADMgr::Instance()}) {
            module->Init();
        }
    }

    // Sets the type, which the function filter judges, and the index. The other fields keep their
    // defaults.
    static Ref<MSG::MsgOpenGameADInfo> Advert(std::uint32_t type, std::uint32_t index) {
        const auto advert = MakeRef<MSG::MsgOpenGameADInfo>();
        advert->type = type;
        advert->index = index;
        return advert;
    }

    static Ref<MSG::MsgInvitePlayerInfo> Invitee(std::uint64_t level, std::uint64_t paid) {
        const auto invitee = MakeRef<MSG::MsgInvitePlayerInfo>();
        invitee->level = level;
        invitee->payDiamond = paid;
        return invitee;
    }

    // Builds one reward entry. Each pair becomes one thing, its type first and its first parameter
    // second. The rank lookup reads low and high as the ends of a range, while the pet test leaves
    // them at 0.
    static Ref<MSG::MsgActivityRewardItem> Entry(
        std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> things, float low = 0,
        float high = 0) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->condition1 = low;
        entry->condition2 = high;
        for (const auto& [type, first] : things) {
            const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
            thing->atyThingRwdType = type;
            thing->thingParam1 = first;
            entry->atyThingRwdItem.push_back(thing);
        }
        return entry;
    }
};

TEST_F(Welfare, ADisconnectForgetsTheLoginDaysButNotTheSigns) {
    MSG::MsgDailySignSync signs;
    signs.totalSign = 4;
    signs.isTodaySign = true;
    // A month of 0 on the wire reads back as 1 through GetMonth, before and after the disconnect.
    signs.month = 0;
    signs.getBoxCfgId = {1};
    test::Deliver(MSG_DAILY_SIGN_INFO_SYNC, signs);
    MSG::MsgAccumulateLoginSync logins;
    logins.loginCnt = 3;
    logins.getRwdId = {1, 2};
    test::Deliver(MSG_ACCUMULATE_LOGIN_SYNC, logins);
    DailySignMgr& sign = DailySignMgr::Instance();
    EXPECT_EQ(sign.GetMonth(), 1U);
    EXPECT_TRUE(sign.IsGetBox(1));
    EXPECT_EQ(AccumulateLoginMgr::Instance().GetLoginCnt(), 3U);

    // The two managers differ here. The sign manager keeps its total, today's flag, month and
    // boxes, while the login manager drops both the day count and the claimed rewards, so reward 1
    // no longer counts as taken.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(sign.GetTotalSign(), 4U);
    EXPECT_TRUE(sign.IsTodaySign());
    EXPECT_EQ(sign.GetMonth(), 1U);
    EXPECT_TRUE(sign.IsGetBox(1));
    EXPECT_EQ(AccumulateLoginMgr::Instance().GetLoginCnt(), 0U);
    EXPECT_FALSE(AccumulateLoginMgr::Instance().IsGetRwd(1));
}

TEST_F(Welfare, InviteRowsCountTheInviteesOfTheirKind) {
    // Kind 1 counts all invitees, kind 2 those whose level reaches Param and kind 3 those whose
    // paid diamonds reach it. A row is reached when that count is at least PlayerNumber.
    test::FillTable<InviteRewardConfigMgr>(
        "ID|PlayerNumber|Type|Param", {"1|3|1|0", "2|2|2|20", "3|3|2|20", "4|2|3|60", "5|9|7|0", "6|0|1|0"});
    InviteRewardMgr& invites = InviteRewardMgr::Instance();
    const auto row = [](std::uint32_t id) { return InviteRewardConfigMgr::Instance().GetConfig(id); };
    // Rows 6 and 5 are asked before any invitee list has arrived, so both must be reached with a
    // count of zero behind them. Row 5 asks for nine players, but its kind 7 has no counting rule.
    EXPECT_TRUE(invites.IsCanGetRwd(row(6))) << "no invitee is needed";
    EXPECT_TRUE(invites.IsCanGetRwd(row(5))) << "an unknown kind is reached at once";

    MSG::MsgInviteRewardPlayerInfoRes list;
    // With these three, row 1 finds 3 of 3. Levels 25 and 40 pass the 20 of rows 2 and 3, which is
    // enough for the 2 of row 2 but not for the 3 of row 3. Only the payment of 60 passes row 4,
    // which needs two, as 59 falls one short.
    list.playerInfos = {Invitee(10, 0), Invitee(25, 60), Invitee(40, 59)};
    test::Deliver(MSG_INVITE_REWARD_PLAYER_INFO_RES, list);
    const List<std::pair<std::uint32_t, bool>> cases{{1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& [id, reached] : cases) {
        EXPECT_EQ(invites.IsCanGetRwd(row(id)), reached) << "row " << id;
    }
    EXPECT_EQ(invites.GetReachedNumber(*row(3)), 2);
    EXPECT_EQ(invites.GetInvitePlayerLargePayDiamond(60), 1) << "paying exactly the threshold reaches it";
}

TEST_F(Welfare, TheInviteCodeIsEmptyUntilSyncedAndAfterADisconnect) {
    InviteRewardMgr& invites = InviteRewardMgr::Instance();
    EXPECT_EQ(invites.GetPlayerInviteCode(), "");
    MSG::MsgInviteRewardInfoSync sync;
    sync.playerInviteCode = "K7Q2MX";
    sync.beInviter = 42;
    sync.getRwdId = {3};
    test::Deliver(MSG_INVITE_REWARD_INFO_SYNC, sync);
    EXPECT_EQ(invites.GetPlayerInviteCode(), "K7Q2MX");
    EXPECT_EQ(invites.BeInvitedUserId(), 42U);
    // The code, the inviter's id and the claimed rewards all go back to their empty values, so
    // nothing of one session shows in the next.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(invites.GetPlayerInviteCode(), "");
    EXPECT_EQ(invites.BeInvitedUserId(), 0U);
    EXPECT_FALSE(invites.IsGetRwd(3));
}

TEST_F(Welfare, InviteCodesAreMeasuredInUtf16Units) {
    // Spaces and punctuation count like letters. The third code is ten bytes long but has six
    // units, as each of its four accented letters takes two bytes and one unit. The fourth is a
    // single character of four bytes that UTF-16 writes as a surrogate pair, hence 2.
    const List<std::pair<std::string, int>> cases{{"ABC123", 6},
                                                  {"a b!?.", 6},
                                                  {"\xC3\xA9t\xC3\xA9\xC3\xA9t\xC3\xA9", 6},
                                                  {"\xF0\x9F\x90\xBE", 2},
                                                  {"", 0}};
    for (const auto& [code, units] : cases) {
        EXPECT_EQ(WriteInvteCodeUI::CodeLength(code), units) << code;
    }
}

TEST_F(Welfare, GiftBagCountsAreReplacedByEachSyncAndTheRuneChoiceResets) {
    GiftBagMgr& bags = GiftBagMgr::Instance();
    MSG::MsgGiftBagInfoSync sync;
    sync.selectRuneType = 3;
    const auto bag = MakeRef<MSG::MsgGiftBagInfo>();
    bag->cfgId = 2;
    bag->dayBuyCnt = 1;
    sync.giftBagInfos = {bag};
    test::Deliver(MSG_GIFTBAG_INFO_SYNC, sync);
    EXPECT_EQ(bags.GetBuyCnt(2), 1U);
    // A bag the server never mentioned reads as 0 bought, the same as a known bag without
    // purchases. IsContain is what tells the two apart.
    EXPECT_EQ(bags.GetBuyCnt(9), 0U);
    EXPECT_FALSE(bags.IsContain(9));
    EXPECT_EQ(bags.GetRuneType(), eRuneTypeDef::eRDT_Defense);

    test::Deliver(MSG_GIFTBAG_OPENSELECTRUNEUI_RES, MSG::MsgGiftBagOpenSelectRuneUIRes());
    EXPECT_EQ(bags.GetRuneType(), eRuneTypeDef::eRDT_None);
    // An empty sync removes bag 2, so a sync replaces the whole set and is not merged into the
    // earlier one.
    test::Deliver(MSG_GIFTBAG_INFO_SYNC, MSG::MsgGiftBagInfoSync());
    EXPECT_FALSE(bags.IsContain(2));
}

TEST_F(Welfare, GiftBagRowsTakeTheirKindByNameAndKeepOnlyWholeItemLists) {
    // The kind may be given as a name in any case, as in row 1, or as a number, as in row 2.
    // ExtraItem is kept when it has two numbers and MustGetItem when it has three. Row 2 swaps
    // these lengths, so both of its lists come out empty and no partial list is kept. The 3 under
    // IsShowStore reads as true.
    test::FillTable<GiftBagConfigMgr>(
        "ID|Atlas|AtyType|CostDiamond|DayBuyCnt|WeekBuyCnt|ForeverBuyCnt|Category|LevelLimit|GiftBagType|"
        "GiftName|"
        "GiftDesc|IconSprite|IconSize|BgSprite|ChooseRwdId|Power|Diamond|Gold|GoldCritAddNumber|ItemId|"
        "ItemNumber|"
        "ItemOdds|ItemOddsNumber|RuneId|RuneIdNumber|RuneStar|RuneRarity|RuneNumber|IsShowStore|ExtraItem|"
        "MustGetItem|"
        "MustRuneStar|MustRuneRarity|MustRuneNumber",
        {"1|0|0|0|0|0|0|0|0|egbtp_rune|A|B|||||0|0|0|0||||0||0||2;4|0|3|1;2|1;2;3|0|0|0",
         "2|0|0|0|0|0|0|0|0|7|A|B|||||0|0|0|0||||0||0|||0|0|1;2;3|1;2|0|0|0"});
    const Ref<GiftBagConfig> byName = GiftBagConfigMgr::Instance().GetConfig(1);
    EXPECT_EQ(byName->GiftBagType, eGiftBagType::eGBTP_Rune);
    EXPECT_TRUE(byName->IsShowStore);
    EXPECT_EQ(byName->ExtraItem, (List<std::uint32_t>{1, 2}));
    EXPECT_EQ(byName->MustGetItem, (List<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(byName->RuneRarity,
              (List<eRuneRarityType>{eRuneRarityType::eRRT_Rarity, eRuneRarityType::eRRT_Legendary}));
    const Ref<GiftBagConfig> byNumber = GiftBagConfigMgr::Instance().GetConfig(2);
    EXPECT_EQ(byNumber->GiftBagType, eGiftBagType::eGBTP_Stylish);
    EXPECT_TRUE(byNumber->ExtraItem.empty());
    EXPECT_TRUE(byNumber->MustGetItem.empty());
}

TEST_F(Welfare, TheLimitedTimeChargeHoldsItsAmountAsAFloat) {
    MSG::MsgLimitedTimeChargeInfoSync sync;
    // This is 2^24 + 1, the first whole number that a 32-bit float cannot hold. It rounds to
    // 16,777,216, so the getter is expected to be one lower than what was sent.
    sync.chargeNumber = 16'777'217;
    sync.getRwdCfgId = {2};
    test::Deliver(MSG_LIMITEDTIME_CHARGE_INFO_SYNC, sync);
    EXPECT_EQ(LimitedTimeChargeMgr::Instance().GetChargeNumber(), 16'777'216.0F);
    EXPECT_TRUE(LimitedTimeChargeMgr::Instance().IsGetRwd(2));
    EXPECT_FALSE(LimitedTimeChargeMgr::Instance().IsGetRwd(1));
}

TEST_F(Welfare, AdvertsAreFilteredByFunctionAndABrokenPushKeepsTheQueue) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Activity});
    OpenGameADMgr& adverts = OpenGameADMgr::Instance();
    int notices = 0;
    Tracked listener;
    // Adds up the sizes of the lists it is handed. The sum of 3 shows that the announcement still
    // includes the advert which the filter later withholds.
    adverts.OnAdNotifyAction.Add(&listener,
                                 [&](const OpenGameADMgr::Adverts& all) { notices += all.Count(); });
    MSG::MsgOpenGameADSync push;
    push.adInfos = {Advert(1, 1), Advert(3, 2), Advert(9, 7)};
    test::Deliver(MSG_OPEN_GAMEAD_SYNC, push);
    EXPECT_EQ(notices, 3);

    // This body cannot be parsed as a push. The adverts of the good push before it must still be
    // waiting afterwards.
    NetMgr::Instance().Dispatch(Frame(MSG_OPEN_GAMEAD_SYNC, std::string("\x0A\x05\x08", 3)));
    ASSERT_TRUE(adverts.IsHaveAdHandle());
    // Each read takes the advert off the queue, which is why the same call gives type 3 and then
    // type 9. Type 1 is passed over because only the activity function is open. An extra read
    // between these lines would use up an advert and shift the rest.
    EXPECT_EQ(adverts.GetCurAdInfo()->type, 3U);
    EXPECT_EQ(adverts.GetCurAdInfo()->type, 9U);
    EXPECT_FALSE(adverts.IsHaveAdHandle());
    EXPECT_FALSE(adverts.GetCurAdInfo());

    // The queue was emptied by the reads above, so it is filled again to give the disconnect
    // something to clear.
    test::Deliver(MSG_OPEN_GAMEAD_SYNC, push);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(adverts.GetOpenGameAdInfoList().empty());
}

TEST_F(Welfare, EveryDetailReplyGoesToTheLastCaller) {
    ActivityInfoMgr& activities = ActivityInfoMgr::Instance();
    List<std::string> first;
    List<std::string> second;
    // There is one callback slot, and the second request overwrites the first caller's. Replies
    // are not matched by activity type, so the Level text also reaches the Hunting caller. The
    // slot is not cleared by a reply either, which is why the repeated one is delivered again.
    activities.ActivityDetailInfoReq(eActivityType::eATT_Level,
                                     [&](const std::string& text) { first.push_back(text); });
    activities.ActivityDetailInfoReq(eActivityType::eATT_Hunting,
                                     [&](const std::string& text) { second.push_back(text); });
    MSG::MsgActivityDetailInfoRes reply;
    reply.atyType = static_cast<std::uint32_t>(eActivityType::eATT_Level);
    reply.atyDetailInfo = "Climb";
    test::Deliver(MSG_ACTIVITY_DETAIL_INFO_RES, reply);
    reply.atyType = static_cast<std::uint32_t>(eActivityType::eATT_Hunting);
    reply.atyDetailInfo = "Hunt";
    test::Deliver(MSG_ACTIVITY_DETAIL_INFO_RES, reply);
    test::Deliver(MSG_ACTIVITY_DETAIL_INFO_RES, reply);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (List<std::string>{"Climb", "Hunt", "Hunt"}));
    EXPECT_EQ(activities.GetActivityDetailInfoRes()->atyDetailInfo, "Hunt");
}

TEST_F(Welfare, PetsSortStrongestFirstWithMissingSpeciesLast) {
    // Species 1 and 4 have the same total, above that of 10.
    test::LoadSampleTables({"pet"});
    const auto activity = MakeRef<MSG::MsgActivityInfo>();
    // The ids are gathered across all entries and the gold thing is skipped. Species 99 has no
    // config row, yet it stays in the result, at the end, and its lookup logs the error expected
    // below.
    activity->msgAtyRwdItem = {Entry({{eART_Pet, 10}, {eART_Pet, 99}}),
                               Entry({{eART_Pet, 1}, {eART_Gold, 5}}), Entry({{eART_Pet, 4}})};
    EXPECT_EQ(ActivityTool::GetPetIdList(activity), (List<std::uint32_t>{1, 4, 10, 99}));
    test::ExpectError("no config key 99");
}

TEST_F(Welfare, ARankFindsTheFirstRangeThatHoldsItBoundsIncluded) {
    // The second and third ranges overlap on 4 and 5, so rank 5 must give index 1, the earlier
    // entry. Rank 6 is left to the third, 10 is its included upper end, and 0 and 11 lie in no
    // range, which gives a null entry, written here as -1.
    const List<Ref<MSG::MsgActivityRewardItem>> entries{Entry({}, 1, 1), Entry({}, 2, 5), Entry({}, 4, 10)};
    const List<std::pair<std::uint32_t, int>> cases{{1, 0},  {2, 1},   {5, 1}, {6, 2},
                                                    {10, 2}, {11, -1}, {0, -1}};
    for (const auto& [rank, expected] : cases) {
        const Ref<MSG::MsgActivityRewardItem> found = ActivityTool::GetRankRwdItemCfgPtr(entries, rank);
        EXPECT_EQ(found ? entries.IndexOf(found) : -1, expected) << "rank " << rank;
    }
}

}  // namespace
}  // namespace wm
