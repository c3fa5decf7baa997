/*
 * Covers the arena grade windows: how many stars a badge lights, and how the box reward window
 * draws a box as reachable, out of reach or taken. The window tests drive everything by server
 * messages, so the grade manager changes first and the window is read from its scene nodes
 * afterwards. The grade has to arrive before the window is shown, and frames must settle before
 * nodes are read.
 */
#include "protocol/activity/grade.pb.h"
#include "pvp/grades/pvp_grade_box_reward_ui.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "pvp/grades/pvp_league_grade_container.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eGradeLeagueType;

// Arena boxes of the sample game: grades 2 to 6, ids 1021 to 1061.
constexpr std::uint32_t kGrade2Box = 1021;
constexpr std::uint32_t kGrade3Box = 1031;

class GradeWindows : public test::WindowTest {
protected:
    void TellGrade(std::uint32_t grade) {
        MSG::MsgGradeInfoRes info;
        info.leagueType = static_cast<std::uint32_t>(eGLT_Arena);
        info.grade = grade;
        info.leaguePoint = 640;
        Receive(MSG_GRADE_INFO_RES, info);
    }

    void ReplyTaken(std::uint32_t rwdId) {
        MSG::MsgGradeGetRwdRes reply;
        reply.cfgId = rwdId;
        Receive(MSG_GRADE_GETRWD_RES, reply);
        Settle();
    }

    void SyncTaken(const List<std::uint32_t>& ids) {
        MSG::MsgGradeRwdBoxIdSync sync;
        sync.cfgId = ids;
        Receive(MSG_GRADE_RWDBOX_ID_SYNC, sync);
        Settle();
    }

    // Looks the row up afresh at each call, so no handle outlives a redraw of the grid. The index
    // counts from 0, which makes Box(0, ...) the row of grade 2.
    static Handle<Node> Box(int index, std::string_view part) {
        const Handle<Node> grid = PvpGradeBoxRewardUI::Instance().GetSceneNode()->Find("NewScrollView/Grid");
        return grid->Child(index)->Find(part);
    }
};

using GradeWindowsGallery = GradeWindows;

TEST(GradeBadge, StarsCountTheWayToTheNextGrade) {
    struct Case {
        std::uint32_t points;
        std::uint32_t from;
        std::uint32_t to;
        std::uint32_t lit;
    };
    // From 0 to 50 a star is worth 10 points, so 49 lights four. A span of 4 is narrower than the
    // five stars and counts as full from its first point. Points below the span light none, points
    // above it all five.
    for (const Case& c : {Case{150, 100, 200, 2}, Case{49, 0, 50, 4}, Case{101, 100, 104, 5},
                          Case{90, 100, 200, 0}, Case{900, 100, 200, 5}}) {
        EXPECT_EQ(PvpLeagueGradeContainer::LitStars(c.points, c.from, c.to), c.lit) << c.points;
    }
}

TEST_F(GradeWindows, ABoxIsTakenOnceReachedAndLosesItsButtonWithTheTakenSync) {
    TellGrade(2);
    PvpGradeBoxRewardUI::Instance().ShowUI(eGLT_Arena);
    Settle();
    EXPECT_TRUE(Box(0, "GetButton")->ActiveSelf());
    EXPECT_TRUE(Box(1, "GrayButton")->ActiveSelf());
    EXPECT_FALSE(Box(1, "GetButton")->ActiveSelf());

    // The box reply alone leaves the window as it was; the taken-box sync redraws it.
    ReplyTaken(kGrade2Box);
    EXPECT_TRUE(Box(0, "GetButton")->ActiveSelf());
    EXPECT_FALSE(Box(0, "LQSprite")->ActiveSelf());
    SyncTaken({kGrade2Box});
    EXPECT_FALSE(Box(0, "GetButton")->ActiveSelf());
    EXPECT_TRUE(Box(0, "LQSprite")->ActiveSelf());
    // The sync names one id only, so the next box must stay untaken.
    EXPECT_FALSE(PvpGradeMgr::Instance().IsGetRwd(kGrade3Box));
}

TEST_F(GradeWindowsGallery, Boxes) {
    TellGrade(3);
    // Sent before the window opens, so the first drawing already knows of the taken box.
    ReplyTaken(kGrade2Box);
    PvpGradeBoxRewardUI::Instance().ShowUI(eGLT_Arena);
    Settle();
    ShotAtEveryShape("grade_boxes");
}

}  // namespace
}  // namespace wm
