#include "activities/daily/daily_mgr.h"
#include "protocol/activity/daily_task.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kDailyQuests = 21;
constexpr std::uint32_t kMarketDay = 3;
constexpr std::uint32_t kFirstDayChest = 1;
constexpr Vec3 kQuietCorner{-1, 0, -3};
// Claimable tasks sort in band 2, open ones in 4 and claimed ones in 6, each before the padded id.
constexpr char kReadyMarketDay[] = "QuestInfoUI/200003";
constexpr char kClaimedMarketDay[] = "QuestInfoUI/910003";
constexpr char kOpenGoldRush[] = "QuestInfoUI/810004";
constexpr char kDayChest[] = "QuestInfoUI/DailyContainer/TopContainer/Button1";
constexpr char kTaskList[] = "QuestInfoUI/DailyContainer/ScrollView";
constexpr float kDragHeight = 300;
constexpr int kMostDrags = 12;

class DailyJourney : public Journey {
protected:
    /// Drags the task list, up to show later cells or down for earlier ones, until the target shows.
    void DragListUntilShown(const std::string& target, float direction) {
        for (int drag = 0; drag < kMostDrags && !IsShown(target); ++drag) {
            Drag(kTaskList, Vec2(0, direction * kDragHeight), 0.5F);
            Settle();
        }
        WaitFor(target);
    }
};

TEST_F(DailyJourney, DailyTasks) {
    EnterWorld();
    Gm(Format("openfunc {0}", kDailyQuests));
    Gm(Format("setdaily {0} 1", kMarketDay));
    Gm("setactive 25 40");
    // The menu gives way to the talk button near the townsfolk, so the window opens from a quiet corner.
    bool arrived = false;
    AutoWalkMgr::Instance().WalkToCurScenePosition(kQuietCorner, [&arrived](bool, bool) { arrived = true; });
    WaitUntil("the quiet corner", [&arrived] { return arrived; });
    WaitFor("MainIconUI/QuestButton");
    Tap("MainIconUI/QuestButton");
    WaitFor("QuestInfoUI");
    Tap("QuestInfoUI/TabButton2");
    WaitFor(Format("{0}/GetButton", kReadyMarketDay));
    EXPECT_TRUE(Shows("Market Day"));
    EXPECT_EQ(TextOf(Format("{0}/NumberLabel", kReadyMarketDay)), "1/1");
    Shot("daily_tab");

    // The claim flies the rewards, and the server's push moves the cell among the claimed.
    Tap(Format("{0}/GetButton", kReadyMarketDay));
    WaitFor("RewardFlyUI");
    WaitUntil("the claimed task",
              [] { return DailyMgr::Instance().GetDailyMsgInfo(kMarketDay)->isGetReward != 0; });
    DragListUntilShown(Format("{0}/DoneButton", kClaimedMarketDay), 1);
    EXPECT_EQ(Server().Wire().Count(MSG_DAILY_GET_REWARD_REQ), 1);
    EXPECT_EQ(DailyMgr::Instance().GetDayActiveness(), 40U);
    Shot("daily_claimed");

    // 40 activeness opens the first chest of the day.
    Tap(kDayChest);
    WaitFor("RewardUI");
    EXPECT_EQ(Server().Wire().Last<MSG::MsgDailyGetRwdBoxReq>(MSG_DAILY_GETRWDBOX_REQ)->cfgId,
              kFirstDayChest);
    Shot("daily_chest");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    WaitUntil("the opened chest", [] { return DailyMgr::Instance().IsGetDailyReward(kFirstDayChest); });
    Tap(kDayChest);
    WaitForText("This chest is already open.");
    Shot("daily_chest_opened");

    // A task of a feature this client has leads there.
    DragListUntilShown(Format("{0}/GoButton", kOpenGoldRush), -1);
    Tap(Format("{0}/GoButton", kOpenGoldRush));
    WaitFor("BuyGoldUI");
    Shot("daily_go");
}

}  // namespace
}  // namespace wm
