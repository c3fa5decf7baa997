/*
 * Fights trainers in the arena, the league and the open world, and checks that power, rank and
 * points read the same wherever they are shown. The fixture reads the last battle's opening
 * message from the wire log to learn who fights on which side, and the tests compare that with the
 * teams picked in the windows. Health is noted before a bout and compared afterwards, which shows
 * whether wounds reached the role's own pets. The last test wins a battle for a pet one level
 * short of evolving and waits for its new form.
 */
#include <map>

#include "activities/daily/achievement_config.h"
#include "battle/fight_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/activity/achievement.pb.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "sandbox/server/wire_log.h"
#include "support/game/road_journey.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr char kFirstRival[] = "ArenaNewUI/FightScrollView/Grid/PlayerWidget/FightButton";
constexpr char kAffirm[] = "CommonFormationUI/RightContainer/AffirmButton";

class TeamBattleJourney : public test::RoadJourney {
protected:
    // Takes the client's own reckoning as the reference, then looks for the same number on the
    // HUD, in the rank window, in the rank list's reply and in the achievement progress. It starts
    // on the HUD with the new pets already asked for, and closes the rank window before it
    // returns.
    void ExpectOnePower();

    // Gives the latest battle in the log, so it is to be called once the new battle is on screen;
    // before that it would give an earlier one.
    Ref<MSG::FightBegin> Begun() { return Server().Wire().Last<MSG::FightBegin>(MSG_FIGHT_BEGIN); }

    /// The pets of the battle's camp whose owner is, or is not, the role.
    List<std::uint64_t> PetsOf(const MSG::FightBegin& begin, bool own) {
        // The order of the opening message is kept, so comparing with a picked team checks the
        // line-up's order as well as its members.
        List<std::uint64_t> pets;
        for (const Ref<MSG::FightPet>& pet : begin.fightPets) {
            // Comparing the two truth values lets one loop serve both sides: with own set it keeps
            // the role's pets, without it all the others.
            if ((pet->ownPlayerId == RoleId()) == own) {
                pets.push_back(pet->petObjId);
            }
        }
        return pets;
    }

    // The id comes from camp A of the last battle, so a battle must have begun and the role must
    // stand in that camp.
    std::uint64_t RoleId() { return Begun()->campAInfo->playerpos->id.front(); }

    /// The hit points of every pet of the role, by id.
    std::map<std::uint64_t, std::uint32_t> Health() {
        // Two of these maps are equal only if they hold the same pets with the same hit points, so
        // a lost or added pet shows up as well as a wound.
        std::map<std::uint64_t, std::uint32_t> health;
        for (const Ref<MSG::MsgPetInfo>& pet : PetMgr::Instance().GetAllPetInfo(true)) {
            health[pet->petObjId] = pet->hp;
        }
        return health;
    }

    /// A bout between trainers: no seed to throw, no bag, and the flag in place of flight.
    void ExpectABout() {
        // The skill button is waited for first; otherwise the two checks below would also hold
        // while the battle window is still missing.
        WaitFor("FightUI/SkillContainer/Skill2");
        EXPECT_FALSE(IsShown("FightUI/BallButton"));
        EXPECT_FALSE(IsShown("FightUI/BagButton"));
    }

    /// Every rival pet but the last made way for the next.
    void FightThroughTheLineUp(int rivals) {
        FightUntilTheResult();
        // Three rivals call for at least two replacements. With a single rival the bound is 0 and
        // asks for nothing. The count covers the whole log, not this battle alone.
        EXPECT_GE(Server().Wire().Count(MSG_FIGHT_PET_DEATH_CHOOSE_RES), rivals - 1);
        Shot("team_battle_result");
        TapThroughBattleResult();
    }
};

TEST_F(TeamBattleJourney, ArenaTeam) {
    EnterWorld();
    OpenLeagueHub(20, {7, 10, 13});
    Tap("LeagueEnterUI/ArenaLeagueButton");
    WaitFor("ArenaNewUI");
    Tap("ArenaNewUI/ChangePetTeamButton");
    PickFormation(3);
    // The picked pets reach the manager some time after the taps, and the ids copied below must be
    // those of the filled team.
    WaitUntil("the attack team", [] {
        return !ArenaMgr::Instance().GetPetList(ePlayerArenaPetTeamType::ePAPTT_Attack).empty();
    });
    Tap(kAffirm);
    WaitUntilGone("CommonFormationUI");
    List<std::uint64_t> attack;
    for (const Ref<MSG::MsgPetInfo>& pet :
         ArenaMgr::Instance().GetPetList(ePlayerArenaPetTeamType::ePAPTT_Attack)) {
        attack.push_back(pet->petObjId);
    }
    // Noted after the team is settled and right before the bout, so that nothing but the bout can
    // make a difference.
    const auto before = Health();

    Tap(kFirstRival);
    ExpectABout();
    Shot("arena_team_bout");
    const Ref<MSG::FightBegin> begin = Begun();
    EXPECT_EQ(begin->roomType, static_cast<std::uint32_t>(eFightRoomType::eFRT_Arena));
    EXPECT_EQ(PetsOf(*begin, true), attack);
    EXPECT_EQ(PetsOf(*begin, false).Count(), 3);
    FightThroughTheLineUp(3);
    WaitFor("ArenaNewUI");
    // The bout's wounds were the copies'.
    EXPECT_EQ(Health(), before);
}

TEST_F(TeamBattleJourney, LeagueMatch) {
    EnterWorld();
    OpenLeagueHub(22, {7, 1, 10});
    Tap("LeagueEnterUI/PvpLeagueButton");
    WaitFor("PvpLeagueUI");
    Tap("PvpLeagueUI/TabButton/Button4");
    PickFormation(2);
    // Only two pets are picked here, against three of the rival, so the wait is for exactly two.
    WaitUntil("the team", [] { return PvpLeagueMgr::Instance().GetTeamPetList(0).Count() == 2; });
    Tap(kAffirm);
    WaitUntilGone("CommonFormationUI");
    List<std::uint64_t> team;
    for (const Ref<MSG::MsgPetInfo>& pet : PvpLeagueMgr::Instance().GetTeamPetList(0)) {
        team.push_back(pet->petObjId);
    }
    const auto before = Health();

    Tap("PvpLeagueUI/DownContainer/MatchButton");
    WaitFor("PvpLeagueMatchWaitingUI");
    // The match starts by itself after the waiting window, with nothing more to tap.
    WaitUntil("the match", [] { return FightMgr::Instance().IsInFight(); });
    ExpectABout();
    Shot("league_match_bout");
    const Ref<MSG::FightBegin> begin = Begun();
    EXPECT_EQ(begin->roomType, static_cast<std::uint32_t>(eFightRoomType::eFRT_PvpLeagueRobot));
    EXPECT_EQ(PetsOf(*begin, true), team);
    EXPECT_EQ(PetsOf(*begin, false).Count(), 3);
    FightThroughTheLineUp(3);
    WaitFor("PvpLeagueUI");
    EXPECT_EQ(Health(), before);
}

// A seed thrown at a trainer's pet is refused in words and costs nothing.
TEST_F(TeamBattleJourney, TrainerFight) {
    EnterWorld();
    Gm("setpower 200");
    Gm("additem 100000 5");
    OpenTrainersDoor();
    Tap("WorldNpcNewUI/RightContainer/DownContainer/ChallengeButton");
    WaitFor("FightUI/SkillContainer/Skill2");
    const Ref<MSG::FightBegin> begin = Begun();
    EXPECT_EQ(begin->roomType, static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc));
    EXPECT_EQ(PetsOf(*begin, false).Count(), 1);

    // This battle does offer the seed button, unlike the bouts, so the refusal comes only after a
    // seed is chosen.
    Tap("FightUI/BallButton");
    WaitFor("FightUI/ItemContainer");
    WaitForText("Lantern Seed");
    // Counted just before the throw, as earlier steps may have sent commands too.
    const int commands = Server().Wire().Count(MSG_FIGHT_USE_COMMAND);
    TapText("Lantern Seed");
    WaitForText("Only wild pets can be caught.");
    Shot("trainer_fight_seed_refused");
    // Gives a command time to go out, so that the unchanged count below means something.
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_FIGHT_USE_COMMAND), commands);
    Tap("FightUI/ItemContainer/BackButton");
    FightThroughTheLineUp(1);
}

/// The arena's rank and points: its window, its rank list and the trainer card say the same, before and after
/// a bout moves them; the card's league place is the league list's.
// The team's power as the client reckons it, on the HUD, on the rank list and in the server's own counts.
void TeamBattleJourney::ExpectOnePower() {
    // The caller adds three pets to the one in the team. The power is worked out once, just below,
    // so it must not be read while a pet is still on its way.
    WaitUntil("the new pets", [] { return PetMgr::Instance().GetTeamAllPetInfo().Count() >= 4; });
    const std::string power = std::to_string(PetMgr::Instance().GetFightPower());
    // The HUD's label follows the team a little later, so it is waited for and not read at once.
    WaitUntil("the HUD's power",
              [&] { return TextOf("PlayerHeadUI/Container/RoleFightPowerLabel") == power; });
    WaitUntil("the HUD", [this] { return CanTap("MainIconUI/RankButton"); });
    Tap("MainIconUI/RankButton");
    WaitFor("RankUI/BottomContainer/RankItem/RankLabel");
    EXPECT_EQ(TextOf("RankUI/BottomContainer/RankItem/Prestige/PrestigeLabel"), power);
    const Ref<MSG::MsgRankRankListRes> list =
        Server().Wire().Last<MSG::MsgRankRankListRes>(MSG_RANK_RANKLIST_RES);
    EXPECT_EQ(std::to_string(list->playerRankValue), power);
    Shot("same_numbers_power_ranks");
    Tap("RankUI/BgContainer/BackButton");
    WaitUntilGone("RankUI");

    const auto progress =
        Server().Wire().Last<MSG::AchievementActionInfoSync>(MSG_ACHIEVEMENT_ACTION_INFO_SYNC);
    const Ref<MSG::AchievementActionInfo> counted = progress->actionInfos.Find([](const auto& info) {
        return info->action == static_cast<std::uint32_t>(eAchievementType::eAT_FightPower);
    });
    // A failed assertion here leaves this method only, and the calling test goes on.
    ASSERT_TRUE(counted);
    EXPECT_EQ(std::to_string(counted->progress), power);
}

TEST_F(TeamBattleJourney, SameNumbers) {
    EnterWorld();
    ReachLevel(22);
    for (const char* command : {"addpet 7 30", "addpet 10 30", "addpet 13 30"}) {
        Gm(command);
    }
    // The window for newly opened functions lies over the HUD, and it must be closed before the
    // rank button can be tapped.
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    ExpectOnePower();
    // The rank list is asked for at most once in 59 minutes, so only its first answer is checked.
    const auto expectOneStanding = [this](bool isListFresh) {
        // Read anew on each call, because the bout between the two calls moves the points. Rank
        // and points as text are then what the windows must show.
        const Ref<MSG::MsgArenaInfoSync> info = ArenaMgr::Instance().GetArenaInfo();
        const std::string rank = std::to_string(info->rankIndex);
        const std::string points = std::to_string(info->arenaPoint);
        WaitUntil("the HUD", [this] { return CanTap("MainIconUI/LeagueButton"); });
        Tap("MainIconUI/LeagueButton");
        WaitFor("LeagueEnterUI");
        Tap("LeagueEnterUI/ArenaLeagueButton");
        WaitFor("ArenaNewUI");
        WaitUntil("the window's rank",
                  [&] { return TextOf("CurrentRankTitleLabel/Title/NumberLabel") == rank; });
        EXPECT_EQ(TextOf("IntegralResultsContainer/TitleLabel/NumberLabel"), points);
        Tap("ArenaNewUI/LeftContainer/FuncContainer/WorldRankButton");
        WaitFor("RankUI/BottomContainer/RankItem/RankLabel");
        EXPECT_EQ(TextOf("RankUI/BottomContainer/RankItem/ArenaPvpLBody/Value"), points);
        Shot("same_numbers_arena_ranks");
        // On the second call the list may still be the one from before the bout, so its place and
        // row are left out, while the points above are checked both times.
        if (isListFresh) {
            WaitUntil("the list's own place",
                      [&] { return TextOf("RankUI/BottomContainer/RankItem/RankLabel") == rank; });
            // The list itself has the role at that place, among the rivals the window offers.
            const Ref<MSG::MsgArenaRankListRes> list =
                Server().Wire().Last<MSG::MsgArenaRankListRes>(MSG_ARENA_RANK_LIST_RES);
            const Ref<MSG::MsgArenaRankItem> own =
                list->msgRanItems.Find([](const Ref<MSG::MsgArenaRankItem>& row) {
                    // The role's row is found by name, then compared by number with what the
                    // arena's info says.
                    return row->name == PlayerMgr::Instance().GetRoleName();
                });
            ASSERT_TRUE(own);
            EXPECT_EQ(own->rankIndex, info->rankIndex);
            EXPECT_EQ(own->arenaPoint, info->arenaPoint);
        }
        Tap("RankUI/BgContainer/BackButton");
        WaitUntilGone("RankUI");
        WaitFor("ArenaNewUI/BackContainer/BackButton");
        Tap("ArenaNewUI/BackContainer/BackButton");
        // The rank window's way back leads through the hub.
        WaitUntil("the world", [this] {
            // The condition presses the hub's back button whenever the hub is shown and is met
            // only by the joystick, so it works whether or not the hub comes up on the way.
            if (IsShown("LeagueEnterUI/BackContainer/BackButton")) {
                Tap("LeagueEnterUI/BackContainer/BackButton");
            }
            return IsShown("WalkJoystick");
        });
        WaitUntil("the head picture", [this] { return CanTap("PlayerHeadUI/HeadButton"); });
        Tap("PlayerHeadUI/HeadButton");
        WaitFor("PlayerInfoUI");
        WaitUntil("the card's rank",
                  [&] { return TextOf("ArenaContainer/Container/RankTitleLabel/NumberLabel") == rank; });
        // The league's place, as its rank list gives it, though the list was never opened.
        const Ref<MSG::MsgPvpLeagueRankListRes> league =
            Server().Wire().Last<MSG::MsgPvpLeagueRankListRes>(MSG_PVPLEAGUE_RANKLIST_RES);
        ASSERT_TRUE(league);
        // Two zeros would agree as well, so a real place is asked for before the card is compared
        // with it.
        EXPECT_NE(league->rankIndex, 0);
        EXPECT_EQ(TextOf("PvpLeagueContainer/Container/RankTitleLabel/NumberLabel"),
                  std::to_string(league->rankIndex));
        Shot("same_numbers_card");
        Tap("PlayerInfoUI/BgContainer/CloseButton");
        WaitUntilGone("PlayerInfoUI");
    };
    // This must be the first time the list is opened, as only then is its content sure to match
    // the arena's info.
    expectOneStanding(true);
    // The number is copied before the bout, to be compared with the one after it.
    const std::uint32_t before = ArenaMgr::Instance().GetArenaInfo()->arenaPoint;

    WaitUntil("the HUD", [this] { return CanTap("MainIconUI/LeagueButton"); });
    Tap("MainIconUI/LeagueButton");
    WaitFor("LeagueEnterUI");
    Tap("LeagueEnterUI/ArenaLeagueButton");
    WaitFor("ArenaNewUI");
    Tap("ArenaNewUI/ChangePetTeamButton");
    PickFormation(3);
    Tap(kAffirm);
    WaitUntilGone("CommonFormationUI");
    Tap(kFirstRival);
    FightUntilTheResult();
    TapThroughBattleResult();
    WaitFor("ArenaNewUI");
    // Any change will do, so the check holds whether the bout is won or lost.
    EXPECT_NE(ArenaMgr::Instance().GetArenaInfo()->arenaPoint, before);
    Tap("ArenaNewUI/BackContainer/BackButton");
    WaitFor("WalkJoystick");
    // Begins from the HUD again, which is why the arena window is closed and the joystick waited
    // for first.
    expectOneStanding(false);
}

constexpr std::uint32_t kMossmuff = 1;
constexpr std::uint32_t kMossmuffEvolved = 2;

// A Mossmuff evolves by itself at 16: the battle that brings the level brings the new form and its show.
TEST_F(TeamBattleJourney, EvolveByLevel) {
    EnterWorld();
    Gm(Format("addpet {0} 15", kMossmuff));
    WaitUntil("the new pet", [] {
        return PetMgr::Instance().GetTeamAllPetInfo().Values().Any([](const Ref<MSG::MsgPetInfo>& pet) {
            return pet && pet->petCfgId == kMossmuff && pet->level == 15;
        });
    });
    // Repeats the condition just waited for, so a match is there. Its petObjId is kept as the key
    // from here on, since evolving changes petCfgId from 1 to 2 but not petObjId.
    const Ref<MSG::MsgPetInfo> mossmuff =
        PetMgr::Instance().GetTeamAllPetInfo().Values().Find([](const Ref<MSG::MsgPetInfo>& pet) {
            return pet && pet->petCfgId == kMossmuff && pet->level == 15;
        });
    const Ref<PetContainerPos> place = PetMgr::Instance().GetPetContainerPosByPetId(mossmuff->petObjId);
    PetMgr::Instance().SwitchPet(ePetContainerType::ePCT_TeamContainer, 1, place->ePCT, place->index);
    // The battle must not start earlier, for the experience is meant for this pet as the lead.
    WaitUntil("the new lead",
              [&] { return PetMgr::Instance().GetTeamPetInfo(1)->petObjId == mossmuff->petObjId; });

    // Won at once, so that the experience is the lead's: enough to leave level 15.
    Gm("fight 25 34");
    WaitFor("FightUI/SkillContainer/Skill2");
    Gm("endfight 1");
    TapThroughBattleResult();
    // Looked up by petObjId at each poll, so the wait sees the pet's present form.
    WaitUntil("the new form", [&] {
        return PetMgr::Instance().GetPetInfoByPetId(mossmuff->petObjId)->petCfgId == kMossmuffEvolved;
    });
    // One battle brings one evolution, announced once.
    EXPECT_EQ(Server().Wire().Count(MSG_PET_EVOLUTION_SYNC), 1);
    // Lets the show run for a second before its picture; the text waited for next marks its end.
    RunFor(1);
    Shot("evolve_by_level_show");
    WaitForText("Mossmuff evolved into");
    Shot("evolve_by_level_done");
}

}  // namespace
}  // namespace wm
