/*
 * Checks the small star and badge widgets of the player card without a window or a server. Each
 * test builds a bare prefab from XML text, hands its root to the widget under test, and calls
 * Refresh. The result is read back from the nodes' active flags as a string of ones and zeros, so
 * one comparison covers a whole row.
 */
#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/scene/prefab_xml.h"
#include "pvp/grades/pvp_grade_config.h"
#include "social/player/player_grade_container.h"
#include "social/player/player_star_container.h"
#include "support/game/tables.h"

namespace wm {
namespace {

/// Empty nodes named by the format, for the numbers from first to last.
std::string Nodes(std::string_view format, int first, int last) {
    std::string nodes;
    for (int index = first; index <= last; ++index) {
        // The inner Format puts the number into the name, the outer one puts the name into the
        // tag: "StarSprite{0}" with 2 gives a node named StarSprite2.
        nodes += Format("<Node name=\"{0}\"/>", Format(format, index));
    }
    return nodes;
}

std::string StarRow() {
    return "<Node name=\"EnableStarContainer\">" + Nodes("StarSprite{0}", 1, 5) +
           Nodes("StarBgSprite{0}", 1, 5) + "</Node>";
}

std::string Stars() {
    return "<Node>" + StarRow() + "</Node>";
}

std::string Badge() {
    return "<Node><Node name=\"GradeSpriteContainer\">" + Nodes("GradeLevelSprite{0}", 0, 7) +
           "</Node><Node name=\"GradeLabelContainer\">" + Nodes("GradeLevelLabel{0}", 0, 7) +
           "</Node><Node name=\"PlayerStarContainer\">" + StarRow() + "</Node></Node>";
}

/// "11100" for stars 1 to 3 of five.
std::string Shown(Handle<Node> root, std::string_view format, int first, int last) {
    std::string shown;
    for (int index = first; index <= last; ++index) {
        // Find must succeed for each number in the range, so first and last have to match what
        // Nodes built for that prefab.
        shown += root->Find(Format(format, index))->ActiveSelf() ? '1' : '0';
    }
    return shown;
}

TEST(PlayerCardWidgets, StarsLightUpToTheirCountOverTheirBackgrounds) {
    const Handle<Node> root = ParsePrefab(Stars())->Instantiate();
    PlayerStarContainer stars(root);
    struct Case {
        int total;
        int shown;
        const char* lit;
        const char* backgrounds;
    };
    // The last case goes out of range on both sides: a total of 9 still lights just the five
    // backgrounds there are, and -2 stars light none.
    for (const Case& c :
         {Case{5, 3, "11100", "11111"}, Case{0, 0, "00000", "00000"}, Case{9, -2, "00000", "11111"}}) {
        stars.Refresh(c.total, c.shown);
        EXPECT_EQ(Shown(root, "EnableStarContainer/StarSprite{0}", 1, 5), c.lit) << c.total << "/" << c.shown;
        EXPECT_EQ(Shown(root, "EnableStarContainer/StarBgSprite{0}", 1, 5), c.backgrounds) << c.total;
    }
}

TEST(PlayerCardWidgets, TheBadgeShowsItsGradeAndTheTopGradeFiveBackgrounds) {
    test::FillTable<PvpLeagueGradeConfigMgr>("ID|Grade|SubGrade|UpStar=1|TotalStar=0|GradeName|SubGradeName",
                                             {"1|1|1|5|0", "7|4|1|3|20", "9|7|1|5|40"});
    const Handle<Node> root = ParsePrefab(Badge())->Instantiate();
    PlayerGradeContainer badge(root);
    const auto sprites = [&] { return Shown(root, "GradeSpriteContainer/GradeLevelSprite{0}", 0, 7); };
    const auto lit = [&] {
        return Shown(root, "PlayerStarContainer/EnableStarContainer/StarSprite{0}", 1, 5);
    };
    const auto backgrounds = [&] {
        return Shown(root, "PlayerStarContainer/EnableStarContainer/StarBgSprite{0}", 1, 5);
    };

    // The table has no row 0, so the badge falls back to grade sprite 0 and hides its stars.
    badge.Refresh(0U);
    EXPECT_EQ(sprites(), "10000000");
    EXPECT_FALSE(root->Find("PlayerStarContainer")->ActiveSelf());
    // 7 is the row's ID, not a star count: that row has grade 4 and three stars to fill, hence
    // sprite 4 and three backgrounds.
    badge.Refresh(7U);
    EXPECT_EQ(sprites(), "00001000");
    EXPECT_EQ(Shown(root, "GradeLabelContainer/GradeLevelLabel{0}", 0, 7), "00001000");
    EXPECT_EQ(lit(), "11100");
    EXPECT_EQ(backgrounds(), "11100");

    // With a star count given, the lit stars follow it, while the backgrounds follow the row: 2
    // lit of 5.
    badge.Refresh(PvpLeagueGradeConfigMgr::Instance().GetConfig(9), 2);
    EXPECT_EQ(sprites(), "00000001");
    EXPECT_EQ(lit(), "11000");
    EXPECT_EQ(backgrounds(), "11111");
    badge.Refresh(PvpLeagueGradeConfigMgr::Instance().GetConfig(1), 0);
    EXPECT_EQ(lit(), "00000");
    EXPECT_EQ(backgrounds(), "11111");
}

}  // namespace
}  // namespace wm
