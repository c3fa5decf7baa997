/*
 * Runs a battle from its start to its rewards as a chain of phases kept in the session's
 * `BattleState`. `Start` stores the battle and announces it; the client's requests then carry it
 * from Entry to Command, to Show and, when the role's pet has fainted, to Successor. `PlayRound`
 * settles a whole round at once, and `EndRound` decides what follows: the finish, a fresh pet or
 * the next command. `Finish` takes the battle out of the session, pays and tells the outcome.
 * Duels come in through the same handlers but branch off to functions of their own.
 */
#include "sandbox/battle/battle.h"

#include "engine/base/log.h"
#include "protocol/battle/fight_finished.pb.h"
#include "sandbox/battle/battle_records.h"
#include "sandbox/battle/battle_rules.h"
#include "sandbox/battle/duel_battle.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/field_pets.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/level.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/rank_events.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"

namespace wm::sandbox {

namespace {

using enum ePlayerFightResult;
using Phase = Battle::Phase;

/// Lasting ids lie below it, so that a rival's cannot be that of one in the team; the rest of a line-up count
/// down from it.
constexpr std::uint64_t kWildPetId = std::numeric_limits<std::int64_t>::max();

// For each level of the pets beaten.
constexpr std::uint32_t kPetExp = 12;
constexpr std::uint32_t kGold = 10;
constexpr std::uint32_t kRoleExp = 4;

// Every victory is a perfect one.
constexpr std::uint32_t kStars = 3;

/// Empty, and logged, when the client's request comes at the wrong time.
Ref<Battle> BattleIn(Session& session, Phase phase) {
    const Ref<Battle> battle = session.State<BattleState>().battle;
    if (battle && battle->phase == phase) {
        return battle;
    }
    Log::Warning("The sandbox's battle does not expect this request now");
    return nullptr;
}

// The number goes up before `DescribeRound` reads it. It also makes the timer of an earlier
// round's show stale.
void BeginRound(Session& session, Battle& battle) {
    battle.phase = Phase::Command;
    ++battle.round;
    SendSwitchState(session, eFightRoomState::eFRS_SelectCommand, DescribeRound(battle));
}

Ref<MSG::MsgFightFinishedPetChangeLvInfo> DescribeGrowth(const MSG::MsgPetAddExpTotalInfo& growth) {
    const auto told = MakeRef<MSG::MsgFightFinishedPetChangeLvInfo>();
    told->petId = growth.petId;
    told->fromLv = growth.changeInfo->fromLv;
    told->toLv = growth.changeInfo->toLv;
    told->fromExp = growth.changeInfo->fromExp;
    told->toExp = growth.changeInfo->toExp;
    return told;
}

// Paid for a catch as well as a win, from the summed levels of the whole line-up. Rivals of levels
// 3 and 5 make 8: 96 experience for the pet in the field, 80 gold and 32 experience for the role.
void Reward(Session& session, Battle& battle, MSG::FightFinished& finished) {
    std::uint32_t level = 0;
    for (const Fighter& rival : battle.rivals) {
        level += rival.pet->level;
    }
    finished.addExp = level * kPetExp;
    const auto growth = GivePetExp(session, battle.Own().pet->petObjId, finished.addExp);
    finished.petAddExpInfo = {growth};
    finished.petChangeLvInfo = DescribeGrowth(*growth);
    finished.starNumber = kStars;
    // A mode's own payment replaces the gold and the role's experience; the pet has its experience
    // by now and keeps it.
    if (battle.payWin) {
        finished.finishedRwd = battle.payWin(session);
        return;
    }
    finished.finishedRwd = MakeRef<MSG::MsgFightFinishReward>();
    finished.finishedRwd->gold = level * kGold;
    GiveCurrency(session, eCurrencyType::eCT_Gold, finished.finishedRwd->gold);
    finished.finishedRwd->getExp = level * kRoleExp;
    GiveExp(session, finished.finishedRwd->getExp);
}

void Finish(Session& session, ePlayerFightResult outcome) {
    // The session lets go of the battle first, so `IsInBattle` is false by the time `onFinished`
    // runs and that callback can start another battle. The local Ref keeps the battle alive until
    // the end of this function, also for a caller that holds a mere reference.
    const Ref<Battle> battle = std::exchange(session.State<BattleState>().battle, nullptr);
    MSG::FightFinished finished;
    finished.fightResult = static_cast<std::uint32_t>(outcome);
    for (const Fighter& fighter : battle->team) {
        SendPet(session, fighter.pet->petObjId);
    }
    if (outcome == ePFR_Win || outcome == ePFR_CatchPet) {
        Reward(session, *battle, finished);
    }
    if (outcome == ePFR_CatchPet) {
        const Ref<MSG::MsgPetInfo> caught = battle->Rival().pet;
        caught->catchBallId = battle->catchBallId;
        // When `AddPet` gives false, the message names no caught pet and the catch counts for no
        // task, achievement or quest.
        finished.catchedPetInfo = AddPet(session, caught) ? caught : nullptr;
        if (finished.catchedPetInfo) {
            CountDailyTask(session, DailyTaskType::eDTT_CatchPet);
            CountAchievement(session, eAchievementType::eAT_CatchPet);
            CountRaceCatch(session);
            CountQuestTargets(session, eQuestTargetType::eQTT_CatchPet, caught->petCfgId);
        }
    }
    if (outcome == ePFR_Lose) {
        // Or the player would be left with no pet that can fight.
        HealTeam(session);
    }
    SendSwitchState(session, eFightRoomState::eFRS_Finished);
    // Called after the rewards are filled in and before the message leaves, so that a mode can
    // still change what it says.
    if (battle->describeFinish) {
        battle->describeFinish(session, outcome, finished);
    }
    session.Send(MSG_FIGHT_FINISHED, finished);
    // Comes after the result has been sent, so whatever the callback sends reaches the client
    // later than the result. A battle with such a callback makes no offer to go on after a flight.
    if (battle->onFinished) {
        battle->onFinished(session, outcome);
    } else if (outcome == ePFR_RunAway) {
        OfferToGoOn(session, *battle->Rival().pet);
    }
}

/// The rival's next pet that can fight takes the place of one that fainted.
void SendInRival(Session& session, Battle& battle) {
    // The stages go while `Rival()` still means the fainted pet. The search finds one that stands,
    // because a line-up with none left has given the battle an outcome, and `EndRound` finishes on
    // that before it gets here.
    battle.Rival().stages.clear();
    battle.rivalFielded = battle.rivals.FindIndex([](const Fighter& fighter) { return fighter.pet->hp > 0; });
    MSG::FightPetDeathChooseRes arrival;
    arrival.campType = static_cast<std::uint32_t>(eFightCampType::eFCT_BCamp);
    arrival.posmap = DescribePlace(battle.rivalFielded);
    arrival.petChangeInfo = DescribeArrival(battle.Rival());
    session.Send(MSG_FIGHT_PET_DEATH_CHOOSE_RES, arrival);
}

// Reached from the client's word that the show is over, from the timer of `OnCommand` and from the
// choice of a successor. The outcome is looked at first, since a decided battle needs neither a
// new pet nor a new round.
void EndRound(Session& session, Battle& battle) {
    if (battle.outcome) {
        Finish(session, *battle.outcome);
        return;
    }
    if (battle.Rival().pet->hp == 0) {
        SendInRival(session, battle);
    }
    if (battle.Own().pet->hp == 0) {
        // No round begins until `OnChooseSuccessor` has put a standing pet in the field.
        battle.phase = Phase::Successor;
        MSG::FightWaitChoosePetDeathSync wait;
        wait.userID = {RoleOf(session).id};
        session.Send(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
    } else {
        BeginRound(session, battle);
    }
}

void OnEnterScene(Session& session, const MSG::FightEnterSceneReq&) {
    const Ref<Battle> battle = BattleIn(session, Phase::Entry);
    if (battle && battle->duel) {
        OnDuelEntered(session, battle);
    } else if (battle) {
        session.Send(MSG_FIGHT_ENTER_SCENE_FINISHED, MSG::FightEnterSceneFinished());
        BeginRound(session, *battle);
    }
}

void OnCommand(Session& session, const MSG::FightUseCommand& request) {
    const Ref<Battle> battle = BattleIn(session, Phase::Command);
    if (!battle) {
        return;
    }
    if (battle->duel) {
        OnDuelCommand(session, battle, *request.command);
        return;
    }
    // Hit points, skill uses and the outcome have changed when this returns; the client merely
    // plays the results back. Phase Show then turns away a second command for the same round.
    const MSG::FightCommandResultSync results = PlayRound(session, *battle, *request.command);
    battle->phase = Phase::Show;
    SendSwitchState(session, eFightRoomState::eFRS_UseCommand);
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, results);
    // Moves the battle on if the client does not report the end of the show. A timer set in round
    // 2 may fire during the show of round 3, where battle and phase match but the round does not,
    // so it does nothing.
    session.After(kLongestShowSeconds, [battle, round = battle->round](Session& later) {
        if (later.State<BattleState>().battle == battle && battle->round == round &&
            battle->phase == Phase::Show) {
            EndRound(later, *battle);
        }
    });
}

void OnShown(Session& session, const MSG::FightCommandPerformanceFinishReq&) {
    const Ref<Battle> battle = BattleIn(session, Phase::Show);
    if (battle && battle->duel) {
        OnDuelShown(session, battle);
    } else if (battle) {
        EndRound(session, *battle);
    }
}

void OnChooseSuccessor(Session& session, const MSG::FightPetDeathChooseReq& request) {
    const Ref<Battle> battle = BattleIn(session, Phase::Successor);
    if (!battle) {
        return;
    }
    // The place counts within the battle's own team, as `DescribeBegin` told it. `SendIn` refuses
    // a fainted pet or a place outside the team, and no reply goes out then.
    if (SendIn(*battle, request.posmap->bagPos)) {
        MSG::FightPetDeathChooseRes reply;
        reply.campType = static_cast<std::uint32_t>(eFightCampType::eFCT_ACamp);
        reply.posmap = DescribePlace(battle->fielded);
        reply.petChangeInfo = DescribeArrival(battle->Own());
        session.Send(MSG_FIGHT_PET_DEATH_CHOOSE_RES, reply);
    }
    // After a choice that will not do, this asks again.
    EndRound(session, *battle);
}

void OnEmoji(Session& session, const MSG::MsgFightSendEmojiReq& request) {
    MSG::MsgFightSendEmojiRes reply;
    reply.emoji = request.emoji;
    reply.sendUserId = RoleOf(session).id;
    // Needs no phase, so it does not go through `BattleIn`: without a duel the emoji simply comes
    // back to its sender, even outside a battle.
    const Ref<Battle> battle = session.State<BattleState>().battle;
    if (battle && battle->duel) {
        OnDuelEmoji(session.Server(), battle, reply);
    } else {
        session.Send(MSG_FIGHT_SEND_EMOJI_RES, reply);
    }
}

void FightCommand(Session& session, const GmArguments& arguments) {
    // `fight 25` meets pet 25 at this level, `fight 25 10` meets it at level 10.
    constexpr std::uint32_t kDefaultLevel = 3;
    StartWildBattle(session, arguments.Number(0), arguments.NumberOr(1, kDefaultLevel));
}

void EndFightCommand(Session& session, const GmArguments& arguments) {
    // Ends the battle without playing a round, and only while a command is awaited, so no show is
    // cut short. With no argument the role wins.
    const Ref<Battle> battle = BattleIn(session, Phase::Command);
    if (battle && !battle->duel) {
        Finish(session,
               static_cast<ePlayerFightResult>(arguments.NumberOr(0, static_cast<std::uint32_t>(ePFR_Win))));
    }
}

WM_SANDBOX_HANDLER(MSG_FIGHT_ENTER_SCENE_REQ, OnEnterScene);
WM_SANDBOX_HANDLER(MSG_FIGHT_USE_COMMAND, OnCommand);
WM_SANDBOX_HANDLER(MSG_FIGHT_COMMAND_PERFORMANCE_FINISHED, OnShown);
WM_SANDBOX_HANDLER(MSG_FIGHT_PET_DEATH_CHOOSE_REQ, OnChooseSuccessor);
WM_SANDBOX_HANDLER(MSG_FIGHT_SEND_EMOJI_REQ, OnEmoji);
WM_SANDBOX_GM(fight, FightCommand);
// The GM console's "Test fight" button sends this word.
WM_SANDBOX_GM(fighttest, FightCommand);
WM_SANDBOX_GM(endfight, EndFightCommand);

}  // namespace

bool IsInBattle(Session& session) {
    return static_cast<bool>(session.State<BattleState>().battle);
}

namespace {

bool CanFight(const MSG::MsgPetInfo& pet) {
    return !pet.isEgg && pet.hp > 0;
}

// Common to wild, NPC and team battles. The check comes before anything is changed, so on false
// the session has no new battle and the rivals keep their ids. The fighters hold the very records
// passed in, so wounds land in those.
bool Start(Session& session, const Ref<Battle>& battle, List<Ref<MSG::MsgPetInfo>> team, LineUp rivals) {
    if (!CanStartTeamBattle(session, team, rivals)) {
        return false;
    }
    for (const Ref<MSG::MsgPetInfo>& pet : team) {
        // Places in the battle count without eggs. For an egg, a fainted pet and a pet with 20 hit
        // points, the team has two fighters and `fielded` is 1.
        if (!pet->isEgg) {
            battle->team.push_back({pet, {}});
        }
    }
    battle->fielded = battle->team.FindIndex([](const Fighter& fighter) { return fighter.pet->hp > 0; });
    std::uint64_t rivalId = kWildPetId;
    for (const Ref<MSG::MsgPetInfo>& rival : rivals) {
        // Written into the record itself: the first rival gets `kWildPetId`, the second one less.
        // A line-up must therefore not share records with a role's pets.
        rival->petObjId = rivalId--;
        battle->rivals.push_back({rival, {}});
    }
    session.State<BattleState>().battle = battle;
    session.Send(MSG_FIGHT_BEGIN, DescribeBegin(session.Server(), *battle, RoleOf(session).id));
    return true;
}

}  // namespace

bool StartWildBattle(Session& session, std::uint32_t petCfgId, std::uint32_t level) {
    return Start(session, MakeRef<Battle>(), TeamOf(session), {MakePet(session.Server(), petCfgId, level)});
}

bool StartNpcBattle(Session& session, std::uint32_t npcCfgId, LineUp rivals,
                    std::function<void(Session&, ePlayerFightResult)> onFinished) {
    const auto battle = MakeRef<Battle>();
    // An id other than 0 also makes `DescribeBegin` announce an NPC's room.
    battle->npcCfgId = npcCfgId;
    battle->onFinished = std::move(onFinished);
    return Start(session, battle, TeamOf(session), std::move(rivals));
}

bool CanStartTeamBattle(Session& session, const List<Ref<MSG::MsgPetInfo>>& team, const LineUp& rivals) {
    const bool hasFighter = team.Any([](const Ref<MSG::MsgPetInfo>& pet) { return CanFight(*pet); });
    return !IsInBattle(session) && hasFighter && !rivals.empty();
}

bool StartTeamBattle(Session& session, eFightRoomType roomType, List<Ref<MSG::MsgPetInfo>> team,
                     LineUp rivals, BattleEnd end) {
    const auto battle = MakeRef<Battle>();
    // Takes precedence over the room type that `DescribeBegin` would otherwise choose. The
    // callbacks may be left empty, as `Finish` tests each before calling it.
    battle->roomType = static_cast<std::uint32_t>(roomType);
    battle->onFinished = std::move(end.onFinished);
    battle->describeFinish = std::move(end.describeFinish);
    battle->payWin = std::move(end.payWin);
    return Start(session, battle, std::move(team), std::move(rivals));
}

Ref<MSG::MsgPetInfo> BattleCopy(const MSG::MsgPetInfo& pet) {
    const auto copy = MakeRef<MSG::MsgPetInfo>(pet);
    // Copying the record copies its Refs, so the skills would still be the original's and a bout
    // would spend the real uses. The loop variable is a reference so that the new skill lands in
    // the copy's list. Other parts held by Ref stay shared.
    for (Ref<MSG::MsgPetSkillInfo>& skill : copy->skillInfo) {
        skill = MakeRef<MSG::MsgPetSkillInfo>(*skill);
    }
    return copy;
}

List<Ref<MSG::MsgPetInfo>> BoutTeam(Session& session, const List<std::uint64_t>& petIds) {
    List<Ref<MSG::MsgPetInfo>> team;
    for (const std::uint64_t petId : petIds) {
        // Ids of pets that the role no longer has are passed over. The team may come out shorter
        // or empty, and an empty one makes `StartTeamBattle` return false.
        if (HasPet(session, petId)) {
            const Ref<MSG::MsgPetInfo> copy = BattleCopy(*PetOf(session, petId));
            HealPet(session.Server(), *copy);
            team.push_back(copy);
        }
    }
    return team;
}

void GiveRewardItems(Session& session, MSG::MsgFightFinishReward& reward, const List<std::uint32_t>& itemIds,
                     const List<std::uint32_t>& numbers) {
    GiveListedItems<MSG::MsgFightFinishRewardItem>(session, reward.rwdItems, itemIds, numbers);
}

}  // namespace wm::sandbox
