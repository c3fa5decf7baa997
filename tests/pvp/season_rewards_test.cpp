/*
 * Checks how the season reward window moves through the grades of a league and what it keeps
 * between openings. The tests open it for a league with ShowUI, step with NextGrade, and read the
 * grade title, the arrows and the grade places from the scene. The window is one shared instance,
 * so the grade shown last and the contents of its places carry over from one league to the next.
 */
#include "pvp/grades/season_pvp_reward_ui.h"

#include "engine/gui/label.h"
#include "pvp/grades/pvp_grade_config.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eGradeLeagueType;

class SeasonRewards : public test::WindowTest {
protected:
    // The path starts below the window's scene node and has to name an existing node, also when
    // that node is expected to be hidden.
    bool Shown(std::string_view path) const {
        return SeasonPvpRewardUI::Instance().GetSceneNode()->Find(path)->ActiveSelf();
    }

    std::string GradeShown() const {
        return SeasonPvpRewardUI::Instance()
            .GetSceneNode()
            ->Get<Label>("DownContainer/PvpGradeWidget/TitleLabel")
            ->Text();
    }
};

using SeasonRewardsGallery = SeasonRewards;

// The sample leagues have six grades, each with a day and a month reward.
TEST_F(SeasonRewards, BrowsingStopsAtBothEndsAndGoesOnAtTheGradeLastShown) {
    SeasonPvpRewardUI& window = SeasonPvpRewardUI::Instance();
    window.ShowUI(eGLT_Arena);
    Settle();
    EXPECT_FALSE(Shown("DownContainer/DownSprite/LeftButton"));
    // Eight steps are more than the six grades allow, so the extra ones must leave the window at
    // the top grade rather than wrap round to the first.
    for (int step = 0; step < 8; ++step) {
        window.NextGrade();
    }
    EXPECT_EQ(GradeShown(), "Starfall");
    EXPECT_FALSE(Shown("DownContainer/DownSprite/RightButton"));
    // The window has a seventh place, but the arena has only six grades, so that place stays
    // hidden.
    EXPECT_FALSE(Shown("MiddleContainer/RankContainer/PvpGradeWidget7"));

    window.SetVisible(false);
    Settle();
    // Another league is opened, yet it begins at the top grade reached in the arena, with the left
    // arrow on and the right one off.
    window.ShowUI(eGLT_PvpLeague);
    Settle();
    EXPECT_EQ(GradeShown(), "Starfall");
    EXPECT_TRUE(Shown("DownContainer/DownSprite/LeftButton"));
    EXPECT_FALSE(Shown("DownContainer/DownSprite/RightButton"));

    // A league whose top grade gives nothing by the day starts over at its lowest.
    constexpr std::uint32_t kLeagueTopDayReward = 2062;
    PvpGradeRwdConfigMgr::Instance().config.Remove(kLeagueTopDayReward);
    // The starting grade is chosen when the window opens, so it is closed and shown again after
    // the reward row is gone.
    window.SetVisible(false);
    Settle();
    window.ShowUI(eGLT_PvpLeague);
    Settle();
    EXPECT_EQ(GradeShown(), "Pebble");
    EXPECT_FALSE(Shown("DownContainer/DownSprite/LeftButton"));
}

TEST_F(SeasonRewards, LadderPlacesPastTheLastGradeKeepWhatTheyShowed) {
    // A seventh arena grade is added so that the seventh place gets filled once. The league opened
    // afterwards has nothing for that place.
    constexpr std::uint32_t kSeventhArenaGrade = 107;
    const auto seventh = MakeRef<PvpGradeConfig>();
    seventh->ID = kSeventhArenaGrade;
    seventh->LeagueType = eGLT_Arena;
    seventh->Grade = 7;
    seventh->GradeName = "Comet";
    seventh->GradePoint = 2600;
    PvpGradeConfigMgr::Instance().config.Set(kSeventhArenaGrade, seventh);
    SeasonPvpRewardUI& window = SeasonPvpRewardUI::Instance();
    // The arena has to be opened first: this is what writes "Comet" into the seventh place.
    window.ShowUI(eGLT_Arena);
    Settle();
    window.SetVisible(false);
    Settle();
    // The league has six grades: the seventh place still shows the arena's.
    window.ShowUI(eGLT_PvpLeague);
    Settle();
    // The row is already gone when the label is read, so the text can only be what the place was
    // given earlier.
    PvpGradeConfigMgr::Instance().config.Remove(kSeventhArenaGrade);
    EXPECT_TRUE(Shown("MiddleContainer/RankContainer/PvpGradeWidget7"));
    EXPECT_EQ(SeasonPvpRewardUI::Instance()
                  .GetSceneNode()
                  ->Get<Label>("MiddleContainer/RankContainer/PvpGradeWidget7/TitleLabel")
                  ->Text(),
              "Comet");
}

TEST_F(SeasonRewardsGallery, Season) {
    SeasonPvpRewardUI::Instance().ShowUI(eGLT_Arena);
    Settle();
    // The second of six grades has neighbours on both sides, unlike the first, where the left
    // arrow is hidden.
    SeasonPvpRewardUI::Instance().NextGrade();
    Settle();
    ShotAtEveryShape("season_rewards");
}

}  // namespace
}  // namespace wm
