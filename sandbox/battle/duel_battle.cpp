/*
 * Runs a battle between two sessions that hold one Battle object between them, from StartDuel
 * through its rounds to Finish. Each handler notes its side's report in the battle's DuelRoom and
 * moves on once both sides are in: entry opens the first round, the second command plays it, and
 * the second report of the show ends it, unless a timer does so first. Commands and shown flags
 * are cleared for every round, the entered flags are not. Results are kept as the challenger's and
 * turned round for the other side only when they are sent.
 */
#include "sandbox/battle/duel_battle.h"

#include "protocol/battle/fight_finished.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/battle/battle_records.h"
#include "sandbox/battle/battle_rules.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {

namespace {

using enum ePlayerFightResult;
using Phase = Battle::Phase;
using Side = DuelRoom::Side;

constexpr std::array kSides{DuelRoom::kChallenger, DuelRoom::kChallenged};

// The first pet in team order that is hatched and still has hit points. StartDuel refuses the duel
// when either side has none.
Ref<MSG::MsgPetInfo> LeadPet(Session& session) {
    return TeamOf(session).Find([](const Ref<MSG::MsgPetInfo>& pet) { return !pet->isEgg && pet->hp > 0; });
}

// A session that is not the challenged counts as the challenger, so call this only with a session
// of the duel.
Side SideOf(const DuelRoom& room, const Session& session) {
    return room.sessionIds[DuelRoom::kChallenged] == session.Id() ? DuelRoom::kChallenged
                                                                  : DuelRoom::kChallenger;
}

/// For each side whose session is still in this battle.
void ForEachSide(GameServer& server, const Ref<Battle>& battle,
                 const std::function<void(Session&, Side)>& action) {
    // Sessions are looked up afresh by id, and one that has left or has let go of this battle is
    // passed over. That lets Finish drop the battle inside the action, and lets LeaveDuel keep the
    // leaver out.
    for (const Side side : kSides) {
        const Ref<Session> session = server.FindSession(battle->duel->sessionIds[side]);
        if (session && session->State<BattleState>().battle == battle) {
            action(*session, side);
        }
    }
}

/// The outcome of a battle is camp A's, the challenger's.
ePlayerFightResult ResultOf(Side side, ePlayerFightResult challengers) {
    if (side == DuelRoom::kChallenger) {
        return challengers;
    }
    // Whatever is not a win for the challenger is a win for the challenged, so a duel has no draw.
    return challengers == ePFR_Win ? ePFR_Lose : ePFR_Win;
}

// Takes the battle from each session before telling it the result. A second call finds no session
// holding the battle and sends nothing, which matters because the show's timer may still fire
// after the end.
void Finish(GameServer& server, const Ref<Battle>& battle, ePlayerFightResult challengers) {
    ForEachSide(server, battle, [&](Session& session, Side side) {
        session.State<BattleState>().battle = nullptr;
        SendSwitchState(session, eFightRoomState::eFRS_Finished);
        MSG::FightFinished finished;
        finished.fightResult = static_cast<std::uint32_t>(ResultOf(side, challengers));
        session.Send(MSG_FIGHT_FINISHED, finished);
    });
}

// Clears the last round's commands and flags before the clients are asked again; a command left
// over would let one side's new command play the round alone. Raising the round number also makes
// the earlier timer stale.
void BeginRound(GameServer& server, const Ref<Battle>& battle) {
    DuelRoom& room = *battle->duel;
    battle->phase = Phase::Command;
    ++battle->round;
    room.commands = {};
    room.shown = {};
    const Ref<MSG::FightRoundInfo> round = DescribeRound(*battle);
    ForEachSide(server, battle, [&](Session& session, Side) {
        SendSwitchState(session, eFightRoomState::eFRS_SelectCommand, round);
    });
}

// An outcome reached by PlayRound is acted on here, after the show, so the clients receive the
// deciding round before the result.
void EndRound(GameServer& server, const Ref<Battle>& battle) {
    if (battle->outcome) {
        Finish(server, battle, *battle->outcome);
    } else {
        BeginRound(server, battle);
    }
}

bool GivesUp(const MSG::FightCommand& command) {
    const auto type = static_cast<eFightCommandType>(command.commandType);
    return type == eFightCommandType::eFCT_RunAway || type == eFightCommandType::eFCT_Surrender;
}

void PlayCommands(GameServer& server, const Ref<Battle>& battle) {
    DuelRoom& room = *battle->duel;
    const MSG::FightCommand& challengers = *room.commands[DuelRoom::kChallenger];
    const MSG::FightCommand& challenged = *room.commands[DuelRoom::kChallenged];
    const Ref<Session> challenger = server.FindSession(room.sessionIds[DuelRoom::kChallenger]);
    if (!challenger || GivesUp(challengers) || GivesUp(challenged)) {
        // The challenger wins only if present and still fighting. When both give up in the same
        // round, the challenger is checked first and loses.
        Finish(server, battle, challenger && !GivesUp(challengers) ? ePFR_Win : ePFR_Lose);
        return;
    }
    // The challenger's session rolls the dice and pays for the items of camp A.
    const MSG::FightCommandResultSync results = PlayRound(*challenger, *battle, challengers, challenged);
    battle->phase = Phase::Show;
    ForEachSide(server, battle, [&](Session& session, Side) {
        SendSwitchState(session, eFightRoomState::eFRS_UseCommand);
        session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, results);
    });
    // Keeps a silent client from holding up the duel. The round is captured by value: a timer set
    // in round 3 does nothing once round 4 has begun, and the phase check stops it if the show is
    // over.
    challenger->After(kLongestShowSeconds, [battle, round = battle->round](Session& later) {
        if (battle->round == round && battle->phase == Phase::Show) {
            EndRound(later.Server(), battle);
        }
    });
}

void LeaveDuel(Session& session) {
    BattleState& state = session.State<BattleState>();
    if (state.battle && state.battle->duel) {
        // Emptying the leaver's state first makes Finish skip that session, so only the other side
        // is told. The local reference keeps the battle alive meanwhile.
        const Ref<Battle> battle = std::exchange(state.battle, nullptr);
        const bool isChallenger = SideOf(*battle->duel, session) == DuelRoom::kChallenger;
        // The result is the challenger's, so a challenged role that leaves is written as a win.
        Finish(session.Server(), battle, isChallenger ? ePFR_Lose : ePFR_Win);
    }
}

WM_SANDBOX_HOOK(LeaveWorld, LeaveDuel);

}  // namespace

// Changes nothing and returns false unless both roles are out of battle and each has a pet able to
// fight. Otherwise the battle waits in its Entry phase until both clients have entered.
bool StartDuel(Session& challenger, Session& challenged) {
    const Ref<MSG::MsgPetInfo> lead = LeadPet(challenger);
    const Ref<MSG::MsgPetInfo> rivalLead = LeadPet(challenged);
    if (IsInBattle(challenger) || IsInBattle(challenged) || !lead || !rivalLead) {
        return false;
    }
    const auto battle = MakeRef<Battle>();
    // With `npcCfgId` left at 0, a room type of 0 would make IsWild true.
    battle->roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_FieldPvp);
    // The duel spends neither the pets' hit points nor their skills' uses.
    battle->team.push_back({BattleCopy(*lead), {}});
    battle->rivals.push_back({BattleCopy(*rivalLead), {}});
    battle->rivalId = RoleOf(challenged).id;
    battle->duel = MakeRef<DuelRoom>();
    // Indexed by Side, so the challenger must come first.
    battle->duel->sessionIds = {challenger.Id(), challenged.Id()};
    const MSG::FightBegin begin = DescribeBegin(challenger.Server(), *battle, RoleOf(challenger).id);
    for (Session* side : {&challenger, &challenged}) {
        side->State<BattleState>().battle = battle;
        side->Send(MSG_FIGHT_BEGIN, begin);
    }
    return true;
}

void OnDuelEntered(Session& session, const Ref<Battle>& battle) {
    DuelRoom& room = *battle->duel;
    session.Send(MSG_FIGHT_ENTER_SCENE_FINISHED, MSG::FightEnterSceneFinished());
    room.entered[SideOf(room, session)] = true;
    if (room.entered[DuelRoom::kChallenger] && room.entered[DuelRoom::kChallenged]) {
        BeginRound(session.Server(), battle);
    }
}

void OnDuelCommand(Session& session, const Ref<Battle>& battle, const MSG::FightCommand& command) {
    DuelRoom& room = *battle->duel;
    // A side that sends again before the other has chosen replaces its earlier command.
    room.commands[SideOf(room, session)] = command;
    if (room.commands[DuelRoom::kChallenger] && room.commands[DuelRoom::kChallenged]) {
        PlayCommands(session.Server(), battle);
    }
}

void OnDuelShown(Session& session, const Ref<Battle>& battle) {
    DuelRoom& room = *battle->duel;
    room.shown[SideOf(room, session)] = true;
    if (room.shown[DuelRoom::kChallenger] && room.shown[DuelRoom::kChallenged]) {
        EndRound(session.Server(), battle);
    }
}

void OnDuelEmoji(GameServer& server, const Ref<Battle>& battle, const MSG::MsgFightSendEmojiRes& said) {
    ForEachSide(server, battle,
                [&](Session& session, Side) { session.Send(MSG_FIGHT_SEND_EMOJI_RES, said); });
}

}  // namespace wm::sandbox
