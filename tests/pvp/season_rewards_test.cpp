#include "pvp/grades/season_pvp_reward_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eGradeLeagueType;

class SeasonRewards : public test::WindowTest {
protected:
    bool Shown(std::string_view path) const {
        return SeasonPvpRewardUI::Instance().GetSceneNode()->Find(path)->ActiveSelf();
    }
};

using SeasonRewardsGallery = SeasonRewards;

// The sample leagues have six grades, each with a day and a month reward.
TEST_F(SeasonRewards, BrowsingStopsAtBothEndsAndStartsOverForAnotherLeague) {
    SeasonPvpRewardUI& window = SeasonPvpRewardUI::Instance();
    window.ShowUI(eGLT_Arena);
    Settle();
    EXPECT_FALSE(Shown("DownContainer/DownSprite/LeftButton"));
    for (int step = 0; step < 8; ++step) {
        window.NextGrade();
    }
    EXPECT_TRUE(Shows("Starfall"));
    EXPECT_FALSE(Shown("DownContainer/DownSprite/RightButton"));
    EXPECT_FALSE(Shown("MiddleContainer/RankContainer/PvpGradeWidget7"));

    window.SetVisible(false);
    Settle();
    window.ShowUI(eGLT_PvpLeague);
    Settle();
    EXPECT_FALSE(Shown("DownContainer/DownSprite/LeftButton"));
    EXPECT_TRUE(Shown("DownContainer/DownSprite/RightButton"));
}

TEST_F(SeasonRewardsGallery, Season) {
    SeasonPvpRewardUI::Instance().ShowUI(eGLT_Arena);
    Settle();
    SeasonPvpRewardUI::Instance().NextGrade();
    Settle();
    ShotAtEveryShape("season_rewards");
}

}  // namespace
}  // namespace wm
