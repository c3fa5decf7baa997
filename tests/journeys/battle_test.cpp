/*
 * Fights wild battles through the real battle windows, with wins, losses, a catch, items,
 * switches, flight and auto fight. Most journeys enter with a command through Meet, while one
 * walks until an encounter; rounds are then played by tapping a control and watching until the
 * game asks for something again. The state of a battle is read from the fight room, which exists
 * during the battle, so pets are inspected before the result is left. Afterwards the world must be
 * back as it was, with its windows, walking and normal time scale.
 */
#include "activities/events/rank_reward_mgr.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "engine/base/clock.h"
#include "items/item_mgr.h"
#include "pets/items/pet_item_use_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/server/session.h"
#include "support/game/journey.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

constexpr char kFirstSkill[] = "FightUI/SkillContainer/Skill1";
constexpr char kSecondSkill[] = "FightUI/SkillContainer/Skill2";
constexpr char kLeaveResult[] = "FightResultUI/NextButton";
constexpr char kLeaveLevelUp[] = "FightFinishChangePetlvUI/NextButton";

/// Names the file of the role that a restarted journey goes on with.

constexpr std::uint32_t kLanternSeed = 100000;
constexpr std::uint32_t kPepperPuff = 100140;

/// None of these names a pet, place or side that is in the battle.
constexpr std::uint64_t kStrangerId = 424242;
// Serves as a place on the field, a place in the bag and a side, and lies outside the battle in
// each role.
constexpr std::uint32_t kNowhere = 9;

/// A stray result: a skill of a pet that is not on the field, a switch to an empty place and a flight of a
/// side that does not exist.
MSG::FightCommandResultSync NonsenseResults() {
    // Apart from its places and its pet id the result is complete, with a skill and a loss of 10
    // hit points. If it were applied to a real pet, the hit points compared later would differ.
    const auto skill = MakeRef<MSG::FightCommandResult>();
    skill->campType = 1;
    skill->command = MakeRef<MSG::FightCommand>();
    skill->command->fightPosIndex = skill->command->targetFightPosIndex = kNowhere;
    skill->skillResult = MakeRef<MSG::FightSkillResult>();
    skill->skillResult->performanceSkillId = 1015;
    skill->skillResult->resultInfo = {MakeRef<MSG::FightSkillResultInfo>()};
    skill->skillResult->resultInfo[0]->petId = kStrangerId;
    skill->skillResult->resultInfo[0]->changeHpValue = -10;

    const auto change = MakeRef<MSG::FightCommandResult>();
    change->campType = 1;
    change->changeResult = MakeRef<MSG::FightChangePetResult>();
    // Marked as a success, so the switch cannot be passed over as a failed one. Place 1 is real
    // and is the one OwnPet reads; the bag place is what does not exist.
    change->changeResult->isSuccess = true;
    change->changeResult->posmap = MakeRef<MSG::FightPosMapBagPos>();
    change->changeResult->posmap->fightPos = 1;
    change->changeResult->posmap->bagPos = kNowhere;

    const auto flight = MakeRef<MSG::FightCommandResult>();
    flight->campType = kNowhere;
    flight->runAwayResult = MakeRef<MSG::FightRunAwayResult>();
    flight->runAwayResult->isRunAwaySuccess = true;

    MSG::FightCommandResultSync results;
    results.commendResults = {skill, change, flight};
    return results;
}

/// A successor that is not in the team, brought in by a choice that nobody was asked for.
MSG::FightPetDeathChooseRes NonsenseChoice() {
    MSG::FightPetDeathChooseRes choice;
    choice.campType = 1;
    choice.posmap = MakeRef<MSG::FightPosMapBagPos>();
    choice.posmap->fightPos = choice.posmap->bagPos = kNowhere;
    choice.petChangeInfo = MakeRef<MSG::FightPetChangeInfo>();
    choice.petChangeInfo->changeHpTypeInfo = {MakeRef<MSG::FightPetChangeHPTypeInfo>()};
    choice.petChangeInfo->changeHpTypeInfo[0]->petId = kStrangerId;
    choice.petChangeInfo->changeHpTypeInfo[0]->changeHpValue = -10;
    return choice;
}

Vec3 PlayerPosition() {
    return PlayerMgr::Instance().GetPlayerObject()->GetPosition();
}

// Looks up whoever stands at place 1 now, so after a switch the same call gives the successor. It
// needs a fight room: call it after Meet and before the result is left.
Ref<PetInfo> OwnPet() {
    return FightMgr::Instance().GetFightRoom()->GetPlayerCamp()->GetPetInfoByFightPos(1);
}

Ref<PetInfo> WildPet() {
    return FightMgr::Instance().GetFightRoom()->GetEnemyCamp()->GetPetInfoByFightPos(1);
}

// Holds the steps the battle journeys share. A typical run is Meet, then RepeatSkill, which calls
// WatchRound after each tap, then LeaveResult. Battles that end without a result window go through
// WaitForWorld instead.
class BattleJourney : public test::Journey {
protected:
    /// `wild` is a species and its level.
    void Meet(std::string_view wild) {
        Gm(Format("fight {0}", wild));
        WaitFor(kFirstSkill);
    }

    /// Steps through the show of a command, up to whatever asks the player next.
    void WatchRound() {
        // The controls of the finished turn must go first. Without this wait, the skill button
        // still on the screen would pass for the next turn and the round would count as over at
        // once.
        WaitUntilGone("FightUI/MiddleRightContainer");
        WaitUntil("the end of the round", [this] {
            return IsShown("FightUI/ItemContainer") || IsShown(kFirstSkill) ||
                   IsShown("FightPetDeathSelectUI") || IsShown("FightCatchPetUI") || HasResult();
        });
        Settle();
    }

    // A level gained in the battle can put its own window up in place of the usual result, so
    // either one counts.
    bool HasResult() const { return IsShown(kLeaveResult) || IsShown(kLeaveLevelUp); }

    // Stops when the skill button is not offered after a round: at a result, but also when a
    // fainted pet has to be replaced. It does not tell a win from a loss, so callers check that
    // themselves. If the button is not shown at the start, nothing is tapped.
    void RepeatSkill(const char* skill) {
        while (IsShown(skill)) {
            Tap(skill);
            WatchRound();
        }
    }

    void LeaveResult() {
        LeaveBattle();
        ExpectTheWorld();
    }

    // For endings such as flight, where there is no result to tap away: the battle ends by itself
    // and the loading screen follows.
    void WaitForWorld() {
        WaitUntil("the world", [] { return !FightMgr::Instance().IsInFight(); });
        WaitUntilGone("LoadingUI");
        ExpectTheWorld();
    }

    void ExpectTheWorld() {
        WaitFor("WalkJoystick");
        EXPECT_FALSE(IsShown("FightUI"));
        EXPECT_FALSE(IsShown("FightInfoUI"));
        EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
        // A speed chosen in battle must not carry over into the world.
        EXPECT_EQ(Time::TimeScale(), 1);
    }

    // Each picture comes after its pause, so eight pictures at 0.7 seconds cover 5.6 seconds.
    // Numbering starts at 1.
    void Film(std::string_view name, int pictures, float seconds) {
        for (int picture = 1; picture <= pictures; ++picture) {
            RunFor(seconds);
            Shot(Format("{0}_{1}", name, picture));
        }
    }
};

TEST_F(BattleJourney, WildBattle) {
    EnterWorld();
    const std::uint32_t expBefore = PetMgr::Instance().GetTeamPetInfo(1)->exp;
    Gm("scene 2 -15 6.5");
    // The command puts the player at x = -15; passing -14 shows that the move has happened, with
    // some room for inexact positions.
    WaitUntil("the meadow", [] { return PlayerPosition().x < -14; });
    WaitUntilGone("LoadingUI");
    WaitFor("WalkJoystick");
    PaceUntilEncounter();
    // Taken once the encounter has begun, this is the spot to which the battle must return the
    // player, to within half a unit.
    const Vec3 spot = PlayerPosition();
    Film("entrance", 8, 0.7F);
    WaitFor(kSecondSkill);

    const char* wildHp = "FightInfoContainer2/HpContainer/NumberLabel";
    const std::string unhurt = TextOf(wildHp);
    Tap(kSecondSkill);
    WaitForText("Cinder Flick!");
    Film("skill", 3, 0.2F);
    WaitUntil("falling hit points", [&] { return IsShown(wildHp) && TextOf(wildHp) != unhurt; });
    // The label now differs both from the text before the hit and from the pet's current numbers,
    // so it is caught while still counting. The show is therefore unfinished, and no finish may
    // have been reported yet.
    EXPECT_NE(TextOf(wildHp), Format("{0}/{1}", WildPet()->GetHP(), WildPet()->GetMaxHp()));
    EXPECT_EQ(Server().Wire().Count(MSG_FIGHT_COMMAND_PERFORMANCE_FINISHED), 0);
    Shot("hurt");
    WatchRound();
    RepeatSkill(kSecondSkill);
    EXPECT_TRUE(WildPet()->IsDeath());
    LeaveResult();

    // One finish is reported for each command, so the two counts meet once the last show is over.
    EXPECT_EQ(Server().Wire().Count(MSG_FIGHT_COMMAND_PERFORMANCE_FINISHED),
              Server().Wire().Count(MSG_FIGHT_USE_COMMAND));
    EXPECT_NE(PetMgr::Instance().GetTeamPetInfo(1)->exp, expBefore);
    EXPECT_LT(glm::distance(PlayerPosition(), spot), 0.5F);
    WaitFor("MainIconUI");
    RunFor(3);
}

TEST_F(BattleJourney, Catch) {
    constexpr std::uint32_t kSpecies = 10;
    const bool isRestart = RestoreSavedRole();
    EnterWorld();
    // A fresh role must not own the species, or the catch would prove nothing; a restored one
    // must, which is the whole check of the second pass.
    ASSERT_EQ(PetMgr::Instance().IsHavePetCfgId(kSpecies), isRestart);
    if (isRestart) {
        return;
    }
    const std::uint32_t seeds = ItemMgr::Instance().GetItemNumber(kLanternSeed);
    Meet(Format("{0} 2", kSpecies));
    Tap("FightUI/BagButton");
    WaitFor("FightBagUI");
    Tap("FightBagUI/BlurButton");
    WaitUntilGone("FightBagUI");

    std::uint32_t throws = 0;
    while (!IsShown("FightCatchPetUI")) {
        // A round can end with the item list open already. The ball button is tapped only when the
        // skills are shown; otherwise the seed can be picked straight away.
        if (IsShown(kFirstSkill)) {
            Tap("FightUI/BallButton");
        }
        WaitForText("Lantern Seed");
        TapText("Lantern Seed");
        // Counts the throw as well as filming the first. The total is needed later: from 20 seeds,
        // three throws must leave 17.
        if (++throws == 1) {
            Film("throw", 9, 0.5F);
        }
        WatchRound();
    }
    // Strollers have come to the village since the battle began.
    const auto& players = SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player);
    EXPECT_GT(players.size(), 1U);
    // The player's own figure is in this list too, so it must be hidden along with the strollers.
    EXPECT_FALSE(
        players.Values().Any([](const auto& player) { return player->GetSceneNode()->ActiveSelf(); }));
    EXPECT_EQ(TextOf("FightCatchPetUI/LvSprite/ContentLabel"), "2");
    Settle();
    Shot("caught");
    // The dex takes the catch result's place, and leaving it leaves the battle.
    Tap("FightCatchPetUI/PetDexButton");
    WaitFor("PetDexInfoUI/LeftContainer/PetInfoContainer/PetNameLabel");
    Settle();
    EXPECT_FALSE(IsShown("FightCatchPetUI"));
    Shot("dex_after_catch");
    Tap("PetDexInfoUI/BgContainer/BackButton");
    WaitUntil("the world", [] { return !FightMgr::Instance().IsInFight(); });
    WaitUntilGone("LoadingUI");
    ExpectTheWorld();
    EXPECT_FALSE(IsShown("FightCatchPetUI"));
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kLanternSeed), seeds - throws);
    ASSERT_TRUE(PetMgr::Instance().IsHavePetCfgId(kSpecies));
    EXPECT_EQ(RankRewardMgr::Instance().GetCatchPetNumber(), 1U)
        << "the catch counts in the running catch race";

    // The new friend joins the team, and the pet window shows it.
    const Ref<MSG::MsgPetInfo> caught = PetMgr::Instance().GetTeamPetInfo(2);
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->petCfgId, kSpecies);
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetTeamContainer/ScrollView/Grid/PetButton2");
    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    Settle();
    EXPECT_EQ(TextOf("PetNewUI/PetMainContainer/NameLabel"), PetTool::GetPetName(caught, false));
    Shot("caught_in_pet_window");
    Tap("PetNewUI/BackContainer/BackButton");
    WaitUntilGone("PetNewUI");
    // Runs this journey again on the saved role, so it stands last, after the catch has reached
    // the team.
    const test::Rerun run = RerunWithSavedRole();
    EXPECT_TRUE(run.hasPassed) << run.report;
}

// Spends its turns on commands other than skills: an item, a switch and a flight, in one battle.
TEST_F(BattleJourney, BattleTurns) {
    EnterWorld();
    Gm("addpet 7 5");
    Gm(Format("additem {0} 1", kPepperPuff));
    Meet("1 3");
    Tap("FightUI/BagButton");
    WaitFor("FightBagUI");
    Tap("FightBagUI/TabButton3");
    Tap("FightBagUI/UseButton");
    WaitForText("Cindlamb gains Attack");
    WatchRound();
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kPepperPuff), 0U);
    EXPECT_TRUE(IsShown("PetAttrStateContainer1/AttackState"));

    Tap("FightUI/MiddleRightContainer/PetButton");
    WaitFor("FightUI/PetButton1");
    Tap("FightUI/PetButton1");
    WaitFor("FightPetSwitchUI");
    Tap("FightPetSwitchUI/SwitchButton");
    WaitForText("Your turn, Brookle");
    WatchRound();
    EXPECT_EQ(TextOf("FightInfoContainer1/PetNameLabel"), "Brookle");

    Tap("FightUI/RunAwayButton");
    WaitForText("slip away");
    WaitForWorld();
}

TEST_F(BattleJourney, BattleTurns_APotionGoesToTheChosenPet) {
    EnterWorld();
    Meet("1 3");
    // A potion is for a pet that has been hurt.
    Tap(kFirstSkill);
    WatchRound();
    // Without a loss of hit points the potion would have no use, so the journey stops here instead
    // of failing later in the windows.
    ASSERT_LT(OwnPet()->GetHP(), OwnPet()->GetMaxHp());
    const int commands = Server().Wire().Count(MSG_FIGHT_USE_COMMAND);
    Tap("FightUI/BagButton");
    WaitFor("FightBagUI");
    Tap("FightBagUI/TabButton1");
    Tap("FightBagUI/UseButton");
    WaitFor("PetItemUseUI/PetWidget1");
    Tap("PetItemUseUI/PetWidget1");
    Shot("battle_choose_pet");
    Tap("PetItemUseUI/OKButton");
    WatchRound();
    // Opening the bag and choosing a pet send nothing by themselves; the confirmed potion is the
    // one command added.
    EXPECT_EQ(Server().Wire().Count(MSG_FIGHT_USE_COMMAND), commands + 1);
    EXPECT_FALSE(PetItemUseUI::Instance().IsVisible());
}

TEST_F(BattleJourney, BattleTurns_NonsenseIsSkipped) {
    EnterWorld();
    Meet("1 2");
    const std::string wildHp = Format("{0}/{1}", WildPet()->GetHP(), WildPet()->GetMaxHp());
    // Both messages leave the server while the client waits for the player's command. The client
    // must still play the stray results to an end and report one finish.
    Server().WithSession([](sandbox::Session& session) {
        session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, NonsenseResults());
        session.Send(MSG_FIGHT_PET_DEATH_CHOOSE_RES, NonsenseChoice());
    });
    WaitUntil("the stray show's end",
              [this] { return Server().Wire().Count(MSG_FIGHT_COMMAND_PERFORMANCE_FINISHED) == 1; });
    Settle();
    EXPECT_EQ(Format("{0}/{1}", WildPet()->GetHP(), WildPet()->GetMaxHp()), wildHp);
    EXPECT_EQ(OwnPet()->GetBagIndex(), 1U);

    // The battle must go on to a normal win, which shows that the nonsense did not block the
    // controls.
    RepeatSkill(kSecondSkill);
    EXPECT_TRUE(WildPet()->IsDeath());
    LeaveResult();
}

TEST_F(BattleJourney, BattleTurns_FaintChooseAndLose) {
    EnterWorld();
    Gm("addpet 7 5");
    Meet("5 40");
    // The loop ends when the first pet faints, because the choice of a successor replaces the
    // skills. After the switch, OwnPet is the pet from bag place 2, and the second loop ends in
    // the defeat.
    RepeatSkill(kFirstSkill);
    EXPECT_TRUE(OwnPet()->IsDeath());
    Tap("FightPetDeathSelectUI/SwitchButton");
    WaitFor(kFirstSkill);
    EXPECT_EQ(OwnPet()->GetBagIndex(), 2U);

    RepeatSkill(kFirstSkill);
    EXPECT_TRUE(IsShown("FightResultUI/FailedContainer"));
    LeaveResult();
}

TEST_F(BattleJourney, BattleTurns_ALossLeadsToThePetWindow) {
    EnterWorld();
    Meet("5 40");
    RepeatSkill(kFirstSkill);
    WaitUntil("the result", [this] { return HasResult(); });
    // A level-up window may stand before the defeat even in a lost battle, and it has to be left
    // first.
    if (IsShown(kLeaveLevelUp)) {
        Tap(kLeaveLevelUp);
    }
    WaitFor("FailedContainer/PetStarButton");
    RunFor(1);
    Tap("FailedContainer/PetStarButton");
    WaitUntil("the world", [] { return !FightMgr::Instance().IsInFight(); });
    WaitFor("PetNewUI");
    EXPECT_FALSE(IsShown("FightResultUI"));
    Shot("loss_pet_window");
}

// A full team against a wild pet far above it: the battle takes many turns and outlasts one wait.
TEST_F(BattleJourney, BattleTurns_ALongBattleIsFoughtToItsEnd) {
    constexpr int kTeamSize = 6;
    EnterWorld();
    // Counting from 1 adds five pets, which with the role's own make a team of six.
    for (int pet = 1; pet < kTeamSize; ++pet) {
        Gm("addpet 4 3");
    }
    Meet("16 9");
    const double start = Time::Now();
    FightUntilTheResult();
    // A battle shorter than one wait would not show that FightUntilTheResult keeps going past it,
    // so its length is checked too.
    EXPECT_GT(Time::Now() - start, kPatienceSeconds);
    LeaveResult();
}

TEST_F(BattleJourney, BattleTurns_AutoFightAtSpeed) {
    EnterWorld();
    Meet("1 4");
    const float usualSpeed = Time::TimeScale();
    Tap("FightUI/SpeedButton");
    EXPECT_GT(Time::TimeScale(), usualSpeed);
    Tap("FightUI/AutoButton");
    LeaveResult();
    EXPECT_GT(Server().Wire().Count(MSG_FIGHT_USE_COMMAND), 1);

    // The speed is kept, and this win brings a level.
    Meet("1 4");
    // The speed button is not tapped in this battle; the faster scale comes from the choice made
    // in the first one, although the world between them ran at 1.
    EXPECT_GT(Time::TimeScale(), usualSpeed);
    Tap("FightUI/AutoButton");
    WaitFor(kLeaveLevelUp);
    LeaveResult();
    EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(1)->level, 6U);
}

}  // namespace
}  // namespace wm
