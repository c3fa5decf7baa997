/*
 * Runs the arena window, the formation window and the pet sort pop-up against hand-made server
 * messages inside a sandboxed game. The fixture's helpers deliver invites, a rival offer and the
 * pet teams, and the tests then tap rows or call the managers and look at the texts and nodes on
 * screen. Invites and rivals are delivered before the arena window opens, and the pet teams before
 * a formation is shown. Several tests deliver a second message to an open window to see what it
 * keeps and what it replaces.
 */
#include "battle/team/common_formation_ui.h"
#include "login/login_mgr.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/arena/arena_pet_sort_container.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

// Needs the sandbox because the pets of rivals and formations are built from its server object.
class ArenaWindow : public test::SandboxWindowTest {
protected:
    // The refresh wait defaults to 0 seconds, so tests that don't care about it can leave it out.
    void SyncInfo(std::uint32_t invites, std::uint32_t refreshLeft = 0) {
        MSG::MsgArenaInfoSync info;
        info.arenaInvite = invites;
        info.arenaPoint = 1180;
        info.leftAddRefreshTime = refreshLeft;
        Receive(MSG_ARENA_INFO_SYNC, info);
    }

    // Each pair holds a rival's name and whether the player has beaten that rival already. The
    // other values grow with the index, so rows can be told apart: the rival at index 2 gets user
    // id 102, level 14 and 1280 points.
    void OfferRivals(const List<std::pair<std::string, bool>>& rivals) {
        MSG::MsgArenaRefreshPlayerListRes offer;
        for (std::uint32_t index = 0; index < rivals.size(); ++index) {
            const auto rival = MakeRef<MSG::MsgArenaFightPlayerItem>();
            rival->userId = 100 + index;
            rival->index = index;
            rival->name = rivals[index].first;
            rival->isDeafeated = rivals[index].second;
            rival->lv = 12 + index;
            rival->arenaPoint = 1200 + 40 * index;
            rival->grade = 2 + index;
            rival->headImage = 1;
            // Three pets per rival, which is what the team pop-up test relies on when it looks for
            // PetButton3.
            for (const std::uint32_t species : {1u, 4u, 7u}) {
                rival->arenaPetInfos.push_back(sandbox::MakePet(server, species, 14));
            }
            offer.fightItems.push_back(rival);
        }
        Receive(MSG_ARENA_REFRESH_PLAYER_LIST_RES, offer);
    }

    /// Pets of species 1, 4 and 7 in the player's team, and the first two of them in the attack team.
    void SyncAttackTeam() {
        List<Ref<MSG::MsgPetInfo>> team;
        MSG::MsgArenaPetTeamSync arenaTeams;
        for (const std::uint32_t species : {1u, 4u, 7u}) {
            team.push_back(MakeTeamPet(50 + species, species, 18));
            // Species 7 stays in the player's team but out of the attack team. The formation test
            // needs such a species, one that no pet of the attack team has.
            if (species != 7) {
                arenaTeams.attackPetIds.push_back(team.back()->petObjId);
            }
        }
        // The pets are delivered before the arena team, which refers to them by id alone.
        ReceiveTeam(team);
        Receive(MSG_ARENA_PETTEAM_SYNC, arenaTeams);
    }

    // Rows are found by their position in the grid, counted from 0, which matches the order of the
    // offer.
    static Handle<Node> Row(int index) {
        return ArenaNewUI::Instance()
            .GetSceneNode()
            ->Find("RightContainer/FightContainer/FightScrollView/Grid")
            ->Child(index);
    }
};

using ArenaWindowGallery = ArenaWindow;

// Rows beyond a shorter offer keep what they showed; the server judges a challenge of a rival it no longer
// offers.
TEST_F(ArenaWindow, RowsFollowTheOfferAndSurplusRowsKeepTheirRival) {
    SyncInfo(5);
    OfferRivals({{"Bramble", false}, {"Wren", true}, {"Tamsin", false}});
    Show<ArenaNewUI>();
    EXPECT_TRUE(Shows("999+"));
    EXPECT_TRUE(Shows("5/5"));
    // Wren was offered as beaten, so the row shows its battle state in place of the fight button.
    EXPECT_TRUE(Row(1)->Find("BattleState")->ActiveSelf());
    EXPECT_FALSE(Row(1)->Find("FightButton")->ActiveSelf());

    // One rival now replaces three: row 0 takes the new name, while rows 1 and 2 stay visible with
    // their old content.
    OfferRivals({{"Osric", false}});
    Settle();
    EXPECT_TRUE(Shows("Osric"));
    EXPECT_TRUE(Row(1)->ActiveSelf());
    EXPECT_TRUE(Row(2)->ActiveSelf());
    EXPECT_TRUE(Shows("Tamsin"));
}

// The brackets look like label markup. They must appear literally, or players could style their
// names in other players' windows.
TEST_F(ArenaWindow, ARivalsNameIsShownAsWritten) {
    SyncInfo(5);
    OfferRivals({{"[b]Bramble[/b]", false}});
    Show<ArenaNewUI>();
    EXPECT_TRUE(Shows("[b]Bramble[/b]"));
}

// A rival's team pops up on a plain plate: a title ribbon with no title on it reads as a word gone missing.
TEST_F(ArenaWindow, ARivalsTeamPopsUpWithoutAnEmptyRibbon) {
    SyncInfo(5);
    OfferRivals({{"Bramble", false}});
    Show<ArenaNewUI>();
    Tap(Row(0)->Find("HeadBgSprite/ExpandButton"));
    RunFor(0.5F);
    const Handle<Node> popup =
        ArenaNewUI::Instance().GetSceneNode()->Find("RightContainer/ProxyPlayerPetContainer");
    ASSERT_TRUE(popup->ActiveInHierarchy());
    // The ribbon node must be absent altogether, not merely hidden.
    EXPECT_FALSE(popup->Find("Plate/TitleSprite"));
    EXPECT_TRUE(popup->Find("PetContainer/PetButton3")->ActiveInHierarchy());
}

TEST_F(ArenaWindow, AChallengeNeedsAnInviteAndSurvivesADisconnect) {
    // With no invites the tap must end in a hint.
    SyncInfo(0);
    OfferRivals({{"Bramble", false}});
    Show<ArenaNewUI>();
    Tap(Row(0)->Find("FightButton"));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("No invites left. Wait for one, or buy more."));

    // The window stays open without arena info until the next sync.
    LoginMgr::Instance().OnDisConnecAction();
    // Both the refresh and the one-second tick are run after the disconnect, since each may read
    // the arena info that is gone by then. The count must still show 0/5.
    ArenaNewUI::Instance().Refresh(false);
    ArenaNewUI::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
    EXPECT_TRUE(Shows("0/5"));
}

TEST_F(ArenaWindow, ARefusedChallengeSaysWhyAndLeavesTheWindowOpen) {
    SyncInfo(5);
    OfferRivals({{"Bramble", false}});
    Show<ArenaNewUI>();
    // Code 2 has a text of its own. Code 9 has none, so the message key itself is shown.
    const struct {
        std::uint32_t errorCode;
        const char* hint;
    } kRefusals[] = {{2, "That rival is gone; ask for new ones."}, {9, "ArenaNewUI_FightFail_9"}};
    for (const auto& refusal : kRefusals) {
        MSG::MsgArenaFightRes reply;
        reply.errorCode = refusal.errorCode;
        Receive(MSG_ARENA_FIGHT_RES, reply);
        RunFor(0.5F);
        EXPECT_TRUE(Shows(refusal.hint)) << refusal.errorCode;
        EXPECT_TRUE(ArenaNewUI::Instance().IsVisible());
    }
    // Claims the one error logged for the missing text and checks that it was logged exactly once.
    EXPECT_EQ(test::ExpectError("ArenaNewUI_FightFail_9"), 1) << "a code with no text";
}

// A bare open before any team was handed over logs nothing and leaves it closed; later ones edit the last
// team.
TEST_F(ArenaWindow, TheFormationOpensOnlyOnceItHasATeam) {
    CommonFormationUI& formation = CommonFormationUI::Instance();
    // No team has been handed over at this point, so the request to show must have no effect.
    formation.SetVisible(true);
    Settle();
    EXPECT_FALSE(formation.IsVisible());

    SyncAttackTeam();
    ArenaMgr::Instance().ShowFormation(ePlayerArenaPetTeamType::ePAPTT_Attack);
    Settle();
    // Closing and reopening without ShowFormation proves that the window remembers the team it was
    // last given.
    formation.SetVisible(false);
    Settle();
    formation.SetVisible(true);
    Settle();
    EXPECT_TRUE(formation.IsVisible());
}

TEST_F(ArenaWindow, TheAttackTeamTakesOnePetOfASpeciesAndOnlyTodaysKinds) {
    SyncAttackTeam();
    MSG::MsgArenaPetAttrRes rule;
    // All seven weekdays get the same kinds, so the outcome doesn't depend on the day the test
    // runs.
    for (std::uint32_t day = 0; day < 7; ++day) {
        const auto entry = MakeRef<MSG::MsgArenaWeekDayPetAttr>();
        entry->weekDay = day;
        entry->petAttr = {10, 12};
        rule.dayPetAttr.push_back(entry);
    }
    Receive(MSG_ARENA_PETATTR_RES, rule);
    // Opens the formation of the given team and adds a fresh pet through the same object the
    // window uses, then waits for a hint to appear.
    const auto tryAdding = [this](ePlayerArenaPetTeamType team, std::uint32_t species) {
        ArenaMgr::Instance().ShowFormation(team);
        Settle();
        const auto pet = sandbox::MakePet(server, species, 10);
        // The id, 904 for species 4, differs from the 54 of the team's own pet. A refusal can
        // therefore come from the species alone, not from a repeated id.
        pet->petObjId = 900 + species;
        CommonFormationUI::Instance().GetFormationInfo()->AddPet(pet);
        RunFor(0.5F);
    };

    tryAdding(ePlayerArenaPetTeamType::ePAPTT_Attack, 4);
    EXPECT_TRUE(Shows("A pet of this species is in the team already."));
    // Species 7 isn't in the attack team, so it passes the species check and is stopped by today's
    // kinds.
    tryAdding(ePlayerArenaPetTeamType::ePAPTT_Attack, 7);
    EXPECT_TRUE(Shows("Today the arena admits other kinds of pets."));
    CommonFormationUI::Instance().SetVisible(false);
    // Gives the previous hint time to disappear; otherwise the check for its absence below would
    // find the old one.
    RunFor(3);
    // The same pet goes to the defence team, which the daily rule must not restrict.
    tryAdding(ePlayerArenaPetTeamType::ePAPTT_Defend, 7);
    EXPECT_FALSE(Shows("Today the arena admits"));
}

// Two identical sets of buttons are built, one with a handler and one without, to compare how the
// pop-up behaves in each case.
TEST_F(ArenaWindow, TheSortPopUpPassesOnANewOrderOnlyAndNeedsAHandler) {
    const Handle<Node> popups = Build(R"(<Node>
        <Node name="Sorted">
            <Button name="SortButton1" sprite="cell" size="100 80" at="-120 0"/>
            <Button name="SortButton2" sprite="cell" size="100 80"/>
            <Button name="SortButton3" sprite="cell" size="100 80" at="120 0"/>
        </Node>
        <Node name="Unsorted" at="0 -200">
            <Button name="SortButton1" sprite="cell" size="100 80" at="-120 0"/>
            <Button name="SortButton2" sprite="cell" size="100 80"/>
            <Button name="SortButton3" sprite="cell" size="100 80" at="120 0"/>
        </Node>
    </Node>)");
    // Declared before the pop-up because the handler writes to it by reference.
    List<eArenaSortType> chosen;
    ArenaPetSortContainer sorted(
        popups->Find("Sorted"), Action<eArenaSortType>([&](eArenaSortType type) { chosen.push_back(type); }));
    ArenaPetSortContainer unsorted(popups->Find("Unsorted"), {});

    // The second button stands for the level order, which a new pop-up starts with. Choosing it
    // again closes the pop-up without calling the handler.
    Tap(popups->Find("Sorted/SortButton2"));
    EXPECT_TRUE(chosen.empty()) << "the order shown already";
    EXPECT_FALSE(popups->Find("Sorted")->ActiveSelf());
    // The pop-up hid itself after the last tap and must be shown again before another button can
    // be tapped.
    sorted.SetVisible(true);
    Tap(popups->Find("Sorted/SortButton3"));
    EXPECT_EQ(chosen, List<eArenaSortType>({eArenaSortType::eAST_Star}));
    EXPECT_EQ(sorted.GetSortType(), eArenaSortType::eAST_Star);
    EXPECT_FALSE(popups->Find("Sorted")->ActiveSelf());

    // Without a handler the tap changes nothing: the pop-up stays open and the order stays at
    // level.
    Tap(popups->Find("Unsorted/SortButton3"));
    EXPECT_TRUE(popups->Find("Unsorted")->ActiveSelf());
    EXPECT_EQ(unsorted.GetSortType(), eArenaSortType::eAST_Level);
}

TEST_F(ArenaWindowGallery, Arena) {
    SyncInfo(4, 75);
    SyncAttackTeam();
    OfferRivals({{"Bramble", false}, {"Wren", true}, {"Tamsin", false}});
    Show<ArenaNewUI>();
    // The one-second tick is sent by hand so that the time labels are up to date before the
    // pictures are taken.
    ArenaNewUI::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
    Settle();
    ShotAtEveryShape("arena");
}

}  // namespace
}  // namespace wm
