/*
 * Checks the windows that interrupt or end a battle: bag, pet switch, waiting and faint choice,
 * then catch, level-up and result. The first tests need no scene and work on numbers alone: the
 * experience fill, the boss percentage and the damage text. The others enter a wild battle, may
 * change its room type, and hand the windows finish messages built by the fixture.
 * FightResultUI::ShowUI is the usual way in; for a pet levelled on the field the level-up window
 * comes first, and its button leads on to the result. Buttons held by a refused command are freed
 * by the next command result.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/ball/vk_ball_info.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/room/pet_info.h"
#include "battle/ui/bag/fight_bag_ui.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_waiting_ui.h"
#include "battle/ui/results/consortia_boss_success_ui.h"
#include "battle/ui/results/exp_fill.h"
#include "battle/ui/results/fight_catch_pet_ui.h"
#include "battle/ui/results/fight_finish_change_petlv_ui.h"
#include "battle/ui/results/fight_result_ui.h"
#include "battle/ui/switch/fight_pet_death_select_ui.h"
#include "battle/ui/switch/fight_pet_switch_ui.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "support/game/battle_test.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

// The curve has 101 entries of 100, at indexes 0 to 100, so level 101 lies past its end and a
// share is the points divided by 100.
const List<std::uint32_t> kCurve(101, 100);
constexpr std::uint32_t kSampleBallId = 100000;

TEST(ExpFill, ReachesItsEndAtAnyFrameRate) {
    // From level 10 with 90 points to level 12 with 25 is 10 + 100 + 25 = 135 points. At 357 a
    // second, a frame of a third takes 119, crosses both levels at once and has to count 2; at a
    // sixtieth the same way takes 27 frames. The levels and the final share must come out alike.
    for (const float frame : {1.0F / 3, 1.0F / 30, 1.0F / 60}) {
        ExpFill fill(kCurve, {10, 90}, {12, 25});
        EXPECT_EQ(fill.Speed(), 357);
        int levels = 0;
        // The limit of two seconds keeps a fill that does not end from hanging the test.
        for (float time = 0; time < 2 && !fill.IsDone(); time += frame) {
            levels += fill.Advance(frame);
        }
        EXPECT_TRUE(fill.IsDone());
        EXPECT_EQ(levels, 2);
        EXPECT_FLOAT_EQ(fill.Share(), 0.25F);
    }
}

// 357 a second is 5.95 in a sixtieth: the bar takes whole points only.
TEST(ExpFill, GrowsByWholePointsEachFrame) {
    ExpFill fill(kCurve, {10, 0}, {10, 50});
    fill.Advance(1.0F / 60);
    EXPECT_FLOAT_EQ(fill.Share(), 0.05F);
    // The 0.95 cut off in the first frame is not carried over: two frames give 5 + 5 = 10 points,
    // where a kept remainder would give 11.
    fill.Advance(1.0F / 60);
    EXPECT_FLOAT_EQ(fill.Share(), 0.10F);
}

TEST(ExpFill, EndsWhateverTheTableOrTheServerSays) {
    // Each fill is copied out of the list, whose elements are const, because Advance changes it.
    // The cases are an empty curve, a target past the end of the curve, a target below the start,
    // and far more points than a level holds.
    for (ExpFill fill : {ExpFill({}, {5, 0}, {7, 3}), ExpFill(kCurve, {100, 0}, {101, 5}),
                         ExpFill(kCurve, {9, 0}, {4, 50}), ExpFill(kCurve, {5, 0}, {5, 4000000000})}) {
        // At the 357 a second seen above, one second could not cover 4000000000 points, so a fill
        // that is done here does not walk through whatever it is given. That number is also beyond
        // a signed 32-bit integer.
        fill.Advance(1);
        EXPECT_TRUE(fill.IsDone());
    }
}

TEST(ConsortiaBossSuccess, PercentRoundsHalvesToEvenAndDamageKeepsSevenDigits) {
    // The halves show the rule: 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62, each to
    // its even neighbour. A maximum of 0 gives 0 instead of a division by zero.
    const struct {
        std::uint32_t current;
        std::uint32_t maximum;
        int percent;
    } cases[] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {1, 3, 33}, {500, 500, 100}, {0, 500, 0}, {7, 0, 0}};
    for (const auto& [current, maximum, percent] : cases) {
        EXPECT_EQ(ConsortiaBossSuccessUI::RemainingPercent(current, maximum), percent)
            << current << "/" << maximum;
    }
    EXPECT_EQ(ConsortiaBossSuccessUI::DamageText(12345), "12345");
    EXPECT_EQ(ConsortiaBossSuccessUI::DamageText(9999999), "9999999");
    // Up to seven digits print whole. With nine, 1.23456789 is rounded to seven significant digits
    // and takes an exponent, so the last digits of such a damage are not shown.
    EXPECT_EQ(ConsortiaBossSuccessUI::DamageText(123456789), "1.234568E+08");
}

class BattleResultsGallery : public test::BattleTest {
protected:
    void Enter(eFightRoomType type = eFightRoomType::eFRT_FieldPet) {
        // Only wild battles have a sample scene, so the kind changes after the entrance.
        EnterBattle();
        // This has to follow EnterBattle, which brings in the message written to here.
        FightMgr::Instance().GetFightBein()->roomType = static_cast<std::uint32_t>(type);
    }

    static Ref<MSG::MsgPetInfo> SamplePet() {
        const auto pet = MakeRef<MSG::MsgPetInfo>();
        pet->petObjId = pet->petCfgId = pet->star = pet->sex = pet->charactersticType = 1;
        pet->level = 17;
        pet->individualValue = {31, 12, 20, 7, 25, 18};
        pet->intimacyLv = 1;
        pet->effortValue = pet->intimacyAttrValue = {0, 0, 0, 0, 0, 0};
        // individualValue must be filled before this loop, which adds one training entry for each
        // of its six values.
        for (int stat = 0; stat < pet->individualValue.Count(); ++stat) {
            pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
        }
        return pet;
    }

    static Ref<MSG::FightFinished> Finish(ePlayerFightResult result) {
        const auto finished = MakeRef<MSG::FightFinished>();
        finished->fightResult = static_cast<std::uint32_t>(result);
        finished->finishedRwd = MakeRef<MSG::MsgFightFinishReward>();
        finished->finishedRwd->gold = 120;
        // The victory test looks for this 40 in the experience label, so the two have to change
        // together.
        finished->finishedRwd->getExp = 40;
        return finished;
    }

    void PutInTeam(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t slot) {
        // The sync carries this pet alone. The level-up tests send it before they enter the
        // battle, so the pet is known by the time a finish message names it.
        MSG::MsgTeamPetSync pets;
        pets.teamPetInfos = {MakeRef<MSG::MsgTeamPetInfo>()};
        pets.teamPetInfos[0]->posIndex = slot;
        pets.teamPetInfos[0]->petInfo = pet;
        Receive(MSG_PET_TEAM_INFO_SYNC, pets);
    }

    // A guild boss won, the pet `petId` from level 5 to 7. This player has no storage, and is warned of it.
    Ref<MSG::FightFinished> LevelUpAfterABossFight(std::uint64_t petId) {
        Enter(eFightRoomType::eFRT_ConsortiaBoss);
        // The warning is closed here, or it would stay open with the windows under test.
        MessageBoxUI::Instance().SetVisible(false);
        const Ref<MSG::FightFinished> finished = Finish(ePlayerFightResult::ePFR_Win);
        finished->bossInfo = MakeRef<MSG::MsgFightBossInfo>();
        // The experience fields are left unset; a test that wants the bar to stop part of the way
        // into level 7 sets toExp itself.
        finished->petChangeLvInfo = MakeRef<MSG::MsgFightFinishedPetChangeLvInfo>();
        finished->petChangeLvInfo->petId = petId;
        finished->petChangeLvInfo->fromLv = 5;
        finished->petChangeLvInfo->toLv = 7;
        return finished;
    }
};

TEST_F(BattleResultsGallery, Bag) {
    Enter();
    MSG::MsgItemSync bag;
    // The ids belong to different tabs and are not in order, so the window has to pick out what
    // each tab shows.
    for (const std::uint32_t itemId : {100100, 100105, 100104, 100120, 100122, 100130, 100000}) {
        bag.itemInfo.push_back(MakeRef<MSG::MsgItemInfo>());
        bag.itemInfo.back()->itemId = itemId;
        bag.itemInfo.back()->overlap = 3;
    }
    Receive(MSG_ITEM_SYNC, bag);
    Show<FightBagUI>();
    EXPECT_TRUE(Shows("Mint Sip"));
    EXPECT_FALSE(Shows("Deep Breath"));
    EXPECT_FALSE(Shows("Clover Salve"));
    Shot("battle_bag");

    Tap("FightBagUI/TabButton2");
    EXPECT_TRUE(Shows("Clover Salve"));
    EXPECT_TRUE(Shows("Nettle Broth"));
    // An empty tab shows its empty cells alone.
    Tap("FightBagUI/TabButton3");
    EXPECT_FALSE(IsShown("FightBagUI/ItemDesContainer"));
    EXPECT_FALSE(Shows("You carry nothing of this kind."));
    // The grid can also hold cells that are switched off, so only the active ones are counted.
    const List<Handle<Node>> cells =
        Find("BagScrollView/Grid")->Children().FindAll([](const Handle<Node>& cell) {
            return cell->ActiveSelf();
        });
    // The count is checked first because all_of is true for an empty list as well.
    EXPECT_EQ(cells.Count(), 16);
    EXPECT_TRUE(std::ranges::all_of(cells, [](const Handle<Node>& cell) { return cell->Name() == "Empty"; }));
    Shot("battle_bag_empty");
}

// A refused tap holds its button as a sent request does, until the next command result.
TEST_F(BattleResultsGallery, ARefusedTapHoldsItsButtonUntilTheNextCommandResult) {
    Enter(eFightRoomType::eFRT_Arena);
    MSG::MsgItemSync bag;
    bag.itemInfo = {MakeRef<MSG::MsgItemInfo>()};
    bag.itemInfo[0]->itemId = 100100;
    bag.itemInfo[0]->overlap = 3;
    Receive(MSG_ITEM_SYNC, bag);
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // The fainted pet gives the switch window its reason to refuse, as the arena does for the bag.
    room->GetPetByPetId(2)->AddHp(-1000);
    // The way to open a window is kept as a call because each one is opened twice: once to be
    // refused and once after the result has come.
    const struct {
        BaseUI& window;
        std::function<void()> show;
        const char* button;
        const char* reason;
    } cases[] = {
        {FightBagUI::Instance(), [] { FightBagUI::Instance().SetVisible(true); }, "FightBagUI/UseButton",
         "Items can't be used in the arena."},
        {FightPetSwitchUI::Instance(),
         [room] { FightPetSwitchUI::Instance().Show({}, room->GetPetByPetId(2)); },
         "FightPetSwitchUI/SwitchButton", "has fainted and cannot fight."},
    };
    for (const auto& refusal : cases) {
        refusal.show();
        Settle();
        Tap(refusal.button);
        // The reason may take some frames to appear, so the test waits for it. The button stays in
        // view all the while but does not respond.
        EXPECT_TRUE(RunUntil([&] { return Shows(refusal.reason); })) << refusal.button;
        EXPECT_TRUE(IsShown(refusal.button)) << refusal.button;
        EXPECT_FALSE(Find(refusal.button)->Get<Button>()->IsInteractable()) << refusal.button;
        refusal.window.SetVisible(false);
    }
    // One result frees both buttons, although both windows are closed when it comes. The release
    // therefore cannot depend on a window being open.
    Receive(MSG_FIGHT_COMMAND_RESULT_SYNC, MSG::FightCommandResultSync());
    for (const auto& refusal : cases) {
        refusal.show();
        Settle();
        EXPECT_TRUE(Find(refusal.button)->Get<Button>()->IsInteractable()) << refusal.button;
        refusal.window.SetVisible(false);
    }
}

TEST_F(BattleResultsGallery, ChoosingAPet) {
    Enter();
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    FightPetSwitchUI::Instance().Show({}, room->GetPetByPetId(2));
    Settle();
    Shot("battle_pet_switch");
    Tap("FightPetSwitchUI/CancelButton");

    // With pet 1 out of hit points the choice falls on pet 2, which the window marks as selected
    // below.
    room->GetPetByPetId(1)->AddHp(-1000);
    const FightPetDeathSelectUI& choice = FightPetDeathSelectUI::Instance();
    const FightWaitingUI& waiting = FightWaitingUI::Instance();
    // The waiting window opens first, and the player's own choice then has to close it. In the
    // other order the check that it is gone would prove nothing.
    FightMgr::Instance().GetFightModule<FightWaitingModule>()->OnWatingDeathChooseAction();
    Settle();
    EXPECT_TRUE(waiting.IsVisible());
    Shot("battle_waiting");

    FightMgr::Instance().OnSelectDeathPetAction();
    Settle();
    EXPECT_FALSE(waiting.IsVisible());
    EXPECT_TRUE(IsShown("FightPetDeathSelectUI/PetWidget2/SelectedSprite"));
    Shot("battle_pet_death_choice");
    Tap("FightPetDeathSelectUI/SwitchButton");
    EXPECT_FALSE(choice.IsVisible());
}

TEST_F(BattleResultsGallery, TheFaintChoiceListStartsAtItsTopEachTime) {
    Enter();
    FightPetDeathSelectUI& choice = FightPetDeathSelectUI::Instance();
    choice.Show();
    Settle();
    const Handle<Node> list = Find("FightPetDeathSelectUI/PetContainer/PetScrollView");
    const Vec3 top = list->LocalPosition();
    list->Get<ScrollView>()->MoveRelative(Vec2(0, 120));
    // If the list had not moved, the last check would pass without showing anything, so the test
    // stops here in that case.
    ASSERT_NE(list->LocalPosition(), top);
    choice.SetVisible(false);
    Settle();

    choice.Show();
    Settle();
    EXPECT_EQ(list->LocalPosition(), top);
}

// The panel follows its list entry wherever that is, and grows by one row for each skill.
TEST_F(BattleResultsGallery, TheSwitchPanelSitsBesideItsEntryAndFitsItsSkills) {
    Enter();
    const Ref<PetInfo> pet = FightMgr::Instance().GetFightRoom()->GetPetByPetId(2);
    for (const float entry : {-400.0F, 0.0F, 420.0F}) {
        FightPetSwitchUI::Instance().Show({0, entry, 0}, pet);
        Settle();
        const Handle<Node> panel = Find("FightPetSwitchUI/Container");
        // This is a height, not a count: what the background has beyond its fixed 485. Two rows,
        // for example, give 485 + 150 = 635; with the entry at 420 the panel then stands at 420 +
        // 150 - 300 = 270 and the buttons at -150 - 180 = -330.
        const float skills = Find("FightPetSwitchUI/BgContainer/BgSprite")->Get<Sprite>()->Height() - 485;
        EXPECT_EQ(std::fmod(skills, 75.0F), 0) << entry;
        // Zero would also pass the check for whole rows, so a panel without any row is caught
        // here.
        EXPECT_GT(skills, 0) << entry;
        EXPECT_EQ(panel->LocalPosition().y, entry + skills - 300) << entry;
        for (const char* button : {"FightPetSwitchUI/SwitchButton", "FightPetSwitchUI/CancelButton"}) {
            EXPECT_EQ(Find(button)->LocalPosition().y, -skills - 180) << button;
        }
        FightPetSwitchUI::Instance().SetVisible(false);
    }
}

TEST_F(BattleResultsGallery, CatchLeadsToTheRewards) {
    Enter(eFightRoomType::eFRT_Forest);
    FightUI::Instance().SetVisible(true);
    const auto balls = FightMgr::Instance().GetFightRoom()->GetRoomModule<FightVKBallRoomModule>();
    const Ref<VKBallInfo> thrown = balls->CreateVKBallInfo(kSampleBallId, false);
    ASSERT_TRUE(thrown);
    // The ball is set before the catch window opens, so the later check shows that the window
    // leaves it with the module instead of clearing it.
    balls->SetThrowBallInfo(thrown);
    FightCatchPetUI::Instance().RefreshUI(SamplePet(), Finish(ePlayerFightResult::ePFR_CatchPet));
    Settle();
    EXPECT_TRUE(FightUI::Instance().IsVisible()) << "the catch window lies over the battle window";
    EXPECT_EQ(balls->GetVKBallInfo(), thrown) << "the thrown ball stays for the battle's end";
    EXPECT_EQ(TextOf("FightCatchPetUI/LvSprite/ContentLabel"), "17");
    Shot("battle_catch");

    // In the forest this button leads to the tower part of the result.
    Tap("FightCatchPetUI/NextButton");
    RunFor(1);
    EXPECT_TRUE(IsShown("FightResultUI/TowerContainer"));
    Shot("battle_result_tower");
}

TEST_F(BattleResultsGallery, VictoryHoldsThePlayerUntilItsStarsAreOut) {
    Enter();
    const Ref<MSG::FightFinished> finished = Finish(ePlayerFightResult::ePFR_Win);
    // With two stars, StarSprite2 has to come on and StarSprite3 has to stay off.
    finished->starNumber = 2;
    FightResultUI::Instance().ShowUI(finished);
    Settle();
    // This tap comes while the stars are still on their way and has to do nothing. The same tap a
    // second later closes the window.
    Tap("FightResultUI/NextButton");
    EXPECT_TRUE(FightResultUI::Instance().IsVisible());
    EXPECT_TRUE(IsShown("NPCContainer/StarSprite2"));
    EXPECT_FALSE(IsShown("NPCContainer/StarSprite3"));
    EXPECT_EQ(TextOf("NPCContainer/PlayerInfoContainer/ExpLabel"), "40");

    RunFor(1);
    Shot("battle_result_victory");
    Tap("FightResultUI/NextButton");
    EXPECT_FALSE(FightResultUI::Instance().IsVisible());
}

// The NPC part springs its list to where the list begins and the tower part places it there; every reward
// must still lie wholly inside its clip.
TEST_F(BattleResultsGallery, AVictorysRewardsLieWithinTheirList) {
    struct Case {
        eFightRoomType room;
        const char* part;
        Vec3 viewAt;
    };
    for (const Case& each : {Case{eFightRoomType::eFRT_FieldPet, "NPCContainer", {-14, -125, 0}},
                             Case{eFightRoomType::eFRT_RuneTower, "TowerContainer", {0, -125, 0}}}) {
        SCOPED_TRACE(each.part);
        // Each pass enters a battle again, because the room type picks the part of the window. The
        // window is closed at the end of a pass so that the next ShowUI opens it anew.
        Enter(each.room);
        FightResultUI::Instance().ShowUI(Finish(ePlayerFightResult::ePFR_Win));
        RunFor(1);
        const Handle<Node> view = Find(Format("{0}/RewardContainer/Scroll View", each.part));
        EXPECT_EQ(view->LocalPosition(), each.viewAt);
        const List<Handle<Node>> cells = view->Find("Grid")->Children().FindAll(
            [](const Handle<Node>& cell) { return cell->ActiveSelf(); });
        // Without any cell the loop below would check nothing and still pass.
        ASSERT_FALSE(cells.empty());
        for (const Handle<Node>& cell : cells) {
            const Handle<Widget> widget = cell->Get<Widget>();
            // The visible rect is what the clip leaves of the whole one, so equal rects mean that
            // no edge of the cell is cut off.
            EXPECT_EQ(widget->VisibleRect(), widget->WorldRect()) << "cell " << cell->Name();
        }
        FightResultUI::Instance().SetVisible(false);
    }
}

TEST_F(BattleResultsGallery, AnNpcVictoryWithMorePetsThanRowsLeavesTheRowsAsTheyWere) {
    Enter(eFightRoomType::eFRT_Npc);
    const auto victory = [&](const List<std::uint64_t>& petIds) {
        const Ref<MSG::FightFinished> finished = Finish(ePlayerFightResult::ePFR_Win);
        finished->starNumber = 3;
        for (const std::uint64_t petId : petIds) {
            const auto growth = MakeRef<MSG::MsgPetAddExpTotalInfo>();
            growth->petId = petId;
            growth->changeInfo = MakeRef<MSG::MsgPetAddExpInfo>();
            // Both levels are the same, so no pet rises and the victory is about the rows alone.
            growth->changeInfo->fromLv = growth->changeInfo->toLv = 5;
            finished->petAddExpInfo.push_back(growth);
        }
        FightResultUI::Instance().ShowUI(finished);
        Settle();
    };
    // One pet first leaves the window with row 1 on and the others off. The seven entries that
    // follow are more than the six rows, and they are passed over as a whole, not cut to six: rows
    // 2 to 6 stay off.
    victory({1});
    FightResultUI::Instance().SetVisible(false);
    Settle();
    victory({2, 2, 2, 2, 2, 2, 2});
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(IsShown(Format("NPCContainer/PetInfoContainer/PetButton{0}", row)), row == 1) << row;
    }
}

TEST_F(BattleResultsGallery, DefeatIsShownThoughTheLevelledPetIsUnknown) {
    Enter();
    const Ref<MSG::FightFinished> finished = Finish(ePlayerFightResult::ePFR_Lose);
    finished->petChangeLvInfo = MakeRef<MSG::MsgFightFinishedPetChangeLvInfo>();
    // No pet of this battle was given the id 77, so looking it up finds nothing. The defeat still
    // has to be shown, without waiting for a level-up.
    finished->petChangeLvInfo->petId = 77;
    FightResultUI::Instance().ShowUI(finished);
    RunFor(1);
    EXPECT_TRUE(IsShown("FightResultUI/FailedContainer"));
    Shot("battle_result_defeat");
}

TEST_F(BattleResultsGallery, LevelUpComesBeforeTheResult) {
    // The pet has to be in the team first, since the finish message names it by its id and carries
    // only its levels and experience.
    PutInTeam(SamplePet(), 1);
    const Ref<MSG::FightFinished> finished = LevelUpAfterABossFight(1);
    finished->petChangeLvInfo->toExp = 60;
    // The battle window shows the pet that fought last.
    Show<FightUI>().RefreshUI();
    FightResultUI::Instance().ShowUI(finished);
    // The level-up window comes after the bar of the battle window has run from level 5 to 7, so
    // the test waits for the window and not for a set time. The result stays hidden until the
    // button below is tapped.
    ASSERT_TRUE(RunUntil([] { return FightFinishChangePetlvUI::Instance().IsVisible(); }));
    Settle();
    EXPECT_FALSE(FightResultUI::Instance().IsVisible());
    EXPECT_EQ(TextOf("FightInfoContainer1/LvLabel/NumberLabel"), "7");
    Shot("battle_level_up");

    Tap("FightFinishChangePetlvUI/NextButton");
    RunFor(1);
    EXPECT_TRUE(IsShown("FightResultUI/FieldContainer"));
    Shot("battle_result_pets");
}

TEST_F(BattleResultsGallery, APetLevelledOffTheFieldGoesStraightToTheResult) {
    const Ref<MSG::MsgPetInfo> benched = SamplePet();
    // Id and slot are both 2: this pet is in the battle but not on the field, so the battle window
    // has no bar of its own to fill.
    benched->petObjId = 2;
    PutInTeam(benched, 2);
    const Ref<MSG::FightFinished> finished = LevelUpAfterABossFight(benched->petObjId);
    FightResultUI::Instance().ShowUI(finished);
    // No frame has run since ShowUI, so the result must be open by the time that call returns.
    EXPECT_TRUE(FightResultUI::Instance().IsVisible()) << "no fill, and no wait for one";
    ASSERT_TRUE(RunUntil([this] { return IsShown("FightResultUI/FieldContainer"); }));
    EXPECT_FALSE(FightFinishChangePetlvUI::Instance().IsVisible());
}

TEST_F(BattleResultsGallery, AGuildBossVictoryReportsTheDamageAndTheBossLeft) {
    Enter(eFightRoomType::eFRT_ConsortiaBoss);
    MessageBoxUI::Instance().SetVisible(false);
    const Ref<MSG::FightFinished> finished = Finish(ePlayerFightResult::ePFR_Win);
    finished->bossInfo = MakeRef<MSG::MsgFightBossInfo>();
    finished->bossInfo->damageValue = 48210;
    // 3 of 8 is 37.5 percent, which rounds to the even 38. The boss has hit points left, so the
    // part for a killed boss stays off.
    finished->bossInfo->bossCurHp = 3;
    finished->bossInfo->bossMaxHp = 8;
    FightResultUI::Instance().ShowUI(finished);
    ASSERT_TRUE(RunUntil([] { return FightResultUI::Instance().IsVisible(); }));
    Settle();
    EXPECT_EQ(TextOf("ConsortiaBossContainer/BossContainer/UnkillDamage/HarmLabel"), "48210");
    EXPECT_EQ(TextOf("ConsortiaBossContainer/BossContainer/UnkillDamage/Slider/HpNumLabel"), "38%");
    EXPECT_FALSE(IsShown("ConsortiaBossContainer/BossContainer/KillBody"));
    ShotAtEveryShape("battle_result_guild_boss");
}

}  // namespace
}  // namespace wm
