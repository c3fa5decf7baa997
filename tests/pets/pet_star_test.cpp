/*
 * Checks the star page in two ways. The gallery tests play against the sandbox server: they tap
 * the star-up button, count the requests on the wire and look at the light and sprites that follow
 * the reply. Some of them edit the client's or the server's record directly to reach states that
 * play would take long to reach. The parameterised test needs no server and draws single grades on
 * a small hand-built panel.
 */
#include <vector>

#include "engine/gui/sprite.h"
#include "pets/growth/star/star_panel_widget.h"
#include "pets/growth_tab_test.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "sandbox/features/pets.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

/// The star page over the first Cindlamb, with the upgrades open and star shards in the bag.
class PetStarGallery : public test::GrowthTabTest {
protected:
    // The ten items given here are what the page shows as "10/1", the amount held over the amount
    // needed.
    PetStarGallery() : GrowthTabTest({"openfunc 1", "openfunc 8", "additem 42020 10"}) {}

    // Counts the requests that reached the wire, which tells a star-up refused by the client from
    // one that was sent.
    int StarUps() { return server.Wire().Count(MSG_PET_TEAM_UPGRATE_STAR_REQ); }
};

TEST_F(PetStarGallery, AStarUpIsRefusedWithoutGoldAndThenPlaysItsStep) {
    Open(ePetUITabType::ePUITT_Star);
    ASSERT_TRUE(IsShown("StarContainer/DownContainer/UpStarButton"));
    EXPECT_EQ(TextOf("StarContainer/DownContainer/RwdItemWidget1/NumberLabel"), "10/1");
    ShotAtEveryShape("pet_star");

    // Currency 1 is gold. With none left the client must refuse by itself, so no request may be
    // counted.
    Gm("setcurrency 1 0");
    TapAndSync("StarContainer/DownContainer/UpStarButton");
    EXPECT_TRUE(Shows("You don't have enough gold."));
    EXPECT_EQ(StarUps(), 0);

    Gm("setcurrency 1 5000");
    // A tapped button stays disabled for this long; a second tap made sooner would do nothing.
    RunFor(UILogicToolMgr::MAX_BUTTON_DISABLED_TIME);
    TapAndSync("StarContainer/DownContainer/UpStarButton");
    EXPECT_EQ(StarUps(), 1);
    EXPECT_EQ(Shown()->subStar, 1U);
    EXPECT_TRUE(IsShown("StarContainer/DownContainer/UpStarButton")) << "the reply brings it back";
    EXPECT_TRUE(Find("CenterContainer/StarSprite6/UI_PetStarLight")->ActiveSelf())
        << "the first sub-star lights up";
    // The light comes on first while the sprite still has its old picture. The new one is in place
    // by the time two more seconds have run.
    EXPECT_EQ(Get<Sprite>("CenterContainer/StarSprite6")->SpriteName(), "SX_huizhu");
    RunFor(2);
    EXPECT_EQ(Get<Sprite>("CenterContainer/StarSprite6")->SpriteName(), "SX_baizhu");

    Tap("StarContainer/TopContainer/NumButton");
    EXPECT_TRUE(IsShown("StarContainer/NumBgContainer"));
    ShotAtEveryShape("pet_star_values");
}

TEST_F(PetStarGallery, OnlyAReplyThatFollowsTheShownPetsNewRecordPlaysTheStep) {
    Gm("addpet 7 12");
    Open(ePetUITabType::ePUITT_Star);
    // The handle is kept for the whole test, so the checks read the same light after each reply.
    const Handle<Node> light = Find("PetContainer/StarContainer")->FindByName("UI_PetStarLight");
    Receive(MSG_PET_TEAM_UPGRATE_STAR_RES, MSG::MsgPetTeamUpgrateStarRes());
    EXPECT_FALSE(light->ActiveSelf()) << "no star-up was sent";

    // The server's pet is too young for its next step, so the reply comes with no new record.
    server.WithSession([](sandbox::Session& session) {
        // This changes the server's copy and sends it, so both sides agree on the sub-star before
        // the step is tried.
        const auto pet = sandbox::PetInPlace(session, 1, 1);
        pet->subStar = 2;
        sandbox::SendPet(session, pet->petObjId);
    });
    Settle(server);
    // Only the client's copy is raised to level 8. The client therefore sends the request, while
    // the server still sees the lower level and leaves the record as it was.
    Shown()->level = 8;
    TapAndSync("StarContainer/DownContainer/UpStarButton");
    EXPECT_EQ(StarUps(), 1);
    EXPECT_FALSE(light->ActiveSelf()) << "a reply before the record";

    // The pending step belongs to the first pet; the second's page records none.
    SelectSlot(2);
    Receive(MSG_PET_TEAM_UPGRATE_STAR_RES, MSG::MsgPetTeamUpgrateStarRes());
    EXPECT_FALSE(light->ActiveSelf()) << "a reply after another pet was chosen";
    // Confirms that the second pet really was on show, as otherwise the dark light above would
    // prove nothing.
    EXPECT_EQ(Shown()->petCfgId, 7U);
}

TEST_F(PetStarGallery, HigherGradesTakeTheirTiersColourAndTheTopHidesTheCosts) {
    Gm("addpet 4 60");
    // The client's record is edited in place before the page opens, so no star-up has to be played
    // to reach this grade.
    const auto pet = PetMgr::Instance().GetTeamPetInfo(2);
    pet->star = 7;
    pet->subStar = 2;
    Open(ePetUITabType::ePUITT_Star);
    SelectSlot(2);
    EXPECT_EQ(Get<Sprite>("TopContainer/BackSprite/StarSprite1")->SpriteName(), "XXXG_lv1");
    EXPECT_EQ(Get<Sprite>("CenterContainer/StarSprite6")->SpriteName(), "SX_lvzhu") << "three of four lit";
    ShotAtEveryShape("pet_star_green");

    pet->star = 8;
    pet->subStar = 0;
    // Changing the record raises no event, so the slot is selected again to make the page redraw.
    SelectSlot(2);
    EXPECT_FALSE(IsShown("StarContainer/DownContainer"));
    Tap("StarContainer/TopContainer/NumButton");
    // At the top there is no next grade to compare with, so the value before and the value after
    // are the same.
    EXPECT_EQ(TextOf("AttrTitleLabel1/FromLabel"), TextOf("AttrTitleLabel1/ToLabel"));
}

/// The panel by itself: which sprites a grade lights.
struct PanelCase {
    // The grade given to Refresh. maxSubStar decides how many outer positions are shown.
    std::uint32_t mainStar, subStar, maxSubStar;
    // Expected sprite names of the first and the sixth main star and of the sprite in the middle
    // of the sub-stars.
    std::string_view firstMain, lastMain, centre;
    // Positions from 1 to 6 that must be active; the centre, number 0, is not among them.
    std::vector<int> shownSubStars;
};

class StarPanel : public test::WindowTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(StarPanel, DrawsTheGrade) {
    const PanelCase& grade = GetParam();
    // The widget finds its sprites by name, so the tree needs six numbered sprites under Main, and
    // under Sub the same six plus StarSprite0.
    Build(R"(<Panel>
      <Node name="Main"><Sprite name="StarSprite1"/><Sprite name="StarSprite2"/><Sprite name="StarSprite3"/>
        <Sprite name="StarSprite4"/><Sprite name="StarSprite5"/><Sprite name="StarSprite6"/></Node>
      <Node name="Sub"><Sprite name="StarSprite0"/><Sprite name="StarSprite1"/><Sprite name="StarSprite2"/>
        <Sprite name="StarSprite3"/><Sprite name="StarSprite4"/><Sprite name="StarSprite5"/><Sprite name="StarSprite6"/></Node>
    </Panel>)");
    StarPanelWidget panel(Find("Main"), Find("Sub"));
    panel.Refresh(grade.mainStar, grade.subStar, grade.maxSubStar);
    EXPECT_EQ(Get<Sprite>("Main/StarSprite1")->SpriteName(), grade.firstMain);
    EXPECT_EQ(Get<Sprite>("Main/StarSprite6")->SpriteName(), grade.lastMain);
    EXPECT_EQ(Get<Sprite>("Sub/StarSprite0")->SpriteName(), grade.centre);
    std::vector<int> shown;
    for (int position = 1; position <= StarPanelWidget::kStars; ++position) {
        if (Find(Format("Sub/StarSprite{0}", position))->ActiveSelf()) {
            shown.push_back(position);
        }
    }
    EXPECT_EQ(shown, grade.shownSubStars);
}

// Six main stars fill one tier: 6 lights the whole row, while 7 begins the next colour with only
// its first star lit. A maximum of 2 shows three outer positions, 3 shows four and 5 shows six; 7
// still shows six, and 0 shows none. Grades 0 and 40 try the ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Grades, StarPanel,
    testing::Values(PanelCase{7, 0, 2, "XXXG_lv1", "SX_lvkong", "SX_lvkong", {2, 4, 6}},
                    PanelCase{3, 1, 3, "XXXG_hui1", "SX_baikong", "SX_baikong", {2, 3, 5, 6}},
                    PanelCase{6, 6, 5, "XXXG_hui1", "XXXG_hui1", "XXXG_hui1", {1, 2, 3, 4, 5, 6}},
                    PanelCase{1, 0, 0, "XXXG_hui1", "SX_baikong", "SX_baikong", {}},
                    PanelCase{30, 2, 2, "XXXG_huang1", "XXXG_huang1", "SX_chengkong", {2, 4, 6}},
                    PanelCase{40, 2, 2, "XXXG_huang1", "SX_chengkong", "SX_chengkong", {2, 4, 6}},
                    PanelCase{0, 0, 7, "SX_baikong", "SX_baikong", "SX_baikong", {1, 2, 3, 4, 5, 6}}));

}  // namespace
}  // namespace wm
