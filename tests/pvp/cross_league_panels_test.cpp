/*
 * Tests two panels of the cross-server league window, the player's record and the match panel,
 * without the window around them. Each test builds a small node tree from XML, hands its root to
 * the panel, delivers a server message and calls Refresh before reading the labels. The trees hold
 * just nodes the panels look up, so names and nesting must match the paths those panels use.
 */
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/scene/prefab_xml.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_serv_containers.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

// There are two nodes named Limit: one under RewardDetail that carries the slider, and one deep
// below InfoContainer that appears when the day's matches are used up. Keeping both lets the test
// tell which one the panel switches.
constexpr std::string_view kRecord = R"xml(
    <Node>
      <Node name="Record"><Node name="UIGrid">
        <Node name="BattleTimes"><Label name="Value"/></Node>
        <Node name="BattleRank"><Label name="Value"/></Node>
        <Node name="BattleWinrate"><Label name="Value"/></Node>
      </Node></Node>
      <Node name="RewardDetail">
        <Node name="Reward"><Label name="Value"/></Node>
        <Node name="Limit"><ProgressBar name="Slider"><Label name="Number"/></ProgressBar></Node>
      </Node>
      <Node name="ExtReward">
        <Node name="Notice"><Label name="NoticeLabel"/><Label name="FightNumLabel"/><Button name="NtButton"/></Node>
        <Node name="Item"><Sprite name="GiftButton"/><Label name="NumLabel"/></Node>
      </Node>
      <Node name="InfoContainer"><Node name="RecordContainer"><Node name="RewardDetail">
        <Node name="Limit"/>
      </Node></Node></Node>
    </Node>)xml";

constexpr std::string_view kMatch = R"xml(
    <Node><Label name="MatchValue"/><Label name="MatchRank"/><Button name="MatchButton"/></Node>)xml";

using CrossLeaguePanels = test::WindowTest;

TEST_F(CrossLeaguePanels, TheRecordCountsTodaysMatchesAgainstTheDailyNumber) {
    const Handle<Node> root = ParsePrefab(kRecord)->Instantiate();
    CrossServPvpRecordContainer record(root);
    // Pairs the matches fought today with what the panel should show: 5 of 10 leaves the counter
    // visible, while 10 of 10 clears it and shows the limit node.
    struct Case {
        std::uint32_t fought;
        bool limitShown;
        const char* condition;
    };
    // The sample counts ten matches a day and caps the day's points at 200.
    for (const Case& c : {Case{5, false, "Matches 5/10"}, Case{10, true, ""}}) {
        MSG::MsgCrossPvpLeagueInfoSync info;
        info.winNumber = 3;
        info.loseNumber = 1;
        info.todayFightCnt = c.fought;
        info.todayWinCrossPoint = 50;
        // An empty season interval is attached so that the message carries the object instead of a
        // null reference.
        info.leagueSeasonTime = MakeRef<MSG::MsgCrossServerLeagueTimeInterval>();
        Receive(MSG_CROSSPVPLEAGUE_INFO_SYNC, info);
        // The panel is built once and refreshed for each case, so the second pass also proves that
        // the text of the first is cleared.
        record.Refresh();
        // The limit node is looked up by its full path below the panel, not beside the slider.
        EXPECT_EQ(root->Find("InfoContainer/RecordContainer/RewardDetail/Limit")->ActiveSelf(), c.limitShown)
            << c.fought;
        // The node beside the slider stays active in both cases; hiding it would hide the progress
        // bar too.
        EXPECT_TRUE(root->Find("RewardDetail/Limit")->ActiveSelf()) << c.fought;
        EXPECT_EQ(root->Get<Label>("ExtReward/Notice/FightNumLabel")->Text(), c.condition) << c.fought;
    }
    EXPECT_EQ(root->Get<Label>("RewardDetail/Limit/Slider/Number")->Text(), "50/200");
    // 50 of at most 200 points fills a quarter of the bar.
    EXPECT_FLOAT_EQ(root->Get<ProgressBar>("RewardDetail/Limit/Slider")->Value(), 0.25F);
    EXPECT_EQ(root->Get<Label>("Record/UIGrid/BattleWinrate/Value")->Text(), "75%");
    // A cap of 0 can't be divided by; the bar then counts as full.
    EXPECT_FLOAT_EQ(CrossServPvpRecordContainer::LimitFill(30, 0), 1.0F);
}

TEST_F(CrossLeaguePanels, TheMatchPanelWritesItsPointsRightAfterTheirText) {
    const Handle<Node> root = ParsePrefab(kMatch)->Instantiate();
    CrossServPvpMiddleContainer match(root);
    MSG::MsgCrossPvpLeaguePlayerRankInfoSync rank;
    // The rank info is kept per mode, and the panel reads that of mode 1.
    rank.crossFightType = 1;
    rank.leaguePoint = 640;
    rank.crossRankIndex = 7;
    Receive(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, rank);
    match.Refresh();
    // The expected text is put together from the same message table the panel uses, so the test
    // checks that the number follows with nothing in between, whatever the wording.
    EXPECT_EQ(root->Get<Label>("MatchValue")->Text(),
              MsgCfgTool::GetMessage("CrossServPvpMiddleContainer_0") + "640");
    EXPECT_EQ(root->Get<Label>("MatchRank")->Text(), "7");
}

}  // namespace
}  // namespace wm
