/*
 * Drives the formation page, the page before the next fight and the list of layers, with pets and
 * run state made up by the test. GivePets and SyncRun feed the client the messages that a server
 * would send, and the tests then tap cells and buttons and read back labels, sprites and hints.
 * Pet ids follow from the place in the list that a test gives, so a test can name a pet as 500
 * plus its index. What was chosen is read from the battle request that the window would send, not
 * from the icons.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "config/const_value_config.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/train_challenge_embattle_container.h"
#include "pvp/expedition/train_challenge_three_ui.h"
#include "pvp/expedition/train_challenge_two_ui.h"
#include "pvp/expedition/train_challenge_ui.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/tables.h"
#include "support/log_check.h"

namespace wm {
namespace {

constexpr char kEmbattle[] = "TrainChallengeUI/EmbattleContainer/";
constexpr char kPetGrid[] = "TrainChallengeUI/EmbattleContainer/LeftContainer/NewScrollView/Grid";
// Fourteen different species, so the rule of one pet per species does not interfere in tests about
// something else. GiveDistinctPets indexes this array, so its count must not exceed 14.
constexpr std::uint32_t kSpecies[] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 2, 5};
constexpr std::uint64_t kFirstPetId = 500;

/// The player's pets: the first six in the team, the rest in the storage, with ids from 500 up.
class ExpeditionTeam : public test::SandboxWindowTest {
protected:
    // Index 0 becomes pet 500 at team position 1. Index 6 becomes pet 506 and, as 6 - 5 = 1, takes
    // the first storage position. Both messages are sent even when the storage is empty.
    void GivePets(const List<std::pair<std::uint32_t, std::uint32_t>>& speciesAndLevels) {
        MSG::MsgTeamPetSync team;
        MSG::MsgBagPetSync storage;
        for (int place = 0; place < speciesAndLevels.Count(); ++place) {
            const auto [species, level] = speciesAndLevels[place];
            const Ref<MSG::MsgPetInfo> pet = sandbox::MakePet(server, species, level);
            pet->petObjId = kFirstPetId + place;
            pet->level = level;
            if (place < 6) {
                team.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
                team.teamPetInfos.back()->posIndex = place + 1;
                team.teamPetInfos.back()->petInfo = pet;
            } else {
                storage.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
                storage.bagPetInfos.back()->posIndex = place - 5;
                storage.bagPetInfos.back()->petInfo = pet;
            }
        }
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
        Receive(MSG_PET_BAG_INFO_SYNC, storage);
    }

    void GiveDistinctPets(int count) {
        List<std::pair<std::uint32_t, std::uint32_t>> pets;
        for (int place = 0; place < count; ++place) {
            pets.push_back({kSpecies[place], 20});
        }
        GivePets(pets);
    }

    // The hit points belong to pets 500, 501 and so on, whoever is in the team; a listed pet that
    // is not in the team is a backup. With team {500, 501} and hit points {50, 40, 0, 30}, the
    // backups are 502, which has fainted, and 503.
    void SyncRun(std::uint32_t curLevel, const List<std::uint64_t>& team,
                 const List<std::uint32_t>& hitPoints) {
        MSG::MsgExpeditionInfoSync info;
        info.timePeriod = 1;
        info.diffculty = 1;
        info.curLevel = curLevel;
        Receive(MSG_EXPEDITION_INFO_SYNC, info);
        MSG::MsgExpeditionPetDataSync data;
        data.petTeamId = team;
        for (int place = 0; place < hitPoints.Count(); ++place) {
            data.petData.push_back(MakeRef<MSG::MsgExpeditionPetData>());
            data.petData.back()->petId = kFirstPetId + place;
            data.petData.back()->curHp = hitPoints[place];
        }
        Receive(MSG_EXPEDITION_PETDATA_SYNC, data);
    }

    void OpenFormation() {
        TrainChallengeUI::Instance().ShowUI(TrainChallengeUI::kEmbattleTab);
        Settle();
    }

    /// The grid's cells in the order that it lays them out.
    List<Handle<Node>> Cells() {
        List<Handle<Node>> cells;
        const Handle<Node> grid = Find(kPetGrid);
        for (int index = 0; index < grid->ChildCount(); ++index) {
            // Inactive cells are skipped, so the indexes that tests use count only the cells in
            // view.
            if (grid->Child(index)->ActiveSelf()) {
                cells.push_back(grid->Child(index));
            }
        }
        // Child order need not be the order on screen, so the names are sorted here as text.
        cells.Sort(
            [](const Handle<Node>& left, const Handle<Node>& right) { return left->Name() < right->Name(); });
        return cells;
    }

    /// Cells from `first` up to, not including, `end`.
    void TapCells(int first, int end) {
        // The cells are read once, before the first tap. An index therefore keeps meaning the same
        // node even if a tap changes the names or the order.
        const List<Handle<Node>> cells = Cells();
        for (int index = first; index < end; ++index) {
            Tap(cells[index]);
            Settle();
        }
    }

    /// The pets of a group, read the way the start request reads them.
    static List<std::uint64_t> Group(std::uint32_t group) {
        const MSG::MsgExpeditionBattleReq request = TrainChallengeUI::Instance().GetBattlePackage();
        return group == 0 ? request.petTeamId : request.backupPetId;
    }

    // Waits up to a second for the text, then lets four more pass so that the hint can go before
    // the next one is looked for.
    void ExpectHint(std::string_view text) {
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Shows(text)); }, 1)) << text;
        RunFor(4);
    }
};

using ExpeditionTeamGallery = ExpeditionTeam;

// Thirteen pets are six for the team, six for the backups and one too many. The first six taps
// fill the team, and the seventh lands in the backups and switches the tab.
TEST_F(ExpeditionTeam, ASeventhPetJoinsTheBackupsUntilTheyAreFull) {
    GiveDistinctPets(13);
    OpenFormation();
    TapCells(0, 7);
    EXPECT_EQ(Group(0).Count(), 6);
    EXPECT_EQ(Group(1).Count(), 1) << "the tab moved on to the backups";
    EXPECT_TRUE(IsShown(std::string(kEmbattle) + "RightContainer/PetContainer2"));
    EXPECT_TRUE(IsShown(std::string(kEmbattle) + "RightContainer/TabContainer/Tab2Button/YesSprite"));
    EXPECT_FALSE(IsShown(std::string(kEmbattle) + "RightContainer/TabContainer/Tab1Button/YesSprite"));
    EXPECT_EQ(TextOf(std::string(kEmbattle) + "RightContainer/PetNumLabel"), "1/6");
    // Six more taps: five bring the backups from one to six, and the last one draws the hint.
    TapCells(7, 13);
    EXPECT_EQ(Group(1).Count(), 6);
    ExpectHint("The backups are full.");
    EXPECT_EQ(TextOf(std::string(kEmbattle) + "RightContainer/PetNumLabel"), "6/6");
}

// A total of 4 is below the team's six places, so no place is left for backups. The total does not
// shorten the team: six pets still go in, and only the seventh tap is refused.
TEST_F(ExpeditionTeam, AnExpeditionOfNoMoreThanATeamTakesNoBackups) {
    test::FillTable<ConstValueConfigMgr>("ID|Value", {"ExpeditionPetTeam_TotalPetNumber|4"});
    // Other features read their constants from the table that this one replaces.
    test::AllowErrors("no config key");
    GiveDistinctPets(7);
    OpenFormation();
    EXPECT_FALSE(IsShown(std::string(kEmbattle) + "RightContainer/PetContainer2/Grid/PetButton1"));
    TapCells(0, 7);
    ExpectHint("The backups are full.");
    EXPECT_EQ(Group(0).Count(), 6);
    EXPECT_TRUE(Group(1).empty());
    EXPECT_EQ(TextOf(std::string(kEmbattle) + "RightContainer/PetNumLabel"), "0/0");
}

// Whichever pet of species 4 is tapped first gets in and the other is refused. With the pet of
// species 7, that makes two.
TEST_F(ExpeditionTeam, ASpeciesIsChosenOnceAcrossBothGroups) {
    GivePets({{4, 20}, {4, 21}, {7, 20}});
    OpenFormation();
    TapCells(0, 3);
    ExpectHint("A pet of that species is chosen already.");
    EXPECT_EQ(Group(0).Count(), 2);
}

TEST_F(ExpeditionTeam, APetOfTheOtherGroupIsMaskedAndStaysThere) {
    GiveDistinctPets(7);
    OpenFormation();
    TapCells(0, 7);
    Tap(std::string(kEmbattle) + "RightContainer/TabContainer/Tab1Button");
    Settle();
    // The seventh cell holds the only backup. With the team's tab open it is masked, and tapping
    // it neither removes it nor moves it to the team.
    const Handle<Node> backup = Cells()[6];
    EXPECT_TRUE(backup->Find("MaskSprite")->ActiveSelf());
    EXPECT_TRUE(backup->Find("MarkSprite")->ActiveSelf());
    Tap(backup);
    Settle();
    EXPECT_EQ(Group(1).Count(), 1);
    Tap(std::string(kEmbattle) + "RightContainer/PetContainer1/PetButton2");
    Settle();
    EXPECT_EQ(Group(0).Count(), 5) << "a team icon takes its pet out";
}

// The cells are named by their sort numbers and ordered as text, so a number of fewer digits need not come
// first: under the level sort, level 50 (500900050) comes before level 95 (50900005).
TEST_F(ExpeditionTeam, CellsOrderByTheTextOfTheirSortNumbers) {
    // The levels have one, two and three digits, so that text order and number order differ.
    // Between the two sort numbers above, the third character decides: 0 comes before 9.
    GivePets({{1, 9}, {4, 95}, {7, 50}, {10, 120}, {13, 100}});
    OpenFormation();
    // Reads the cells afresh on each call, so the same lambda serves before and after the change
    // of sort.
    const auto levels = [&] {
        List<std::string> shown;
        for (const Handle<Node>& cell : Cells()) {
            shown.push_back(cell->Find("LvLabel")->Get<Label>()->Text());
        }
        return shown;
    };
    EXPECT_EQ(levels(), (List<std::string>{"Lv120", "Lv50", "Lv95", "Lv100", "Lv9"}));
    Tap(std::string(kEmbattle) + "LeftContainer/ScreenButton");
    Tap(std::string(kEmbattle) + "LeftContainer/ScreenContainer/StarButton");
    Settle();
    EXPECT_EQ(levels(), (List<std::string>{"Lv120", "Lv100", "Lv95", "Lv50", "Lv9"}))
        << "one star, one length";
}

// The synced team fills the first group and the other pets of the run fill the second, including
// 502 with no hit points. Taps on the cells and on a team icon must change neither the team nor
// its count.
TEST_F(ExpeditionTeam, TheRunsOwnTeamIsShownReadOnly) {
    GiveDistinctPets(8);
    SyncRun(2, {kFirstPetId, kFirstPetId + 1}, {50, 40, 0, 30});
    TrainChallengeUI::Instance().ShowEmbattleUIWithExpeditionPetData();
    Settle();
    EXPECT_EQ(Group(0), (List<std::uint64_t>{kFirstPetId, kFirstPetId + 1}));
    EXPECT_EQ(Group(1), (List<std::uint64_t>{kFirstPetId + 2, kFirstPetId + 3}));
    EXPECT_FALSE(IsShown(std::string(kEmbattle) + "RightContainer/AffirmButton"));
    EXPECT_TRUE(IsShown(std::string(kEmbattle) + "RightContainer/ExplainLabel"));
    TapCells(0, 6);
    Tap(std::string(kEmbattle) + "RightContainer/PetContainer1/PetButton1");
    Settle();
    EXPECT_EQ(Group(0).Count(), 2);
    // In this view the back button closes the whole window. When the formation was opened as a
    // tab, it leads back to the main page, as the next test shows.
    Tap("TrainChallengeUI/BgContainer/BackButton2");
    Settle();
    EXPECT_FALSE(TrainChallengeUI::Instance().IsVisible());
}

// A request lost on the way must not leave the begin button dead.
TEST_F(ExpeditionTeam, TheBeginButtonWakesOnADisconnect) {
    GiveDistinctPets(2);
    // Built by hand because SyncRun would set a difficulty, and this test needs a state in which
    // no run has begun.
    MSG::MsgExpeditionInfoSync info;
    info.timePeriod = 1;
    Receive(MSG_EXPEDITION_INFO_SYNC, info);
    OpenFormation();
    // The begin button needs a team to send, so two pets are chosen first; the choice outlives the
    // return to the main page.
    TapCells(0, 2);
    Tap("TrainChallengeUI/BgContainer/BackButton2");
    Settle();
    ASSERT_TRUE(IsShown("TrainChallengeUI/MainContainer"));
    const Handle<Button> begin =
        Find("TrainChallengeUI/MainContainer/LeftContainer/BeginButton")->Get<Button>();
    Tap(begin->GetNode());
    Settle();
    EXPECT_FALSE(begin->IsInteractable());
    // No reply has arrived, so the disconnect alone has to make the button usable again.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(begin->IsInteractable());
}

// With 14 layers passed, the page announces layer 15. Pet 500 is fit and 501 has fainted in the
// team; among the backups 502 has fainted and 503 is fit. Each tap below meets one of these cases.
TEST_F(ExpeditionTeam, TeamRequestsGoOneAtATimeAndFaintedBackupsStayOut) {
    GiveDistinctPets(8);
    SyncRun(14, {kFirstPetId, kFirstPetId + 1}, {50, 0, 0, 30});
    TrainChallengeTwoUI::Instance().ShowUI(nullptr, nullptr);
    Settle();
    const std::string left = "TrainChallengeTwoUI/LeftContainer/";
    EXPECT_EQ(TextOf("TrainChallengeTwoUI/RightContainer/TopContainer/CustomsLabel"), "Layer 15");
    EXPECT_EQ(TextOf(left + "PetNumLabel1"), "2/6");
    EXPECT_EQ(TextOf(left + "PetNumLabel2"), "2/12");
    EXPECT_TRUE(IsShown(left + "PetContainer1/PetButton2/DyingSprite"));
    EXPECT_FALSE(IsShown(left + "PetContainer2/ScrollView/Grid/PetButton13")) << "past the expedition's pets";

    Tap(left + "PetContainer1/PetButton1");
    // Follows the first tap with nothing run in between, so the request to leave is still
    // unanswered and the second tap must be turned away.
    Tap(left + "PetContainer1/PetButton1");
    ExpectHint("That pet is already leaving the team.");
    Tap(left + "PetContainer2/ScrollView/Grid/PetButton1");
    ExpectHint("That pet has fainted.");
    Tap(left + "PetContainer2/ScrollView/Grid/PetButton2");
    Tap(left + "PetContainer2/ScrollView/Grid/PetButton2");
    ExpectHint("That pet is already joining the team.");

    // Pet 501 still stands in the team without hit points, and that alone is enough to hold back
    // the challenge.
    Tap("TrainChallengeTwoUI/RightContainer/DownContainer/ChallengeButton");
    ExpectHint("A pet of the team has fainted. Swap it for a backup.");
}

TEST_F(ExpeditionTeam, TheBackupListComesBackToItsTopWithEveryAnswer) {
    GiveDistinctPets(14);
    // Thirteen pets in the run less one in the team leave twelve backups, enough for a list that
    // scrolls.
    SyncRun(3, {500}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    TrainChallengeTwoUI::Instance().ShowUI(nullptr, nullptr);
    Settle();
    const Handle<Node> list = Find("TrainChallengeTwoUI/LeftContainer/PetContainer2/ScrollView");
    const Vec3 top = list->LocalPosition();
    list->Get<ScrollView>()->MoveRelative(Vec2(0, 120));
    // Without a real move first, the last check would pass even if the reply did nothing to the
    // list.
    ASSERT_NE(list->LocalPosition(), top);

    MSG::MsgExpeditionQuitTeamRes reply;
    reply.petId = 500;
    Receive(MSG_EXPEDITION_QUIT_TEAM_RES, reply);
    RunFor(2);
    EXPECT_EQ(list->LocalPosition(), top);
}

// The first backup is 506, which has fainted, yet the hint speaks of the full team: that check
// comes before the one for fainted pets. The team itself is fit, so the challenge goes ahead.
TEST_F(ExpeditionTeam, AFullTeamTurnsEveryBackupAwayFirst) {
    GiveDistinctPets(8);
    SyncRun(3, {500, 501, 502, 503, 504, 505}, {9, 9, 9, 9, 9, 9, 0, 9});
    // A count, not a flag, so that a callback run twice would fail the test.
    int confirmed = 0;
    TrainChallengeTwoUI::Instance().ShowUI([&] { ++confirmed; }, nullptr);
    Settle();
    Tap("TrainChallengeTwoUI/LeftContainer/PetContainer2/ScrollView/Grid/PetButton1");
    ExpectHint("The team is full.");
    Tap("TrainChallengeTwoUI/RightContainer/DownContainer/ChallengeButton");
    Settle();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(TrainChallengeTwoUI::Instance().IsVisible());
}

TEST_F(ExpeditionTeam, TheRunsLayersShowHowFarItHasCome) {
    GiveDistinctPets(3);
    // There is no run to show before any sync, so the call must leave the window closed and not
    // draw an empty list.
    TrainChallengeThreeUI::Instance().ShowUI();
    Settle();
    EXPECT_FALSE(TrainChallengeThreeUI::Instance().IsVisible()) << "before the first sync";
    SyncRun(4, {500, 501}, {20, 20, 20});
    TrainChallengeThreeUI::Instance().ShowUI();
    Settle();
    EXPECT_EQ(TextOf("TrainChallengeThreeUI/DownContainer/PlanNumLabel"), "4/15");
    EXPECT_TRUE(IsShown("TrainChallengeThreeUI/NewScrollView/Grid/04/ResultWinSprite"));
    // The troops button opens the formation in its read-only form, which the explaining label
    // gives away.
    Tap("TrainChallengeThreeUI/DownContainer/TroopsButton");
    Settle();
    EXPECT_TRUE(IsShown("TrainChallengeUI/EmbattleContainer/RightContainer/ExplainLabel"));
}

// The alias gives these screenshots a suite name of their own while they keep the same fixture.
// Eight taps put six pets in the team and two in the backups, so both groups have something to
// show.
TEST_F(ExpeditionTeamGallery, TeamWindows) {
    GiveDistinctPets(10);
    OpenFormation();
    TapCells(0, 8);
    ShotAtEveryShape("expedition_formation");
    // Each window is hidden before the next opens, so that the shots do not overlap.
    TrainChallengeUI::Instance().SetVisible(false);
    // Pet 502 has fainted in the team and 506 among the backups, so the picture shows the fainted
    // mark in both groups.
    SyncRun(4, {500, 501, 502, 503, 504}, {120, 80, 0, 60, 30, 90, 0, 45});
    TrainChallengeTwoUI::Instance().ShowUI(nullptr, nullptr);
    Settle();
    ShotAtEveryShape("expedition_next_fight");
    TrainChallengeTwoUI::Instance().SetVisible(false);
    TrainChallengeThreeUI::Instance().ShowUI();
    Settle();
    ShotAtEveryShape("expedition_layers");
}

}  // namespace
}  // namespace wm
