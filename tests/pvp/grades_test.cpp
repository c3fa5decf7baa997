/*
 * Checks the grade manager's memory of server replies and the lookups over the grade tables. The
 * manager tests deliver messages through the network layer and read the result back from the
 * shared manager, while the table tests fill a table with a few rows and query its static lookups.
 * Rows are deliberately written out of order, so that a lookup relying on file order would fail.
 */
#include <gmock/gmock.h>

#include "login/login_mgr.h"
#include "net/frame.h"
#include "net/net_mgr.h"
#include "protocol/activity/grade.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using enum eGradeLeagueType;
using enum eGradeRwdType;

class Grades : public testing::Test {
protected:
    // The managers are set up before the first message is delivered, and the counter is hooked up
    // last. It rises once for each announced grade reply, which lets a test see that a bad message
    // announced nothing.
    Grades() {
        NetMgr::Instance().Init();
        grades.Init();
        grades.OnGetGradeInfo.Add(&heard, [this] { ++infoReplies; });
    }

    static void ReplyGrade(eGradeLeagueType league, std::uint32_t grade) {
        MSG::MsgGradeInfoRes reply;
        reply.leagueType = static_cast<std::uint32_t>(league);
        reply.grade = grade;
        test::Deliver(MSG_GRADE_INFO_RES, reply);
    }

    static void SyncTaken(const List<std::uint32_t>& ids) {
        MSG::MsgGradeRwdBoxIdSync sync;
        sync.cfgId = ids;
        test::Deliver(MSG_GRADE_RWDBOX_ID_SYNC, sync);
    }

    PvpGradeMgr& grades = PvpGradeMgr::Instance();
    Tracked heard;
    int infoReplies = 0;
};

TEST_F(Grades, EachLeagueKeepsItsOwnLastReply) {
    EXPECT_FALSE(grades.GetCurrentGradeInfo(eGLT_Arena));
    ReplyGrade(eGLT_Arena, 1);
    ReplyGrade(eGLT_PvpLeague, 2);
    ReplyGrade(eGLT_CrossPvp, 3);
    // Replaces grade 2 of this league alone; the other two leagues keep 1 and 3.
    ReplyGrade(eGLT_PvpLeague, 5);
    EXPECT_EQ(grades.GetCurrentGradeInfo(eGLT_Arena)->grade, 1);
    EXPECT_EQ(grades.GetCurrentGradeInfo(eGLT_PvpLeague)->grade, 5);
    EXPECT_EQ(grades.GetCurrentGradeInfo(eGLT_CrossPvp)->grade, 3);
    EXPECT_EQ(infoReplies, 4);

    // A lone 0xff byte is a varint that promises another byte and ends, so the message cannot be
    // parsed. The count stays at 4 because nothing may be announced from it.
    NetMgr::Instance().Dispatch(Frame(MSG_GRADE_INFO_RES, "\xff"));
    EXPECT_EQ(infoReplies, 4);
}

TEST_F(Grades, TakenBoxesMergeWithoutRepeatsAndOutliveALogout) {
    // Id 11 comes twice in one sync, 12 comes again as a box reply, and 13 is known from a box
    // reply alone. Both kinds of message feed the same record.
    SyncTaken({11, 12, 11});
    MSG::MsgGradeGetRwdRes reply;
    reply.cfgId = 12;
    test::Deliver(MSG_GRADE_GETRWD_RES, reply);
    reply.cfgId = 13;
    test::Deliver(MSG_GRADE_GETRWD_RES, reply);
    SyncTaken({14});
    for (const std::uint32_t id : {11, 12, 13, 14}) {
        EXPECT_TRUE(grades.IsGetRwd(id)) << id;
    }

    // Later syncs only extend the list; a disconnect does not clear it.
    LoginMgr::Instance().OnDisConnecAction();
    // Names only 13, so 11, 12 and 14 can be known only from before the disconnect.
    SyncTaken({13});
    for (const std::uint32_t id : {11, 12, 13, 14}) {
        EXPECT_TRUE(grades.IsGetRwd(id)) << id;
    }
}

TEST(GradeTables, LadderLookupsFollowPointsAndGrades) {
    // The league column takes a number or the name of the enum value, as row 5 shows. The rows
    // leave out the last column, which falls back to the default given in the header.
    test::FillTable<PvpGradeConfigMgr>(
        "ID|LeagueType|Grade|GradePoint|LeagueRank=0",
        {"1|2|3|900", "2|2|1|0", "3|2|2|400", "4|1|1|0", "5|eGLT_Arena|2|100"});
    const auto grades = [](eGradeLeagueType league) {
        List<std::uint32_t> order;
        for (const Ref<PvpGradeConfig>& row : PvpGradeConfigMgr::GetGradeConfigList(league)) {
            order.push_back(row->ID);
        }
        return order;
    };
    // The list follows the grade, not the row order: grades 1, 2 and 3 stand in rows 2, 3 and 1.
    EXPECT_THAT(grades(eGLT_PvpLeague), testing::ElementsAre(2, 3, 1));
    EXPECT_THAT(grades(eGLT_Arena), testing::ElementsAre(4, 5));
    EXPECT_EQ(PvpGradeConfigMgr::GetGradeConfig(eGLT_PvpLeague, 2)->ID, 3);

    struct Case {
        std::uint32_t points;
        std::uint32_t next;
    };
    // The next grade is the first whose points are still above the player's. At 399 that is row 3
    // with 400; at exactly 400 that grade is reached and row 1 with 900 follows. At 900 nothing is
    // left and the result is null.
    for (const Case& c : {Case{0, 3}, Case{399, 3}, Case{400, 1}, Case{899, 1}}) {
        EXPECT_EQ(PvpGradeConfigMgr::GetNextGradeConfig(eGLT_PvpLeague, c.points)->ID, c.next) << c.points;
    }
    EXPECT_FALSE(PvpGradeConfigMgr::GetNextGradeConfig(eGLT_PvpLeague, 900));
    EXPECT_EQ(PvpGradeConfigMgr::GetMaxGradeConfig(eGLT_PvpLeague)->ID, 1);
    EXPECT_FALSE(PvpGradeConfigMgr::GetMaxGradeConfig(eGLT_CrossPvp));

    // A ladder whose grades all ask for 0 points has no top grade, although it has rows.
    test::FillTable<PvpGradeConfigMgr>("ID|LeagueType|Grade|GradePoint|LeagueRank=0", {"1|3|1|0", "2|3|2|0"});
    EXPECT_FALSE(PvpGradeConfigMgr::GetMaxGradeConfig(eGLT_CrossPvp));
}

TEST(GradeTables, RewardsAndSubGrades) {
    test::FillTable<PvpGradeRwdConfigMgr>("ID|LeagueType|RwdType|Grade|GetGold=0",
                                          {"1|1|1|2|500", "2|1|2|1", "3|1|1|1", "4|2|1|1"});
    // Rows 2 and 4 drop out by reward type and league. The rest come by grade, so row 3 (grade 1)
    // stands before row 1 (grade 2).
    const List<Ref<PvpGradeRwdConfig>> boxes = PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGLT_Arena, eGRT_Box);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes[0]->ID, 3);
    EXPECT_EQ(boxes[1]->rewardConfigMgr.GetGold, 500);
    EXPECT_EQ(PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGLT_Arena, eGRT_Day, 1)->ID, 2);
    EXPECT_FALSE(PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGLT_Arena, eGRT_Month, 1));

    test::FillTable<PvpLeagueGradeConfigMgr>("ID|Grade|SubGrade|UpStar=1|TotalStar=0",
                                             {"1|6|1", "2|2|1", "3|2|1", "4|1|1"});
    // The highest grade stands in the first row, so taking the last row's grade would give 1 here.
    EXPECT_EQ(PvpLeagueGradeConfig::MAX_GRADE, 6);
    EXPECT_EQ(PvpLeagueGradeConfigMgr::GetConfigByGrade(2, 1)->ID, 2);
    EXPECT_FALSE(PvpLeagueGradeConfigMgr::GetConfigByGrade(3, 1));
}

}  // namespace
}  // namespace wm
