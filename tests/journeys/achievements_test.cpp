#include "activities/daily/achievement_mgr.h"
#include "protocol/activity/achievement.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kDailyQuests = 21;
constexpr std::uint32_t kAchievements = 25;
constexpr std::uint32_t kFirstChest = 1;
constexpr Vec3 kQuietCorner{-1, 0, -3};
// Claimable steps are named their id plus a million, those in progress plus two million.
constexpr char kReadyFirstFriend[] = "QuestInfoUI/1000101";
constexpr char kOpenRegular[] = "QuestInfoUI/2000102";
constexpr char kTopBar[] = "QuestInfoUI/AchievementContainer/TopContainer";

TEST_F(Journey, Achievements) {
    EnterWorld();
    // The menu's quest button comes with the daily quests.
    Gm(Format("openfunc {0}", kDailyQuests));
    Gm(Format("openfunc {0}", kAchievements));
    Gm("setachieve 1 1");
    Gm("setpoints 12");
    bool arrived = false;
    AutoWalkMgr::Instance().WalkToCurScenePosition(kQuietCorner, [&arrived](bool, bool) { arrived = true; });
    WaitUntil("the quiet corner", [&arrived] { return arrived; });
    WaitFor("MainIconUI/QuestButton");
    Tap("MainIconUI/QuestButton");
    WaitFor("QuestInfoUI");

    // The achievement tab folds out its kinds; every kind with steps has its cell.
    Tap("QuestInfoUI/TabButton3");
    WaitFor("TabButton3/MenuTabContainer/TabButton1");
    WaitFor(Format("{0}/GetButton", kReadyFirstFriend));
    EXPECT_TRUE(IsShown("TabButton3/MenuTabContainer/TabButton1/RedSprite"));
    EXPECT_TRUE(Shows("Field Notes"));
    Shot("achievements_tab");
    Tap("TabButton3/MenuTabContainer/TabButton10");
    WaitFor("TabButton3/MenuTabContainer/TabButton10/SelectedSprite");
    Shot("achievements_kind");

    // The claim: toasts, the kind's next step, and the points that reach the first chest.
    Tap(Format("{0}/GetButton", kReadyFirstFriend));
    WaitFor("RewardFlyUI");
    WaitFor(Format("{0}/GoButton", kOpenRegular));
    WaitUntil("the points", [] { return AchievementMgr::Instance().GetAchievePoint() == 22; });
    EXPECT_EQ(Server().Wire().Count(MSG_ACHIEVEMENT_GET_REWARD_REQ), 1);
    EXPECT_TRUE(Shows("A point chest is ready to open!"));
    Shot("achievements_claimed");

    // The point chest, and the window of all of them.
    Tap(Format("{0}/RwdButton", kTopBar));
    WaitUntil("the opened chest", [] { return AchievementMgr::Instance().IsGetBoxRwd(kFirstChest); });
    EXPECT_EQ(Server().Wire().Last<MSG::MsgAchievementGetBoxReq>(MSG_ACHIEVEMENT_GETBOX_REQ)->getBoxCfgId,
              kFirstChest);
    WaitFor("RewardUI");
    Shot("achievements_chest");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    Tap(Format("{0}/NewButton", kTopBar));
    WaitFor("AchievementDotUI");
    EXPECT_EQ(TextOf("AchievementDotUI/Num"), "22");
    Shot("achievements_point_chests");
    Tap("AchievementDotUI/CloseButton");
    WaitUntilGone("AchievementDotUI");
}

}  // namespace
}  // namespace wm
